// Layout arithmetic of the Cloud Basics diagram: the plot frame, the temperature
// and log-pressure scales, the whole-kilometre walk and the pressure-axis band
// that presses and drags hit. Pure functions of the surface size and the column.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::cloudbasics {

constexpr int kSurfaceLevel = 1013;  // the parcel starts here, mb
constexpr int kTopPressure = 200;    // top of the pressure axis and of AltitudeScrollBarC, mb
constexpr int kAscentTop = 198;      // the ascent reaches two millibars past the axis top
constexpr double kSurfacePressure = kSurfaceLevel;
constexpr double kTMin = -120;       // ºC at plotLeft
constexpr double kTMax = 30;         // ºC at plotRight
constexpr double kBandHalfWidth = 15;  // px either side of the axis, and beyond its ends

struct PlotFrame {
    double plotLeft = 0;
    double plotRight = 0;
    double plotTop = 0;
    double plotBottom = 0;
};

PlotFrame CloudPlotFrame(double width, double height);

// The two scales of one drawing.
struct Scales {
    PlotFrame frame;
    double tMin = kTMin;
    double tScale = 0;       // px per ºC
    double cLog10 = 0;
    double log200 = 0;
    double log1013 = 0;
    double yPerLog = 0;      // px per unit of log10 pressure

    double xOfTemperature(double t) const { return frame.plotLeft + (t - tMin) * tScale; }
    double yOfPressure(double p) const;
};

Scales CloudScales(double width, double height, double cLog10);

// The surface temperature or dew point of a slider value, ºC.
inline double SurfaceTemperature(int value) { return static_cast<double>(value) / 10 - 20; }

// Read-outs of the three sliders.
std::string PressureReadout(int value);
std::string TemperatureReadout(int value);

// Label of a temperature tick; a mask that leaves no digit (0 under "-##") reads "0".
std::string TemperatureTickLabel(int t);

// Warming by condensation at a level: pT above pTdry, never negative; 0 when not a number.
double CondensationWarming(const Atmosphere& atm, int level);

// A whole kilometre of parcel height and the pressure it lies at.
struct KilometreMark {
    int km = 0;
    double pressure = 0;
};

// Walks the layers from 1013 mb up to 200 mb and marks each whole kilometre
// from 1 km up in the layer that holds it. A layer without thickness (equal
// heights) or with a height that is not a number holds none.
std::vector<KilometreMark> KilometreMarks(const Atmosphere& atm);

// Dots of one dotted kilometre line: offsets 0, spaceDot, ... up to the whole
// plot width.
int KilometreDots(const PlotFrame& frame, int spaceDot);

// True when a press or drag at (x, y) on a canvas of that size lies on the pressure axis.
bool InPressureBand(double width, double height, double x, double y);

// What one pointer position of a drag that began on the pressure axis does.
enum class AxisDrag {
    FollowPointer,  // in the band: the level under the pointer
    ToSurface,      // just left the band through its bottom end: the highest pressure
    ToTop,          // just left the band through its top end: the lowest pressure
    Stay,           // out of the band through a side, or already out: the level stays
};

// A drag position that lay in the band.
struct AxisPoint {
    double x = 0;
    double y = 0;
};

// A quick drag can jump from well inside the band to far past an end between two
// events: the straight way from the last position in the band (none when the
// drag is already out) to (x, y) tells which edge it left through. A way through
// a corner counts as through the end.
AxisDrag DragOnPressureAxis(double width, double height, const std::optional<AxisPoint>& lastInBand, double x,
                            double y);

// The pressure drawn at y on the log-pressure axis, to the nearest millibar.
// Beyond the axis ends it runs past 200 or 1013; the slider takes the end.
int PressureAtY(double width, double height, double y, double cLog10);

}  // namespace ostrevan::cloudbasics
