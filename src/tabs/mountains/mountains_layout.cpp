/*
 * Lays out the mountain diagram and formats its station values. LayoutMountains centres a square
 * plot 40 px in from the shorter side of the surface; one tenth of its width is a unit of station
 * offset, and one tenth of its height is one kilometre. For an 800 by 600 surface, that gives
 * centre (400, 300), a plot from 140 to 660 across and 40 to 560 down, and 52 px per unit on both
 * axes. The text helpers take titles, masks and units from a table with one row per popup item.
 */
#include "tabs/mountains/mountains_layout.h"

#include <algorithm>

#include "platform/format.h"

namespace ostrevan::mountains {

namespace {

// One table row holds a popup item's title, the Format mask for its values and the unit text
// appended to them.
struct RowDisplay {
    const char* title;
    const char* mask;
    const char* unit;
};

// By popup index; the row of the station table is index + 1.
const RowDisplay kRowDisplay[kVariableItems] = {
    {"            Pressure at Locations on Mountain             ", "####", " mb"},
    {"             Altitude at Locations on Mountain              ", "#.00", " km"},
    {"          Temperature at Locations on Mountain         ", "-###.00", "ºC"},
    {"Dew Point Temperature at Locations on Mountain", "-###.00", "ºC"},
    {"      Relative Humidity at Locations on Mountain     ", "###", "%"},
    {"          Mixing Ratio at Locations on Mountain          ", "#.00", " g/kg"},
    {"         Amount of Precipitation Leaving Cloud          ", "#.00", " g/kg"},
};

}  // namespace

MountainsLayout LayoutMountains(int width, int height) {
    MountainsLayout l;
    l.W = width;
    l.H = height;
    l.centerX = l.W / 2;
    l.centerY = l.H / 2;
    l.halfSide = std::min(l.centerX, l.centerY) - 40;
    l.plotLeft = l.centerX - l.halfSide;
    l.plotRight = l.centerX + l.halfSide;
    l.plotTop = l.centerY - l.halfSide;
    l.plotBottom = l.centerY + l.halfSide;
    l.stationSpacing = (l.plotRight - l.plotLeft) / 10;
    l.pixelsPerKm = (l.plotBottom - l.plotTop) / 10;
    return l;
}

std::string StationTitle(int variableIndex) {
    // Indexes outside 0..6 return an empty title, which DrawStations then skips.
    if (variableIndex < 0 || variableIndex >= kVariableItems) return {};
    return kRowDisplay[variableIndex].title;
}

std::string StationValueText(int row, double value) {
    if (row < 1 || row > kVariableItems) return {};
    const RowDisplay& d = kRowDisplay[row - 1];
    // The mask controls the number of digits and decimals, and the unit is appended directly, so
    // any space before it is part of the table entry.
    return Format(value, d.mask) + d.unit;
}

double StationValueX(const MountainsLayout& layout, double stationOffset, int station, int row, double value) {
    const double x = layout.stationX(stationOffset);
    // Lee stations (6 and up) start their text 6 px right of the station. Windward text ends left
    // of the station: 60 px for row 5, 85 px for negative values in rows 3 and 4 to leave room for
    // the minus sign, and 80 px otherwise.
    if (station >= 6) return x + 6;
    if (row == 5) return x - 60;
    if ((row == 3 || row == 4) && value < 0) return x - 85;
    return x - 80;
}

std::string TotalPrecipitationText(double total) {
    return "Total Precipitation Per Air Parcel = " + Format(total, "##.00") + " g/kg";
}

}  // namespace ostrevan::mountains
