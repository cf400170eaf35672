/*
 * Maps data values to pixels for the vertical diagram. It sets the plot frame as fractions of the
 * surface, a horizontal scale per variable from a table of ranges, and a vertical scale for
 * height, pressure or log-pressure. It also searches a stored profile for its tropopause level.
 * All functions are pure; only TropopauseValue and SearchTropopauseLevel read the atmosphere.
 */
#include "tabs/vertical/vertical_layout.h"

#include <cmath>

#include "physics/atmosphere.h"
#include "platform/format.h"

namespace ostrevan::vertical {

PlotFrame VerticalPlotFrame(double width, double height) {
    PlotFrame f;
    // Margins are 10% on the left, 2.5% on the right and 15% top and bottom. An 800 by 600 surface
    // gives a plot from 80 to 780 across and 90 to 510 down.
    f.plotLeft = 0.1 * width;
    f.plotRight = 0.975 * width;
    f.plotTop = 0.15 * height;
    f.plotBottom = 0.85 * height;
    return f;
}

std::string HorizontalScale::TickLabel(int i) const {
    // Tenths scales keep integer tick indexes and divide them for display, so ticks 0 to 20 by 2
    // read 0.0 to 2.0.
    return tenths ? Format(i / 10.0, "#.0") : Str(i);
}

namespace {

struct ScaleRow {
    double min;
    double max;
    int step;
    int tickEnd;
    bool tenths;
};

// Indexed by the variable popup's item: temperature, dew point, relative
// humidity, mixing ratio, density, pressure.
constexpr ScaleRow kScaleRows[] = {
    {-105, 45, 15, 45, false},
    {-105, 45, 15, 45, false},
    {0, 100, 10, 100, false},
    {0, 20, 2, 20, false},
    {0, 2, 2, 20, true},
    {0, 1020, 100, 1020, false},
};

}  // namespace

HorizontalScale HorizontalScaleFor(int variableIndex, const PlotFrame& frame) {
    HorizontalScale s;
    s.plotLeft = frame.plotLeft;
    // Out-of-range indexes and the None item return with set false and only plotLeft filled in.
    if (variableIndex < 0 || variableIndex >= kNoneItem) return s;
    const ScaleRow& row = kScaleRows[variableIndex];
    s.set = true;
    s.xMin = row.min;
    s.xMax = row.max;
    s.tickStart = static_cast<int>(std::trunc(row.min));
    s.tickEnd = row.tickEnd;
    s.tickStep = row.step;
    s.tenths = row.tenths;
    // Pixels per data unit. Temperature's 150-degree range across a 700 px plot gives about 4.67
    // px per degree.
    s.xScale = (frame.plotRight - frame.plotLeft) / (row.max - row.min);
    return s;
}

// Multiplies the natural log by the cLog10 factor taken from the atmosphere.
double VerticalScale::Log10(double x) const { return std::log(x) * cLog10; }

double VerticalScale::Y(double value) const {
    switch (mode) {
        case VerticalMode::Height:
            // Height grows upward from plotBottom, while pressure grows downward from plotTop, so
            // 50 mb is at the top of the plot and 1020 mb at the bottom.
            return plotBottom - (value - vMin) * vScale;
        case VerticalMode::Pressure:
            return plotTop + (value - vMin) * vScale;
        case VerticalMode::LogPressure:
            return plotTop + (Log10(value) - vMin) * vScale;
    }
    return plotTop;
}

VerticalScale VerticalScaleFor(int axisIndex, const PlotFrame& frame, double cLog10) {
    VerticalScale s;
    s.plotTop = frame.plotTop;
    s.plotBottom = frame.plotBottom;
    s.cLog10 = cLog10;
    // Index 1 selects pressure, index 2 log-pressure, and any other index height.
    switch (axisIndex) {
        case 1:
            s.mode = VerticalMode::Pressure;
            s.vMin = 50;
            s.vMax = 1020;
            break;
        case 2:
            s.mode = VerticalMode::LogPressure;
            s.vMin = s.Log10(50);
            s.vMax = s.Log10(1020);
            break;
        default:
            s.mode = VerticalMode::Height;
            s.vMin = 0;
            s.vMax = 20;
            break;
    }
    // A 420 px tall plot in height mode gives 420 / 20 = 21 px per km.
    s.vScale = (frame.plotBottom - frame.plotTop) / (s.vMax - s.vMin);
    return s;
}

int SearchTropopauseLevel(const Atmosphere& atm, int profile) {
    const int levels = static_cast<int>(atm.nLevels[static_cast<size_t>(profile)]);
    auto T = [&](int k) { return atm.atmVariable(profile, k, 3); };
    auto Z = [&](int k) { return atm.atmVariable(profile, k, 2); };
    // The loop needs level l + 1, so it stops at levels - 1. It returns the first level where the
    // lapse rate changes by more than 5, or turns from negative below to zero-or-positive above.
    // For example, -6.5 below and 0 above differ by 6.5 and return that level. Zero means none was
    // found.
    for (int l = 5; l <= levels - 1; ++l) {
        // A zero-thickness layer gives an infinite or undefined gradient; an
        // undefined one fails every comparison below, as it should.
        const double gradientBelow = (T(l - 1) - T(l)) / (Z(l - 1) - Z(l));
        const double gradientAbove = (T(l) - T(l + 1)) / (Z(l) - Z(l + 1));
        if (std::fabs(gradientBelow - gradientAbove) > 5.0) return l;
        if (gradientBelow < 0 && gradientAbove >= 0) return l;
    }
    return 0;
}

std::optional<double> TropopauseValue(const Atmosphere& atm, int profile, VerticalMode mode) {
    const bool height = mode == VerticalMode::Height;
    // The winter-sounding profile uses fixed constants instead of the search.
    if (profile == kWinterSoundingProfile) return height ? kFixedTropopauseAltitude : kFixedTropopausePressure;
    const int level = SearchTropopauseLevel(atm, profile);
    if (level == 0) return std::nullopt;
    // Returns column 2 in height mode and column 1 otherwise, the same columns DrawCurve passes
    // for its y.
    return atm.atmVariable(profile, level, height ? 2 : 1);
}

}  // namespace ostrevan::vertical
