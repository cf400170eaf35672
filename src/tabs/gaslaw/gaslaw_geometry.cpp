/*
 * Turns the surface size and the parcel's density into the diagram's layout. ComputeCube fixes the
 * cube once, and each cube function below derives face centres, arrows, the outline, message
 * positions or lattice points from that CubeGeometry. Screen y grows downwards, so going up
 * subtracts. The composition functions turn the water slider into molecules per thousand, give
 * each dot a gas by cumulative blocks and build the legend; nothing is kept between calls.
 */
#include "tabs/gaslaw/gaslaw_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace ostrevan::gaslaw {

// A zero, negative or NaN density makes cubeSide infinite or NaN, and so fails here.
bool CubeGeometry::Valid() const {
    return std::isfinite(cubeSide) && cubeSide > 0 && std::isfinite(cubeX0) && std::isfinite(cubeY0) &&
           std::isfinite(depthDX) && std::isfinite(depthDY);
}

CubeGeometry ComputeCube(double W, double H, double density, double DtR) {
    CubeGeometry c;
    // DtR converts the 37 degrees to radians, which the cos and sin below need.
    c.depthAngle = 37 * DtR;
    c.cubeBase = std::min(W / 4.5, H / 4.5);
    // The edge grows with the cube root of 1.3 / density, so the drawn volume is inversely
    // proportional to density. On 900 x 600 the base is 133.3; a density of 0.65 gives 133.3 x
    // 1.26 ≈ 168.
    c.cubeSide = std::pow(1.3 / density, 0.3333333333333333) * c.cubeBase;
    // The back face is offset a full edge along the depth axis: for side 100, about 79.9 right and
    // 60.2 up.
    c.depthDX = c.cubeSide * std::cos(c.depthAngle);
    c.depthDY = c.cubeSide * std::sin(c.depthAngle);
    c.cubeX0 = (W - (c.cubeSide + c.depthDX)) / 2;
    // Centres the projected height, side plus depthDY, in H, then lifts the cube 100 pixels.
    c.cubeY0 = H - (H - (c.cubeSide + c.depthDY)) / 2 - 100;
    return c;
}

// The length is proportional to pressure and independent of density: at 1013 mb with cubeBase 132,
// 10.13 x 6 = 60.8 pixels.
double PressureArrowLength(double pressure, double cubeBase) { return (pressure / 100) * (cubeBase / 22); }

Point FaceCentre(const CubeGeometry& c, Face face) {
    const double s = c.cubeSide;
    switch (face) {
        case Face::Left: return {c.cubeX0 + c.depthDX / 2, c.cubeY0 - (s + c.depthDY) / 2};
        case Face::Right: return {c.cubeX0 + s + c.depthDX / 2, c.cubeY0 - (s + c.depthDY) / 2};
        case Face::Bottom: return {c.cubeX0 + (s + c.depthDX) / 2, c.cubeY0 - c.depthDY / 2};
        case Face::Top: return {c.cubeX0 + (s + c.depthDX) / 2, c.cubeY0 - c.depthDY / 2 - s};
        case Face::Front: return {c.cubeX0 + s / 2, c.cubeY0 - s / 2};
        case Face::Back: return {c.cubeX0 + s / 2 + c.depthDX, c.cubeY0 - s / 2 - c.depthDY};
    }
    return {};
}

namespace {

// Offset of the far end of an external arrow from its tip, and its direction.
struct Outward {
    double dx;
    double dy;
    double direction;
};

// Arrows on the left face come from the left and point right (90); arrows on the top face come
// from above and point down (180). Front and back arrows run along the depth axis at 53 and 233
// degrees, which is 90 - 37 and its reverse.
Outward ExternalOffset(const CubeGeometry& c, Face face, double L) {
    const double Lc = L * std::cos(c.depthAngle);
    const double Ls = L * std::sin(c.depthAngle);
    switch (face) {
        case Face::Left: return {-L, 0, 90};
        case Face::Right: return {L, 0, 270};
        case Face::Bottom: return {0, L, 0};
        case Face::Top: return {0, -L, 180};
        case Face::Front: return {-Lc, Ls, 53};
        case Face::Back: return {Lc, -Ls, 233};
    }
    return {0, 0, 0};
}

}  // namespace

PressureArrow ExternalArrow(const CubeGeometry& c, Face face, double L) {
    const Point tip = FaceCentre(c, face);
    const Outward o = ExternalOffset(c, face, L);
    return {tip, {tip.x + o.dx, tip.y + o.dy}, o.direction};
}

PressureArrow InternalArrow(const CubeGeometry& c, Face face, double L) {
    // The internal arrow lies on the other side of the face and points the other way.
    const Point tip = FaceCentre(c, face);
    const Outward o = ExternalOffset(c, face, L);
    // Keeps the result in 0..360: 53 becomes 233, and 270 becomes 90.
    const double reversed = o.direction >= 180 ? o.direction - 180 : o.direction + 180;
    return {tip, {tip.x - o.dx, tip.y - o.dy}, reversed};
}

// The hidden corners, back bottom-left and front top-right, fall inside this hexagon.
std::array<Point, 6> CloudOutline(const CubeGeometry& c) {
    const double s = c.cubeSide;
    return {{{c.cubeX0, c.cubeY0},
             {c.cubeX0 + s, c.cubeY0},
             {c.cubeX0 + s + c.depthDX, c.cubeY0 - c.depthDY},
             {c.cubeX0 + s + c.depthDX, c.cubeY0 - s - c.depthDY},
             {c.cubeX0 + c.depthDX, c.cubeY0 - s - c.depthDY},
             {c.cubeX0, c.cubeY0 - s}}};
}

Point CloudMessageLine1(const CubeGeometry& c) {
    return {c.cubeX0 + c.cubeSide * (0.5 + std::cos(c.depthAngle)), c.cubeY0 - c.depthDY / 2 + 50};
}

Point CloudMessageLine2(const CubeGeometry& c) {
    const Point first = CloudMessageLine1(c);
    return {first.x - 28, c.cubeY0 - c.depthDY / 2 + 70};
}

double CondensedPercent(double surfaceMixingRatio, double levelMixingRatio) {
    // The negated test also rejects NaN, so dry or missing surface air gives 0 rather than a
    // division by zero; surface 10 g/kg with level 6 g/kg gives 40%.
    if (!(surfaceMixingRatio > 0) || !std::isfinite(surfaceMixingRatio)) return 0;
    const double pct = 100 * (surfaceMixingRatio - levelMixingRatio) / surfaceMixingRatio;
    // Just above the cloud base the level can hold a hair more than the surface.
    if (!std::isfinite(pct) || pct < 0) return 0;
    return pct;
}

std::string CloudMessageFirstLine(double condensedPercent) {
    return "Cloud has formed as " + Format(condensedPercent, "##.0") + "%";
}

const char* const kCloudMessageSecondLine = "of the water vapor has condensed.";

// Dividing by 9 puts index 0 on one face and 9 on the opposite one, so the 10 x 10 x 10 points
// span the cube.
Point LatticePoint(const CubeGeometry& c, int i, int j, int k) {
    return {c.cubeX0 + c.depthDX * i / 9 + c.cubeSide * k / 9, c.cubeY0 - c.depthDY * i / 9 - c.cubeSide * j / 9};
}

Composition CompositionFromWater(int waterValue) {
    Composition c;
    // Slider 100 (1%) gives 10 water molecules per thousand; the dry gases shrink by 1 -
    // water/1000, so nitrogen becomes 773.1.
    c.water = waterValue / 10.0;
    c.nitrogen = 780.9 - 0.7809 * c.water;
    c.oxygen = 209.5 - 0.2095 * c.water;
    c.argon = 9.3 - 0.0093 * c.water;
    return c;
}

Gas GasOfDot(int dotNumber, const Composition& c) {
    const double n = dotNumber;
    // With water 10, oxygen ends at 207.4: dot 207 is oxygen and dot 208 is nitrogen. Every dot
    // past the water block is argon.
    if (n <= c.oxygen) return Gas::Oxygen;
    if (n <= c.oxygen + c.nitrogen) return Gas::Nitrogen;
    if (n <= c.oxygen + c.nitrogen + c.water) return Gas::WaterVapor;
    return Gas::Argon;
}

Color GasColor(Gas gas, const DiagramStyle& style) {
    switch (gas) {
        case Gas::Oxygen: return style.oColor;
        case Gas::Nitrogen: return style.nColor;
        case Gas::WaterVapor: return style.wColor;
        case Gas::Argon: return style.aColor;
    }
    return style.aColor;
}

std::array<LegendEntry, 4> CompositionLegend(const Composition& c, double centerX, const DiagramStyle& style) {
    // Dividing by 10 turns per thousand into percent. Nitrogen's swatch is a fixed grey.
    return {{{RGB(125, 125, 125), "Nitrogen = " + Format(c.nitrogen / 10, "##.00") + "%", centerX - 295},
             {style.oColor, "Oxygen = " + Format(c.oxygen / 10, "##.00") + "%", centerX - 135},
             {style.aColor, "Argon = " + Format(c.argon / 10, "#.00") + "%", centerX + 25},
             {style.wColor, "Water Vapor = " + Format(c.water / 10, "#.00") + "%", centerX + 175}}};
}

}  // namespace ostrevan::gaslaw
