/*
 * Builds the Convergence model for one scenario. ComputeCirculation copies the scenario's boundary
 * latitudes and cell depths. It gives each 10-degree band a pressure forcing from the cell it lies
 * in, then balances each band's wind with CalculateWind and turns it into a screen bearing with
 * CalculateTheta. Nothing is kept between calls.
 */
#include "tabs/convergence/circulation.h"

#include <algorithm>
#include <cmath>

namespace ostrevan::convergence {

namespace {

struct ScenarioRow {
    double boundaryLat[5];  // boundaries 2..6
    double cellDepth[6];    // as stored, before halving
};

constexpr ScenarioRow kScenarios[kScenarioCount] = {
    {{60, 30, 0, -30, -60}, {0.8, 1.2, 1.6, 1.6, 1.2, 0.8}},           // Average
    {{50, 29, -5, -33, -72}, {0.7, 1.1, 1.5, 1.6, 1.3, 1.0}},          // January
    {{52, 33, 0, -30, -67.5}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},   // April
    {{65, 37, 5, -28, -70}, {1.0, 1.3, 1.6, 1.5, 1.1, 0.7}},           // July
    {{55, 32, 0, -30, -70}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},     // October
};

constexpr double kStepSeconds = 1200;
constexpr double kSiderealDay = 86164;
constexpr double kChangeThreshold = 0.01;
constexpr int kPassLimit = 35;  // the stepping stops after the pass that exceeds it

}  // namespace

WindBalance CalculateWind(double latitude, double rotationPeriod, double height, double pressureGradient,
                          double /*curvature*/, double /*radius*/, double Cd) {
    WindBalance r;
    // Twice the angular speed times sin|latitude|, so both hemispheres get a positive value; at 45
    // degrees and one sidereal day, 2 × 7.292e-5 × 0.7071 ≈ 1.031e-4 per second.
    r.Fc = 2 * (2 * kPi / (rotationPeriod * kSiderealDay)) * std::sin(std::fabs(latitude) * kDtR);
    // At the page's 1000 m height: 0.002507 − 0.1 + 1.2117 ≈ 1.114 kg/m^3.
    r.Density = 2.507e-9 * height * height - 1e-4 * height + 1.2117;
    r.WindIterationConverged = true;
    // No Coriolis force: the balance has no geostrophic wind to start from.
    if (r.Fc == 0) return r;

    r.Wgeo = pressureGradient / (1000 * r.Density * r.Fc);
    const double dragFactor = Cd / (r.Fc * height);
    // With Cd 0.02, height 1000 and Fc 1e-4 the drag factor is 0.2, so the closed form serves
    // while Wgeo stays under 5 m/s; Wgeo 2 gives U = 2 × 0.86 = 1.72 and V = 0.8 × 0.8 = 0.64.
    if (dragFactor * r.Wgeo < 1) {
        r.Ufinal = r.Wgeo * (1 - 0.35 * dragFactor * r.Wgeo);
        r.Vfinal = dragFactor * r.Wgeo * r.Wgeo * (1 - 0.5 * dragFactor * r.Wgeo);
    } else {
        // Steps the wind from rest with forward Euler until one step moves it by 0.01 m/s or less.
        double U = 0;
        double V = 0;
        double change = 10;
        while (change > kChangeThreshold) {
            const double W = std::sqrt(U * U + V * V);
            r.Ufinal = U + kStepSeconds * (r.Fc * V - Cd * W * U / height);
            r.Vfinal = V + kStepSeconds * (r.Fc * (r.Wgeo - U) - Cd * W * V / height);
            change = std::sqrt((r.Ufinal - U) * (r.Ufinal - U) + (r.Vfinal - V) * (r.Vfinal - V));
            U = r.Ufinal;
            V = r.Vfinal;
            r.lastChange = change;
            ++r.passes;
            if (r.passes > kPassLimit) {
                // Only a pass that is still moving counts as not settled.
                if (change > kChangeThreshold) r.WindIterationConverged = false;
                break;
            }
        }
    }
    if (latitude < 0) r.Ufinal = -r.Ufinal;
    return r;
}

double CalculateTheta(double y, double x) {
    // Axis cases are settled first so atan never divides by zero; a NaN fails every test and falls
    // through to 0.
    if (y == 0) return x < 0 ? 180 : 0;
    if (x == 0) {
        if (y > 0) return 90;
        if (y < 0) return 270;
    }
    if (y > 0 && x > 0) return std::atan(y / x) / kDtR;
    if (y > 0 && x < 0) return 180 - std::atan(y / (-x)) / kDtR;
    if (y < 0 && x > 0) return 360 - std::atan((-y) / x) / kDtR;
    if (y < 0 && x < 0) return 180 + std::atan(y / x) / kDtR;
    return 0;
}

Circulation ComputeCirculation(int scenario) {
    Circulation c;
    c.scenario = std::clamp(scenario, 0, kScenarioCount - 1);
    const ScenarioRow& row = kScenarios[c.scenario];

    // The pressures alternate, so P[k] − P[k+1] is +20 for odd cells and −20 for even cells, which
    // sets the sign of each band's forcing.
    c.boundaryPressure = {0, 20, 0, 20, 0, 20, 0, 20};
    c.boundaryLat[1] = 90;
    c.boundaryLat[7] = -90;
    for (int k = 2; k <= 6; ++k) c.boundaryLat[k] = row.boundaryLat[k - 2];
    for (int k = 1; k <= kCells; ++k) c.cellDepth[k] = row.cellDepth[k - 1] / 2;

    for (int i = 1; i <= kBands; ++i) {
        c.bandLat[i] = 85 - 10 * (i - 1);
        for (int k = 1; k <= kCells; ++k) {
            const double north = c.boundaryLat[k];
            const double south = c.boundaryLat[k + 1];
            if (north >= c.bandLat[i] && c.bandLat[i] > south) {
                // A half-sine across the cell, zero at both edges; in Average, band 75 in cell 1
                // (90..60) gets sin 90° × 20 / 11.1 ≈ 1.80, and band 85 gets 0.90.
                c.bandForcing[i] = std::sin(((north - c.bandLat[i]) * 180 / (north - south)) * kDtR) *
                                   (c.boundaryPressure[k] - c.boundaryPressure[k + 1]) / 11.1;
            }
        }
    }

    // With the cell tops DrawCells uses, each cell stops two degrees short of each neighbouring
    // boundary; Average cell 2 runs 58 to 32.
    c.cellSpan[1] = 90 - c.boundaryLat[2] - 2;
    for (int k = 2; k <= 5; ++k) c.cellSpan[k] = c.boundaryLat[k] - c.boundaryLat[k + 1] - 4;
    c.cellSpan[6] = c.boundaryLat[6] + 90 - 2;

    for (int k = 1; k <= kCells; ++k) {
        const bool odd = k % 2 == 1;
        // Each even-cell bearing is the odd one turned by 180, so neighbouring cells point
        // opposite ways on every side.
        c.cellArrowDir[k] = odd ? std::array<double, 5>{0, 270, 180, 90, 0}
                                : std::array<double, 5>{0, 90, 0, 270, 180};
    }

    for (int i = 1; i <= kBands; ++i) {
        const WindBalance w = CalculateWind(c.bandLat[i], kRotationPeriod, kWindHeight,
                                            std::fabs(c.bandForcing[i]), 0, 0, kDragCoefficient);
        c.bandWind[i] = w;
        c.bandSpeed[i] = std::sqrt(w.Ufinal * w.Ufinal + w.Vfinal * w.Vfinal);
        if (c.bandSpeed[i] > kCalmSpeed) {
            // U goes in as y and V as x, so t is measured from the V axis toward the U axis.
            double t = CalculateTheta(w.Ufinal, w.Vfinal);
            if (c.bandForcing[i] < 0) t += 180;
            double dir = t + 180;
            if (dir > 360)
                dir -= 360;
            else if (dir < 0)
                dir += 360;
            c.bandDir[i] = dir;
        }
    }
    return c;
}

}  // namespace ostrevan::convergence
