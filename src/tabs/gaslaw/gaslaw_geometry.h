// Layout arithmetic of the Ideal Gas Law diagram: the parcel cube in oblique
// projection, its pressure arrows, the molecule lattice and the composition.
// Pure functions of the surface size and the parcel's values.
#pragma once

#include <array>
#include <string>

#include "platform/color.h"
#include "platform/diagram_style.h"

namespace ostrevan::gaslaw {

struct Point {
    double x = 0;
    double y = 0;
};

struct CubeGeometry {
    double depthAngle = 0;  // radians
    double cubeBase = 0;    // edge at 1.3 kg/m^3
    double cubeSide = 0;    // edge of the parcel's cube
    double depthDX = 0;     // back face lies this far right ...
    double depthDY = 0;     // ... and this far up
    double cubeX0 = 0;      // front face, bottom-left corner
    double cubeY0 = 0;

    // False when the density gave no finite, positive cube (no parcel computed).
    bool Valid() const;
};

// W, H: the surface size; density: pD at the parcel's level.
CubeGeometry ComputeCube(double W, double H, double density, double DtR);

// Shaft length of every pressure arrow at the given pressure (mb).
double PressureArrowLength(double pressure, double cubeBase);

enum class Face { Left, Right, Bottom, Top, Front, Back };
// The order in which each arrow set is drawn.
constexpr std::array<Face, 6> kFaceOrder{Face::Left, Face::Right, Face::Bottom,
                                         Face::Top,  Face::Front, Face::Back};

Point FaceCentre(const CubeGeometry& cube, Face face);

// One arrow: the shaft runs from tail to tip; the head sits at the tip.
struct PressureArrow {
    Point tip;
    Point tail;
    double direction = 0;  // screen degrees clockwise from up
};

// Pressure of the surrounding air: from outside, pointing into the face.
PressureArrow ExternalArrow(const CubeGeometry& cube, Face face, double length);
// Pressure within the parcel: from inside, pointing out through the face.
PressureArrow InternalArrow(const CubeGeometry& cube, Face face, double length);

// The outline of the whole projected cube, six vertices.
std::array<Point, 6> CloudOutline(const CubeGeometry& cube);

// Baseline starts of the two lines of the cloud message.
Point CloudMessageLine1(const CubeGeometry& cube);
Point CloudMessageLine2(const CubeGeometry& cube);

// Share of the surface water vapour (percent) that has condensed by a level,
// never negative; 0 when the surface air holds no water.
double CondensedPercent(double surfaceMixingRatio, double levelMixingRatio);
std::string CloudMessageFirstLine(double condensedPercent);
extern const char* const kCloudMessageSecondLine;

// Lattice point of layer i (0 front), row j (0 bottom), column k (0 left), each 0..9.
Point LatticePoint(const CubeGeometry& cube, int i, int j, int k);
constexpr double kDotDiameter = 6;

// Molecules per thousand for the water slider's value (hundredths of a percent).
struct Composition {
    double water = 0;
    double nitrogen = 0;
    double oxygen = 0;
    double argon = 0;
};
Composition CompositionFromWater(int waterValue);

enum class Gas { Oxygen, Nitrogen, WaterVapor, Argon };
// The gas of dot 1..1000; a number equal to a block's end belongs to that block.
Gas GasOfDot(int dotNumber, const Composition& c);
Color GasColor(Gas gas, const DiagramStyle& style);

struct LegendEntry {
    Color color;
    std::string text;
    double x = 0;
};
constexpr double kLegendBaseline = 20;
std::array<LegendEntry, 4> CompositionLegend(const Composition& c, double centerX, const DiagramStyle& style);

}  // namespace ostrevan::gaslaw
