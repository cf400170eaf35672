// Layout arithmetic of the Mountains diagram: the square plot frame, the mappings
// from altitude and station offset to pixels, and the texts and places of the
// station values. Pure functions of the surface size and the model's numbers.
#pragma once

#include <string>

namespace ostrevan::mountains {

struct MountainsLayout {
    double W = 0, H = 0;
    double centerX = 0, centerY = 0;
    double halfSide = 0;
    double plotLeft = 0, plotRight = 0, plotTop = 0, plotBottom = 0;
    double stationSpacing = 0;  // pixels per unit of station offset
    double pixelsPerKm = 0;

    double altitudeY(double z) const { return plotBottom - z * pixelsPerKm; }
    double stationX(double u) const { return centerX - u * stationSpacing; }
    // The point at altitude z on the straight slope from the summit (height hs)
    // down to the foot at station offset u.
    double slopeX(double z, double u, double hs) const { return centerX - u * stationSpacing * (hs - z) / hs; }
};

MountainsLayout LayoutMountains(int width, int height);

// Items of VariableDisplayPopupMenuE, 0..6; the row shown is index + 1.
constexpr int kVariableItems = 7;
constexpr int kRelativeHumidityItem = 4;

// The data title of a popup index, with its blanks; empty outside 0..6.
std::string StationTitle(int variableIndex);

// A station value as drawn: the row's mask and unit; empty outside rows 1..7.
std::string StationValueText(int row, double value);

// Left end of a station value's text: windward stations and the summit (1..5)
// stand left of their station, lee stations (6..9) right of it.
double StationValueX(const MountainsLayout& layout, double stationOffset, int station, int row, double value);

// "Total Precipitation Per Air Parcel = ..." for a total in g/kg.
std::string TotalPrecipitationText(double total);

}  // namespace ostrevan::mountains
