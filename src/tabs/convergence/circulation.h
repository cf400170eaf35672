// The model behind the Convergence page: the six circulation cells of a chosen
// scenario, the pressure gradient of eighteen 10-degree latitude bands, and the
// surface wind of each band from a boundary-layer wind balance. Knows nothing of Qt.
#pragma once

#include <array>
#include <optional>

namespace ostrevan::convergence {

// The window's stored pi and the degrees-to-radians factor derived from it, so
// the angles come out as the rest of the program computes them.
inline constexpr double kPi = 3.141592654;
inline constexpr double kDtR = kPi / 180;

// The surface drag coefficient, the rotation period (sidereal days) and the wind
// height (m) the page uses for every band.
inline constexpr double kDragCoefficient = 0.02;
inline constexpr double kRotationPeriod = 1.0;
inline constexpr double kWindHeight = 1000;

inline constexpr int kScenarioCount = 5;
inline constexpr int kBands = 18;
inline constexpr int kCells = 6;

// The steady wind of one latitude; Ufinal along the isobars (reversed in the
// southern hemisphere), Vfinal across them toward low pressure.
struct WindBalance {
    double Fc = 0;        // Coriolis parameter, 1/s
    double Density = 0;   // kg/m^3
    double Wgeo = 0;      // geostrophic wind, m/s
    double Ufinal = 0;    // m/s
    double Vfinal = 0;    // m/s
    int passes = 0;       // time steps taken; 0 for the closed form
    double lastChange = 0;  // how far the last step moved the wind, m/s
    bool WindIterationConverged = true;
};

// The balance of pressure gradient (Pa/km, zero or positive), Coriolis force and
// quadratic drag at `height` m. Weak drag takes a closed form, strong drag steps
// from rest in 1200 s steps, at most 36 of them. At latitude 0 there is no
// Coriolis force to balance and the wind is calm. `curvature` and `radius` are
// accepted for the callers' sake; the page always passes 0 and they do not enter.
WindBalance CalculateWind(double latitude, double rotationPeriod, double height, double pressureGradient,
                          double curvature, double radius, double Cd);

// Direction of the vector (x, y) in degrees from +x toward +y, 0 up to 360;
// 0 when an argument is not a number.
double CalculateTheta(double y, double x);

// Everything one drawing of the page needs, indexed from 1 (element 0 unused).
struct Circulation {
    int scenario = 0;
    std::array<double, 8> boundaryLat{};       // 90 .. -90
    std::array<double, 8> boundaryPressure{};
    std::array<double, 7> cellDepth{};         // halved
    std::array<double, 7> cellSpan{};          // degrees
    std::array<std::array<double, 5>, 7> cellArrowDir{};  // screen bearings
    std::array<double, 19> bandLat{};
    std::array<double, 19> bandForcing{};
    std::array<WindBalance, 19> bandWind{};
    std::array<double, 19> bandSpeed{};        // m/s
    std::array<std::optional<double>, 19> bandDir{};  // screen bearing; none for a calm band
};

// The circulation of a scenario: 0 Average, 1 January, 2 April, 3 July,
// 4 October. An index outside 0..4 (a popup with nothing selected) is taken as
// the nearest scenario.
Circulation ComputeCirculation(int scenario);

// A band at or below this speed (m/s) is calm and has no direction.
inline constexpr double kCalmSpeed = 0.1;

}  // namespace ostrevan::convergence
