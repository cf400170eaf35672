// Layout arithmetic of the Vertical Atmosphere diagram: the plot frame, the two
// horizontal scales, the vertical scale and the tropopause level. Pure functions
// of the surface size, the popup indexes and the stored profiles.
#pragma once

#include <optional>
#include <string>

namespace ostrevan {
class Atmosphere;
}

namespace ostrevan::vertical {

// Item indexes of the page's popups that the diagram tests for.
constexpr int kTemperatureItem = 0;     // Variable1PopupMenuA / Variable2PopupMenuA
constexpr int kPressureItem = 5;        // the pressure variable
constexpr int kNoneItem = 6;            // Variable2PopupMenuA only
constexpr int kWinterSoundingProfile = 7;  // "Central Canada Winter"

// Fixed tropopause of the winter sounding: altitude and pressure of its level 69.
constexpr double kFixedTropopauseAltitude = 8.095;  // km
constexpr double kFixedTropopausePressure = 316;    // mb

struct PlotFrame {
    double plotLeft = 0;
    double plotRight = 0;
    double plotTop = 0;
    double plotBottom = 0;
};

PlotFrame VerticalPlotFrame(double width, double height);

// One horizontal scale (bottom for variable 1, top for variable 2).
struct HorizontalScale {
    bool set = false;  // false for "None": nothing may use the scale then
    double xMin = 0;
    double xMax = 0;
    double xScale = 0;  // pixels per unit
    int tickStart = 0;
    int tickEnd = 0;
    int tickStep = 0;
    bool tenths = false;  // density: tick i stands for i / 10
    double plotLeft = 0;

    // xOfVariable1 / xOfVariable2.
    double X(double value) const { return plotLeft + (value - xMin) * xScale; }
    double TickValue(int i) const { return tenths ? i / 10.0 : i; }
    std::string TickLabel(int i) const;
};

// The scale of the variable popup item `variableIndex` (0..5, or 6 "None").
HorizontalScale HorizontalScaleFor(int variableIndex, const PlotFrame& frame);

enum class VerticalMode { Height = 0, Pressure = 1, LogPressure = 2 };

struct VerticalScale {
    VerticalMode mode = VerticalMode::Height;
    double vMin = 0;
    double vMax = 0;
    double vScale = 0;  // pixels per unit
    double plotTop = 0;
    double plotBottom = 0;
    double cLog10 = 0;

    double Log10(double x) const;
    // y of a value of the axis quantity: altitude in km in height mode, pressure
    // in mb in the two pressure modes.
    double Y(double value) const;
    // yOfLevel: y of a profile level with altitude z [km] and pressure P [mb].
    double YOfLevel(double z, double P) const { return Y(mode == VerticalMode::Height ? z : P); }
};

// The scale of VerticalAxisPopupMenuA item `axisIndex` (0..2).
VerticalScale VerticalScaleFor(int axisIndex, const PlotFrame& frame, double cLog10);

// First level of `profile` that meets the gradient-change or the sign test,
// or 0 when none does.
int SearchTropopauseLevel(const Atmosphere& atm, int profile);

// Where the tropopause marker of `profile` stands, in the axis quantity of
// `mode`; empty when the profile has none. The winter sounding takes its fixed
// level in either slot: a search would stop at its surface inversion.
std::optional<double> TropopauseValue(const Atmosphere& atm, int profile, VerticalMode mode);

}  // namespace ostrevan::vertical
