#include "tabs/cloudbasics/cloudbasics_diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_fit.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"
#include "tabs/cloudbasics/cloudbasics_table.h"

namespace ostrevan::cloudbasics {

namespace {

const Color kLightBlue = RGB(125, 125, 255);
const Color kWhite = RGB(255, 255, 255);
const Color kBlack = RGB(0, 0, 0);
const Color kMagenta = RGB(255, 0, 255);
const Color kOrange = RGB(255, 125, 0);

// The properties table's text size.
constexpr double kTableTextSize = 16;
// How far the warming readout keeps from a table text on the rows they share, in
// pixels; off those rows the two may come closer on the diagonal.
constexpr double kTableClearance = 4;

// Where one text of the table leaves ink: from its first letter on, from its
// capitals' top to its descent.
struct InkSpan {
    double left = 0;
    double top = 0;
    double bottom = 0;
};

// The properties table as it will be drawn: its texts at their places, how far
// the whole block moves left, and where each text leaves ink once moved.
struct PlacedTable {
    std::vector<TableText> texts;
    double shift = 0;
    std::vector<InkSpan> ink;
};

// Everything one drawing derives before it draws.
struct Drawing {
    Graphics& g;
    const Atmosphere& atm;
    const DiagramStyle& style;
    const CloudBasicsInputs& in;
    Scales s;
    int level = kSurfaceLevel;  // zP as the column index
    int lcl = kSurfaceLevel;    // iLCL, kept within the filled column
    double warming = 0;
    std::optional<PlacedTable> table = std::nullopt;  // when the table is shown
};

// A line only when every end is a number: a column filled by another page may
// hold values that are not (the dew point of dry air).
void Line(Graphics& g, double x1, double y1, double x2, double y2) {
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) g.DrawLine(x1, y1, x2, y2);
}

// The segment of column V from level i one millibar up.
void Segment(const Drawing& d, const Atmosphere::Column& V, int i) {
    Line(d.g, d.s.xOfTemperature(V[i]), d.s.yOfPressure(i), d.s.xOfTemperature(V[i - 1]), d.s.yOfPressure(i - 1));
}

void DrawAxesAndTitles(const Drawing& d) {
    Graphics& g = d.g;
    const PlotFrame& f = d.s.frame;
    const DiagramStyle& st = d.style;
    g.ForeColor = st.gColor;
    g.DrawLine(f.plotLeft, f.plotTop, f.plotLeft, f.plotBottom);
    g.DrawLine(f.plotLeft, f.plotBottom, f.plotRight, f.plotBottom);

    const double centre = (f.plotLeft + f.plotRight) / 2;
    g.TextSize = 20;
    g.DrawString("Temperature Change", centre - 75, f.plotTop - 45);
    g.DrawString("of Rising/Sinking Air Parcel", centre - 110, f.plotTop - 15);

    g.TextSize = 14;
    const int first = static_cast<int>(kTMin);
    const int last = static_cast<int>(kTMax);
    for (int t = first; t <= last; t += 30) {
        const double x = d.s.xOfTemperature(t);
        g.DrawLine(x, f.plotBottom, x, f.plotBottom + st.iTick);
    }
    for (int t = first; t <= last; t += 30)
        g.DrawString(TemperatureTickLabel(t), d.s.xOfTemperature(t) - 12, f.plotBottom + st.iLabel);

    g.TextSize = 16;
    // On a short canvas the last line would lose its descenders to the bottom
    // edge: the three lines rise together, just enough.
    const double lastY = f.plotBottom + 1.8 * st.iLabel + 46;
    const double legendY = f.plotBottom + 1.8 * st.iLabel + (FitAboveBottom(g, lastY) - lastY);
    g.ForeColor = RGB(0, 0, 255);
    g.DrawString(d.atm.VariableName[3], centre - 110, legendY + 2);
    g.ForeColor = RGB(255, 0, 0);
    g.DrawString(d.atm.VariableName[4], centre - 110, legendY + 24);
    g.ForeColor = kMagenta;
    g.DrawString("Temperature and Dew Point [ºC]", centre - 118, legendY + 46);

    g.ForeColor = st.gColor;
    g.TextSize = 12;
    for (int p = 200; p <= 1000; p += 100) {
        const double y = d.s.yOfPressure(p);
        g.DrawString(Str(p), f.plotLeft - 1.5 * st.iLabel, y + st.iTick);
        g.DrawLine(f.plotLeft, y, f.plotLeft - st.iTick, y);
    }

    TextShape title;
    title.FillColor = st.gColor;
    title.TextFont = "Helvetica";
    title.TextSize = 16;
    title.Rotation = -1.57;
    title.Text = "Air Pressure above Surface [mb]";
    g.DrawTextShape(title, f.plotLeft - 2 * st.iLabel, (f.plotTop + f.plotBottom) / 2);
}

void DrawKilometreLines(const Drawing& d) {
    Graphics& g = d.g;
    const PlotFrame& f = d.s.frame;
    g.ForeColor = d.style.gColor;
    g.TextSize = 12;
    const int dots = KilometreDots(f, d.style.spaceDot);
    for (const KilometreMark& m : KilometreMarks(d.atm)) {
        const double y = d.s.yOfPressure(m.pressure);
        for (int n = 0; n < dots; ++n) {
            const double x = f.plotLeft + n * d.style.spaceDot;
            g.DrawLine(x, y, x + 1, y);
        }
        g.DrawString(Format(m.km, "##") + " km", f.plotRight + 6, y + 3);
    }
}

void DrawMarker(const Drawing& d) {
    Graphics& g = d.g;
    g.PenWidth = d.style.gPen;
    const double h = 10 * std::pow(1.3 / d.atm.pD[d.level], 0.3333333333333333);
    const double x = d.s.frame.plotLeft - h;
    const double y = d.s.yOfPressure(d.level) - h;
    // Without a parcel density (no ascent yet) there is no marker to size.
    if (!std::isfinite(h) || !std::isfinite(y)) return;
    g.ForeColor = d.level <= d.lcl ? kWhite : kLightBlue;
    g.FillRect(x, y, 2 * h, 2 * h);
    g.ForeColor = kBlack;
    g.DrawRect(x, y, 2 * h, 2 * h);
}

void DrawCloud(const Drawing& d) {
    Graphics& g = d.g;
    const PlotFrame& f = d.s.frame;
    const double baseY = d.s.yOfPressure(d.atm.pLCL);
    const double height = 2 * (baseY - d.s.yOfPressure(d.level));
    const double centre = (f.plotLeft + f.plotRight) / 2;
    const double width = (f.plotRight - f.plotLeft) / 2;
    // A parcel right at the cloud base has a dome of no height: only the base shows.
    if (height > 0 && std::isfinite(height)) {
        ArcShape dome;
        dome.StartAngle = d.atm.Pi;
        dome.ArcAngle = d.atm.Pi;
        dome.Width = width;
        dome.Height = height;
        dome.BorderOpacity = 100;
        dome.BorderColor = d.style.gColor;
        dome.BorderWidth = 1;
        dome.FillColor = kWhite;
        g.DrawArcShape(dome, centre, baseY);
    }
    g.ForeColor = d.style.gColor;
    g.PenWidth = d.style.gPen;
    Line(g, centre - width / 2, baseY, centre + width / 2, baseY);
}

void DrawSurfaceDots(const Drawing& d) {
    Graphics& g = d.g;
    const double y = d.s.frame.plotBottom - 2;
    const double xT = d.s.xOfTemperature(d.atm.pT[kSurfaceLevel]) - 2;
    const double xTd = d.s.xOfTemperature(d.atm.pTd[kSurfaceLevel]) - 2;
    g.ForeColor = d.style.v1Color;
    if (std::isfinite(xT)) g.FillOval(xT, y, 5, 5);
    g.ForeColor = d.style.v2Color;
    if (std::isfinite(xTd)) g.FillOval(xTd, y, 5, 5);
}

// The saturated path from the cloud base to two millibars above the parcel;
// segments that would start left of the plot are skipped.
void DrawSaturatedPath(const Drawing& d) {
    d.g.ForeColor = kMagenta;
    for (int i = d.lcl; i >= d.level - 1; --i)
        if (d.atm.pT[i] >= d.s.tMin) Segment(d, d.atm.pT, i);
}

void DrawTraces(const Drawing& d) {
    Graphics& g = d.g;
    const bool above = d.level < d.lcl;
    const int last = above ? d.lcl - 1 : d.level;
    for (int i = kSurfaceLevel; i >= last; --i) {
        g.ForeColor = d.style.v1Color;
        Segment(d, d.atm.pT, i);
        g.ForeColor = d.style.v2Color;
        Segment(d, d.atm.pTd, i);
    }
    if (above) DrawSaturatedPath(d);
}

void DrawWarming(const Drawing& d) {
    Graphics& g = d.g;
    const double y = d.s.yOfPressure(d.level);
    const double xDry = d.s.xOfTemperature(d.atm.pTdry[d.level]);
    const double xMoist = d.s.xOfTemperature(d.atm.pT[d.level]);
    g.ForeColor = kOrange;
    g.PenWidth = 1;
    Line(g, xDry, y - 2, xMoist, y - 2);
    g.TextSize = 18;
    if (std::isfinite(xMoist)) {
        const std::string readout = Format(d.warming, "+##.0") + "ºC";
        double x = xMoist + 6;
        // A warm parcel's readout can reach the table's labels on the rows they
        // share: it then ends short of them.
        if (d.table) {
            const double width = g.StringWidth(readout);
            const double top = y + 6 - g.TextCapHeight();
            const double bottom = y + 6 + g.TextDescent();
            for (const InkSpan& t : d.table->ink)
                x = std::min(x, RightLimitBeside(top, bottom, t.left, t.top, t.bottom, kTableClearance) - width);
        }
        g.DrawString(readout, x, y + 6);
    }

    g.ForeColor = kLightBlue;
    for (int i = d.lcl; i >= d.level - 1; --i) Segment(d, d.atm.pTdry, i);
    if (!d.in.showParcelTemperature) DrawSaturatedPath(d);
}

// Measured in the routine's own font, before anything is drawn. The density's
// unit would cross the right edge and the title touch it: the whole table moves
// left, as one block, just far enough that the widest text each row can show
// ends inside the edge less its margin. Worked out from those widest texts, not
// the values of the moment, the table stands still while the parcel moves. A
// text wider still (a value that is not a number, left by another page) moves the
// block further rather than cross the edge.
PlacedTable PlaceTable(const Drawing& d) {
    Graphics& g = d.g;
    g.TextSize = kTableTextSize;
    const double plotRight = d.s.frame.plotRight;
    PlacedTable p;
    p.texts = PropertiesTable(d.atm, d.level, d.warming, plotRight, g.Height());
    auto fit = [&g, &p](const std::vector<TableText>& texts) {
        for (const TableText& t : texts) p.shift = std::min(p.shift, FitToSurface(g, t.text, t.x) - t.x);
    };
    fit(WidestPropertiesTable(WidestDigit(MeasureOn(g)), plotRight, g.Height()));
    fit(p.texts);
    const double descent = g.TextDescent();
    const double capHeight = g.TextCapHeight();
    const MeasureText measure = MeasureOn(g);
    for (const TableText& t : p.texts) {
        const size_t first = t.text.find_first_not_of(' ');
        const double blanks = first == std::string::npos ? 0 : measure(t.text.substr(0, first));
        p.ink.push_back({t.x + p.shift + blanks, t.y - capHeight, t.y + descent});
    }
    return p;
}

void DrawTable(const Drawing& d) {
    Graphics& g = d.g;
    g.ForeColor = d.style.gColor;
    g.TextSize = kTableTextSize;
    for (const TableText& t : d.table->texts) g.DrawString(t.text, t.x + d.table->shift, t.y);
}

}  // namespace

CloudBasicsDrawn DrawCloudBasics(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                                 const CloudBasicsInputs& in) {
    // The slider keeps the level within 200..1013; clamp so no read leaves the column.
    Drawing d{g, atm, style, in, {}, std::clamp(in.parcelLevel, kTopPressure, kSurfaceLevel)};
    d.lcl = static_cast<int>(std::clamp<long long>(atm.iLCL, kAscentTop, kSurfaceLevel));
    d.warming = CondensationWarming(atm, d.level);
    CloudBasicsDrawn out{static_cast<double>(d.level), d.warming};

    const int W = g.Width();
    const int H = g.Height();
    g.TextFont = "Helvetica";
    g.TextSize = 16;
    g.Bold = false;
    g.Italic = false;
    g.PenWidth = style.gPen;
    if (style.WhiteBackground) {
        g.ForeColor = kWhite;
        g.FillRect(0, 0, W, H);
    }
    d.s = CloudScales(W, H, atm.cLog10);
    // Placed first, so that the warming readout can keep clear of it.
    if (in.showAtmData) d.table = PlaceTable(d);

    DrawAxesAndTitles(d);
    if (in.showIsobars) DrawKilometreLines(d);

    DrawMarker(d);
    const bool atOrAboveBase = d.level <= d.lcl;
    if (atOrAboveBase && in.showCloud) DrawCloud(d);
    DrawSurfaceDots(d);
    g.PenWidth = style.vPen;
    if (in.showParcelTemperature) DrawTraces(d);
    if (in.showWarming && d.warming > 0) DrawWarming(d);
    if (d.table) DrawTable(d);
    return out;
}

}  // namespace ostrevan::cloudbasics
