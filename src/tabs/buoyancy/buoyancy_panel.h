// The explanation panel beside the Buoyancy plot: which lines it shows, with
// which numbers, and where they stand.
#pragma once

#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "platform/text_fit.h"

namespace ostrevan::buoyancy {

// What the panel decides from, read from the model and the two surface sliders.
struct PanelInputs {
    double sfcBuoyancy = 0;  // pB(iSfcP), m/s^2
    int tempValue = 0;       // SfcTempScrollBarD
    int tdValue = 0;         // SfcTdScrollBarD
    long long iTop = -1;
    long long iLCL = 0;
    long long iSfcP = 0;
    double zLCL = 0;  // eZ(iLCL), km
    double zTop = 0;  // eZ(iTop), km; read only when the parcel rises
    double tLCL = 0;  // pT(iLCL), ºC
    double tTop = 0;  // pT(iTop), ºC
    double wSfc = 0;  // pW(iSfcP), g/kg
    double wTop = 0;  // the cloud-top mixing ratio, g/kg
};

PanelInputs ReadPanelInputs(const Atmosphere& atm, int tempValue, int tdValue, long long iSfcP, long long iTop,
                            double wTop);

struct PanelLine {
    int n = 0;  // line number, 2..12
    std::string text;
    int list = 0;  // consecutive lines of one list read as one paragraph
};

// The panel's lines in drawing order.
std::vector<PanelLine> ExplanationLines(const PanelInputs& in);

// A number under its mask followed by its unit, or "Doesn't Exist" for a value
// that is not a finite number.
std::string PanelNumber(double value, const char* mask, const char* unit);

inline double PanelX(double plotRight) { return plotRight + 50; }
inline double PanelLineY(double H, int n) { return H / 4 + 25.0 * n; }

struct PlacedLine {
    std::string text;
    double y = 0;
};

// The lines as drawn on a surface of height H. A paragraph (consecutive lines
// of one list) whose lines all fit in `width` keeps its lines and rows; one
// with a line too wide is wrapped as a whole, and every later line moves by the
// rows that it gains (or loses).
std::vector<PlacedLine> PlacePanelLines(const std::vector<PanelLine>& lines, double H, double width,
                                        const MeasureText& measure);

}  // namespace ostrevan::buoyancy
