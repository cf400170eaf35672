/*
 * Turns a canvas size into the plot frame and the temperature and log-pressure scales, formats the
 * slider readouts, finds whole-kilometre heights in the parcel column, and maps presses and drags
 * back to pressure levels. The hit tests and PressureAtY rebuild the frame from the canvas width
 * and height rather than reading a stored one. That way a press lands on the same axis that was
 * drawn at that size.
 */
#include "tabs/cloudbasics/cloudbasics_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/format.h"

namespace ostrevan::cloudbasics {

PlotFrame CloudPlotFrame(double width, double height) {
    PlotFrame f;
    f.plotLeft = 0.1 * width;
    // The right 300 pixels stay outside the plot for the properties table. For a 1000 by 800
    // canvas the frame spans x 100..700 and y 80..680.
    f.plotRight = width - 300;
    f.plotTop = 0.1 * height;
    f.plotBottom = 0.85 * height;
    return f;
}

double Scales::yOfPressure(double p) const {
    return frame.plotTop + (std::log(p) * cLog10 - log200) * yPerLog;
}

Scales CloudScales(double width, double height, double cLog10) {
    Scales s;
    s.frame = CloudPlotFrame(width, height);
    // In the 1000-wide case this gives 600 px over 150 ºC, so 4 px per ºC.
    s.tScale = (s.frame.plotRight - s.frame.plotLeft) / (kTMax - kTMin);
    s.cLog10 = cLog10;
    s.log200 = std::log(200.0) * cLog10;
    s.log1013 = std::log(1013.0) * cLog10;
    s.yPerLog = (s.frame.plotBottom - s.frame.plotTop) / (s.log1013 - s.log200);
    return s;
}

std::string PressureReadout(int value) { return Format(value, "####") + " mb"; }

std::string TemperatureReadout(int value) { return Format(SurfaceTemperature(value), "-##.0") + "ºC"; }

std::string TemperatureTickLabel(int t) {
    const std::string text = Format(t, "-##");
    return text.empty() ? "0" : text;
}

double CondensationWarming(const Atmosphere& atm, int level) {
    const double warming = atm.pT[level] - atm.pTdry[level];
    return warming > 0 ? warming : 0;
}

std::vector<KilometreMark> KilometreMarks(const Atmosphere& atm) {
    std::vector<KilometreMark> marks;
    int km = 1;
    // Only one kilometre is marked per layer, because km advances only when a mark is pushed.
    for (int j = kSurfaceLevel; j >= kTopPressure + 1; --j) {
        const double below = atm.pZ[j];
        // Negated comparisons also skip a height that is not a number, since every comparison with
        // NaN is false.
        if (!(below <= km)) continue;
        const double above = atm.pZ[j - 1];
        // Without thickness the layer gives no pressure for the height.
        if (!(km <= above) || !(above > below)) continue;
        // Linear in height between the layer's two pressures. With heights 0.9 and 1.1 km at 900
        // and 899 mb, 1 km lies at 899.5 mb.
        const double pk = atm.pP[j] + (km - below) * (atm.pP[j - 1] - atm.pP[j]) / (above - below);
        if (!std::isfinite(pk)) continue;
        marks.push_back({km, pk});
        ++km;
    }
    return marks;
}

int KilometreDots(const PlotFrame& frame, int spaceDot) {
    const double L = std::trunc(frame.plotRight - frame.plotLeft);
    if (!(L >= 0) || spaceDot <= 0) return 0;
    // A 600-pixel width with spaceDot 4 gives 151 dots, at offsets 0 through 600.
    return static_cast<int>(L) / spaceDot + 1;
}

bool InPressureBand(double width, double height, double x, double y) {
    const PlotFrame f = CloudPlotFrame(width, height);
    return std::abs(x - f.plotLeft) < kBandHalfWidth && f.plotTop - kBandHalfWidth <= y &&
           y <= f.plotBottom + kBandHalfWidth;
}

AxisDrag DragOnPressureAxis(double width, double height, const std::optional<AxisPoint>& lastInBand, double x,
                            double y) {
    if (InPressureBand(width, height, x, y)) return AxisDrag::FollowPointer;
    if (!lastInBand) return AxisDrag::Stay;
    const PlotFrame f = CloudPlotFrame(width, height);
    const double top = f.plotTop - kBandHalfWidth, bottom = f.plotBottom + kBandHalfWidth;
    const double left = f.plotLeft - kBandHalfWidth, right = f.plotLeft + kBandHalfWidth;
    const double dx = x - lastInBand->x, dy = y - lastInBand->y;
    // The fraction of the way at which it crosses each edge it ends beyond.
    const double never = std::numeric_limits<double>::infinity();
    const double throughBottom = y > bottom ? (bottom - lastInBand->y) / dy : never;
    const double throughTop = y < top ? (top - lastInBand->y) / dy : never;
    const double throughSide = x >= right  ? (right - lastInBand->x) / dx
                               : x <= left ? (left - lastInBand->x) / dx
                                           : never;
    const double throughEnd = std::min(throughBottom, throughTop);
    // Both fractions infinite, or the side crossed first, means Stay. A tie, which is a corner,
    // goes to the end.
    if (!(throughEnd <= throughSide)) return AxisDrag::Stay;
    return throughBottom <= throughTop ? AxisDrag::ToSurface : AxisDrag::ToTop;
}

int PressureAtY(double width, double height, double y, double cLog10) {
    const Scales s = CloudScales(width, height, cLog10);
    const double span = s.frame.plotBottom - s.frame.plotTop;
    if (!(span > 0) || !std::isfinite(y)) return kSurfaceLevel;
    const double logP = s.log200 + (y - s.frame.plotTop) / span * (s.log1013 - s.log200);
    const double p = std::pow(10.0, logP);
    // Far outside the axis the slider takes its end anyway; keep the number an int.
    return static_cast<int>(std::lround(std::clamp(p, 0.0, 1.0e6)));
}

}  // namespace ostrevan::cloudbasics
