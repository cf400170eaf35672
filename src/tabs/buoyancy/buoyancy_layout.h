// Layout arithmetic and drawing decisions of the Buoyancy diagram: the plot frame
// and scales of each display mode, the cloud-top walk, the altitude-line walk,
// the curve segment rules and the cloud dome / marker decision. Pure functions of
// the surface size, the page's control values and the model's columns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::buoyancy {

// VariablesPopupMenuD's items.
enum DisplayMode { kTemperatureMode = 0, kDensityMode = 1, kBuoyancyMode = 2 };

constexpr int kAscentTop = 59;   // the parcel is always lifted to this level
constexpr int kPlotTopLevel = 60;  // the pressure at the top of the frame, mb
constexpr int kLastSegment = 61;   // every curve ends with the segment 61 -> 60

// A display mode outside the popup's three items draws as the temperature view.
int ValidMode(int mode);
// The profile of a popup index; an index outside the seven items means profile 1.
int ProfileOfIndex(int index);
// The whole-millibar surface level of a profile: its lowest pressure, truncated.
long long SurfaceLevel(const Atmosphere& atm, int profile);

// The plot frame with the horizontal scale of one display mode and the
// log-pressure scale from 60 mb at the top to the surface level at the bottom.
struct Frame {
    double plotLeft = 0;
    double plotRight = 0;
    double plotTop = 0;
    double plotBottom = 0;
    double xMin = 0;
    double xMax = 0;
    double xScale = 0;  // pixels per unit of the horizontal axis
    double logTop = 0;  // log10 of 60
    double yScale = 0;  // pixels per decade of pressure
    double cLog10 = 0;

    double mid() const { return (plotLeft + plotRight) / 2; }
    double valueX(double v) const { return (v - xMin) * xScale + plotLeft; }
    double pressureY(double P) const;
};

Frame MakeFrame(double W, double H, int mode, long long iSfcP, double cLog10);

// The ticks of the horizontal axis: a whole-number counter from `first` to
// `last` by `step`; every tick whose counter is a multiple of `labelStep` from
// `first` on carries a label. In the tenths modes the axis value is k / 10.
struct Axis {
    int first = 0;
    int last = 0;
    int step = 1;
    int labelStep = 1;
    bool tenths = false;
    const char* mask = "-##";

    double Value(int k) const { return tenths ? k / 10.0 : k; }
};

Axis AxisFor(int mode);

// The label of a tick: the value under its mask, "0" where the mask leaves nothing.
std::string TickLabel(double value, const char* mask);

// The level at which the surface parcel stops rising: the top of the unbroken run
// of levels with buoyancy >= 0 that starts at the surface; -1 when the surface
// parcel is not buoyant. A buoyancy that is not a number ends the run; the walk
// never goes above `top`.
long long CloudTopLevel(const Atmosphere::Column& pB, long long iSfcP, int top = kAscentTop);

struct CloudTop {
    long long iTop = -1;
    double wTop = 0;  // the parcel's mixing ratio at iTop, g/kg
};

// The cloud-top walk and the one humidity call at its level, whose results the
// model keeps as every caller of that call leaves them.
CloudTop FindCloudTop(Atmosphere& atm, long long iSfcP);

// One whole-kilometre altitude line: its altitude and y.
struct AltitudeLine {
    int z = 0;  // km above sea level
    double y = 0;
};

// The altitude lines from 1 km up, found between adjacent levels of the
// environment from the surface up to level 60. Levels above the converted
// profile's top belong to an older profile and are never read.
std::vector<AltitudeLine> AltitudeLines(const Atmosphere& atm, const Frame& f, long long iSfcP);
std::string AltitudeLabel(int z);

// A one-millibar piece of a curve, from level k to level k - 1.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What a segment's upper end must pass to be drawn.
enum class SegmentRule {
    Always,         // environment, density, the dry traces
    AtLeastXMin,    // the saturated temperature: V(k - 1) >= xMin
    AboveXMin,      // the buoyancy: V(k - 1) > xMin
};

// The y of every level of a pressure column, worked out once per drawing.
std::vector<double> LevelYs(const Atmosphere::Column& P, const Frame& f);

// Segment k of the values V against the levels' y (from LevelYs), or nothing when
// the rule fails or an end is not a finite point (a value that is not a number
// draws nothing).
std::optional<Segment> CurveSegment(const Atmosphere::Column& V, const std::vector<double>& ys, long long k,
                                    const Frame& f, SegmentRule rule);

// True when the parcel rises beyond its cloud base.
inline bool CloudExists(long long iTop, long long iLCL) { return iTop > -1 && iTop < iLCL; }

// The white half-ellipse over the cloud base, and its flat base line.
struct Dome {
    double x = 0, y = 0;          // centre of the ellipse: middle of the plot, at the cloud base
    double width = 0, height = 0; // of the whole ellipse
    double baseLeft = 0, baseRight = 0;
};

std::optional<Dome> CloudDome(const Atmosphere& atm, const Frame& f, bool showCloud, long long iTop,
                              long long iLCL);

// A green arrow with its label, pointing at (tipX, tipY) from tailX.
struct Marker {
    double tipX = 0, tipY = 0;
    double tailX = 0;
    double dir = 90;  // 90 points right, 270 points left
    std::string label;
    double labelX = 0;
};

// The arrows of the mode, in drawing order; none when the dome shows instead.
std::vector<Marker> CloudMarkers(const Atmosphere& atm, const Frame& f, int mode, bool showCloud,
                                 long long iTop, long long iLCL);

}  // namespace ostrevan::buoyancy
