/*
 * Turns the surface size, the page's control values and the model's columns into the Buoyancy
 * diagram's geometry: the frame and scales, the cloud top, the altitude lines, curve segments, and
 * the cloud dome or its arrows. MakeFrame comes first, since the surface level fixes the bottom of
 * the log-pressure scale. Every later function maps values through that frame. LevelYs works out
 * each level's y once, and CurveSegment reads those y values by level index. LevelYs keeps its
 * results between calls in a static list, which is the only state shared across drawings.
 */
#include "tabs/buoyancy/buoyancy_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/format.h"

namespace ostrevan::buoyancy {

namespace {

bool InColumn(long long k) { return k >= 0 && k <= Atmosphere::kTopLevel; }

bool Finite(const Segment& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

}  // namespace

int ValidMode(int mode) { return mode == kDensityMode || mode == kBuoyancyMode ? mode : kTemperatureMode; }

// Popup items 0 to 6 map to profiles 1 to 7; index 3 gives profile 4, and index 9 or -1 gives
// profile 1.
int ProfileOfIndex(int index) { return index >= 0 && index < 7 ? index + 1 : 1; }

long long SurfaceLevel(const Atmosphere& atm, int profile) {
    // Truncation toward zero drops the fraction, so 1013.7 gives level 1013.
    return static_cast<long long>(std::trunc(atm.atmVariable(profile, 1, 1)));
}

// P = 60 gives plotTop and P = iSfcP gives plotBottom, because yScale spans exactly that log
// range; higher pressure lies lower on the surface.
double Frame::pressureY(double P) const { return (std::log(P) * cLog10 - logTop) * yScale + plotTop; }

Frame MakeFrame(double W, double H, int mode, long long iSfcP, double cLog10) {
    Frame f;
    f.plotLeft = 0.1 * W;
    // The 400 pixels right of the plot hold the explanation panel.
    f.plotRight = W - 400;
    f.plotTop = 0.1 * H;
    f.plotBottom = 0.83 * H;
    switch (ValidMode(mode)) {
        case kDensityMode:
            f.xMin = 0;
            f.xMax = 1.6;
            break;
        case kBuoyancyMode:
            f.xMin = -2;
            f.xMax = 2;
            break;
        default:
            f.xMin = -180;
            f.xMax = 30;
    }
    // In the temperature view on a 1200-pixel width, plotLeft is 120 and plotRight is 800, so 680
    // / 210 gives about 3.24 pixels per degree.
    f.xScale = (f.plotRight - f.plotLeft) / (f.xMax - f.xMin);
    f.cLog10 = cLog10;
    f.logTop = std::log(60.0) * cLog10;
    f.yScale = (f.plotBottom - f.plotTop) / (std::log(static_cast<double>(iSfcP)) * cLog10 - f.logTop);
    return f;
}

Axis AxisFor(int mode) {
    switch (ValidMode(mode)) {
        case kDensityMode:
            return {0, 16, 2, 4, true, "#.0"};
        case kBuoyancyMode:
            return {-20, 20, 5, 10, true, "-#.0"};
        default:
            return {-180, 30, 30, 30, false, "-##"};
    }
}

std::string TickLabel(double value, const char* mask) {
    std::string text = Format(value, mask);
    return text.empty() ? "0" : text;
}

long long CloudTopLevel(const Atmosphere::Column& pB, long long iSfcP, int top) {
    // The surface parcel must be strictly buoyant; zero or NaN at the surface gives -1.
    if (!InColumn(iSfcP) || !(pB[static_cast<size_t>(iSfcP)] > 0)) return -1;
    long long iTop = -1;
    for (long long k = iSfcP; k >= top && k >= 0; --k) {
        // Zero still counts as buoyant. If pB is positive from 1000 up to 990 and negative at 989,
        // the walk returns 990.
        if (!(pB[static_cast<size_t>(k)] >= 0)) break;
        iTop = k;
    }
    return iTop;
}

CloudTop FindCloudTop(Atmosphere& atm, long long iSfcP) {
    CloudTop c;
    c.iTop = CloudTopLevel(atm.pB, iSfcP);
    if (c.iTop < 0) return c;
    const size_t k = static_cast<size_t>(c.iTop);
    // The results of this call stay in the model's humidity fields; only MixingRatio is copied
    // out.
    atm.CalculateMixingRatiosRelativeHumidity(atm.pP[k], atm.pT[k], atm.pTd[k]);
    c.wTop = atm.MixingRatio;
    return c;
}

std::vector<AltitudeLine> AltitudeLines(const Atmosphere& atm, const Frame& f, long long iSfcP) {
    std::vector<AltitudeLine> lines;
    int z = 1;
    // Because k stops at 61 or at iTopP + 1, k - 1 never reads above level 60 or above the
    // converted profile's top.
    const long long highest = std::max<long long>(kLastSegment, atm.iTopP + 1);
    for (long long k = std::min<long long>(iSfcP, Atmosphere::kTopLevel); k >= highest; --k) {
        const double z0 = atm.eZ[static_cast<size_t>(k)];
        const double z1 = atm.eZ[static_cast<size_t>(k - 1)];
        // Altitude grows as k falls, so z must lie between the layer's bottom z0 and its top z1.
        if (!(z >= z0 && z1 >= z)) continue;
        // A layer with no thickness gives no pressure for the height; the next
        // layer up starts at the same altitude and marks it.
        if (!(z1 > z0)) continue;
        const double p0 = atm.eP[static_cast<size_t>(k)];
        const double p1 = atm.eP[static_cast<size_t>(k - 1)];
        // Linear in pressure across the layer: with z0 = 0.8, z1 = 1.2, p0 = 920 and p1 = 880, z =
        // 1 gives P = 900.
        const double P = p0 + (z - z0) * (p1 - p0) / (z1 - z0);
        const double y = f.pressureY(P);
        if (std::isfinite(y)) lines.push_back({z, y});
        // z advances even when y is not finite, so that kilometre gets no line.
        ++z;
    }
    return lines;
}

std::string AltitudeLabel(int z) { return Format(z, "##") + " km"; }

std::vector<double> LevelYs(const Atmosphere::Column& P, const Frame& f) {
    // A slider step moves the parcel, not the levels: the same one or two
    // columns come back at every repaint, and their thousand logarithms are kept.
    struct Kept {
        Atmosphere::Column P;
        double scale[4];
        std::vector<double> ys;
    };
    // Up to four columns and scale sets are kept across calls; adding a fifth drops the oldest.
    static std::vector<Kept> kept;
    const double scale[4] = {f.cLog10, f.logTop, f.yScale, f.plotTop};
    for (const Kept& k : kept)
        if (std::memcmp(k.scale, scale, sizeof scale) == 0 && std::memcmp(k.P.data(), P.data(), sizeof P) == 0)
            return k.ys;
    std::vector<double> ys(P.size());
    for (size_t k = 0; k < P.size(); ++k) ys[k] = f.pressureY(P[k]);
    if (kept.size() >= 4) kept.erase(kept.begin());
    kept.push_back(Kept{P, {scale[0], scale[1], scale[2], scale[3]}, ys});
    return ys;
}

std::optional<Segment> CurveSegment(const Atmosphere::Column& V, const std::vector<double>& ys, long long k,
                                    const Frame& f, SegmentRule rule) {
    // Both ends must be column levels, and ys must reach level k.
    if (!InColumn(k) || !InColumn(k - 1) || static_cast<size_t>(k) >= ys.size()) return std::nullopt;
    const double lower = V[static_cast<size_t>(k)];
    const double upper = V[static_cast<size_t>(k - 1)];
    // Only the upper end's value is tested against xMin.
    if (rule == SegmentRule::AtLeastXMin && !(upper >= f.xMin)) return std::nullopt;
    if (rule == SegmentRule::AboveXMin && !(upper > f.xMin)) return std::nullopt;
    const Segment s{f.valueX(lower), ys[static_cast<size_t>(k)], f.valueX(upper), ys[static_cast<size_t>(k - 1)]};
    if (!Finite(s)) return std::nullopt;
    return s;
}

std::optional<Dome> CloudDome(const Atmosphere& atm, const Frame& f, bool showCloud, long long iTop,
                              long long iLCL) {
    if (!showCloud || !CloudExists(iTop, iLCL) || !InColumn(iLCL)) return std::nullopt;
    const double pBase = atm.pP[static_cast<size_t>(iLCL)];
    const double pTop = atm.pP[static_cast<size_t>(iTop)];
    Dome d;
    d.width = (f.plotRight - f.plotLeft) / 2;
    // The height is twice the log-pressure span from base to top, so the upper half of the ellipse
    // reaches the cloud top.
    d.height = (std::log(pBase) * f.cLog10 - std::log(pTop) * f.cLog10) * f.yScale * 2;
    d.x = f.mid();
    d.y = f.pressureY(pBase);
    d.baseLeft = f.mid() - (f.plotRight - f.plotLeft) / 4;
    d.baseRight = f.mid() + (f.plotRight - f.plotLeft) / 4;
    if (!std::isfinite(d.height) || !std::isfinite(d.y)) return std::nullopt;
    return d;
}

std::vector<Marker> CloudMarkers(const Atmosphere& atm, const Frame& f, int mode, bool showCloud,
                                 long long iTop, long long iLCL) {
    std::vector<Marker> markers;
    // When the dome shows, no arrows are drawn.
    if (showCloud) return markers;
    mode = ValidMode(mode);
    // From the left, pointing right: label x relative to the tip.
    auto fromLeft = [&](double x, long long k, const char* label, double labelDx) {
        const double y = f.pressureY(atm.pP[static_cast<size_t>(k)]);
        // Each arrow points right, with its tail 30 pixels left of the tip.
        if (std::isfinite(x) && std::isfinite(y)) markers.push_back({x, y, x - 30, 90, label, x + labelDx});
    };
    auto fromRight = [&](double x, long long k) {
        const double y = f.pressureY(atm.pP[static_cast<size_t>(k)]);
        if (std::isfinite(x) && std::isfinite(y)) markers.push_back({x, y, x + 30, 270, "Cloud Top", x + 33});
    };
    const bool cloud = CloudExists(iTop, iLCL) && InColumn(iLCL);
    if (mode == kTemperatureMode) {
        // Cloud Forms is drawn whenever the base level is in the column, even without a cloud;
        // Cloud Top is drawn only when a cloud exists.
        if (InColumn(iLCL)) fromLeft(f.valueX(atm.pT[static_cast<size_t>(iLCL)]), iLCL, "Cloud Forms", -112);
        if (cloud) fromLeft(f.valueX(atm.pT[static_cast<size_t>(iTop)]), iTop, "Cloud Top", -100);
    } else if (cloud) {
        // The density view points at the parcel's density at cloud top, and the buoyancy view
        // points at the zero line.
        fromRight(mode == kDensityMode ? f.valueX(atm.pD[static_cast<size_t>(iTop)]) : f.valueX(0), iTop);
    }
    return markers;
}

}  // namespace ostrevan::buoyancy
