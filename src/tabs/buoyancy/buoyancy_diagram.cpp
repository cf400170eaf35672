/*
 * Draws the Buoyancy page's diagram onto a Graphics surface. DrawBuoyancy finds the surface level
 * and cloud top, stores the surface level in atm, and builds a Frame that maps values and
 * pressures to pixels. It then runs the drawing steps in a fixed order, so later ones paint over
 * earlier ones. Curves come from CurveSegment, which may refuse a segment; accepted neighbours are
 * joined into one polyline. Some steps inherit state an earlier step left on g or on the shared
 * TextShape, so reordering them can change how they look.
 */
#include "tabs/buoyancy/buoyancy_diagram.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/text_fit.h"
#include "tabs/buoyancy/buoyancy_layout.h"
#include "tabs/buoyancy/buoyancy_panel.h"

namespace ostrevan::buoyancy {

namespace {

// Close to −π/2: the pressure title is turned a quarter turn to stand along the vertical axis.
constexpr double kAxisTitleRotation = -1.57;

// A curve's piece goes to the surface as a chain of one, which strokes faster.
void Line(Graphics& g, const Segment& s) { g.DrawPolyline({s.x1, s.y1, s.x2, s.y2}); }

// Draws segment k on its own, in the current colour and pen; nothing when CurveSegment rejects it
// under `rule`.
void DrawSegment(Graphics& g, const Atmosphere::Column& V, const std::vector<double>& ys, long long k,
                 const Frame& f, SegmentRule rule = SegmentRule::Always) {
    if (auto s = CurveSegment(V, ys, k, f, rule)) Line(g, *s);
}

// Segments `from` down to `highest` of V against the levels' y, in that order.
// Each unbroken run of drawn segments goes to the surface as one chain.
void DrawCurve(Graphics& g, const Atmosphere::Column& V, const std::vector<double>& ys, long long from,
               const Frame& f, SegmentRule rule = SegmentRule::Always, long long highest = kLastSegment) {
    // Holds x, y pairs of the current chain. The first accepted segment adds both its ends, and
    // each later one adds only its far end, because the chain takes its start to be the previous
    // end.
    std::vector<double> run;
    auto flush = [&] {
        if (!run.empty()) g.DrawPolyline(run);
        run.clear();
    };
    // k counts down from the surface level toward higher levels with smaller indices, down to
    // `highest` inclusive. A `from` below `highest` draws nothing.
    for (long long k = from; k >= highest; --k) {
        const auto s = CurveSegment(V, ys, k, f, rule);
        // A rejected segment ends the chain, so the curve shows a gap rather than a line jumping
        // across it.
        if (!s) {
            flush();
            continue;
        }
        if (run.empty()) run.insert(run.end(), {s->x1, s->y1});
        run.insert(run.end(), {s->x2, s->y2});
    }
    flush();
}

void DrawDome(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
              const BuoyancyInputs& in, long long iTop) {
    // CloudDome decides whether a dome shows at all. The arc spans Pi from angle Pi and is filled
    // opaque white, so it covers the axis lines drawn before it. A straight line then closes its
    // base at dome->y.
    const auto dome = CloudDome(atm, f, in.showCloud, iTop, atm.iLCL);
    if (!dome) return;
    ArcShape arc;
    arc.StartAngle = atm.Pi;
    arc.ArcAngle = atm.Pi;
    arc.Width = dome->width;
    arc.Height = dome->height;
    arc.BorderOpacity = 100;
    arc.BorderColor = style.gColor;
    arc.BorderWidth = 1;
    arc.FillColor = RGB(255, 255, 255);
    arc.FillOpacity = 100;
    g.DrawArcShape(arc, dome->x, dome->y);
    g.ForeColor = style.gColor;
    g.DrawLine(dome->baseLeft, dome->y, dome->baseRight, dome->y);
}

// Both lines start 75 pixels left of the plot's middle; the blanks in the second indent it under
// the first.
void DrawTitle(Graphics& g, const DiagramStyle& style, const Frame& f) {
    g.ForeColor = style.gColor;
    g.TextSize = 20;
    g.DrawString("Ascent of Surface Air", f.mid() - 75, f.plotTop - 45);
    g.DrawString("    Due to Buoyancy   ", f.mid() - 75, f.plotTop - 15);
}

void DrawHorizontalTicks(Graphics& g, const DiagramStyle& style, const Frame& f, int mode) {
    g.TextSize = 14;
    g.ForeColor = style.gColor;
    g.PenWidth = style.gPen;
    const Axis a = AxisFor(mode);
    // Ticks fall every `step` of the axis index, while labels fall only every `labelStep`, each
    // shifted 12 pixels left of its tick.
    for (int k = a.first; k <= a.last; k += a.step) {
        const double x = f.valueX(a.Value(k));
        g.DrawLine(x, f.plotBottom, x, f.plotBottom + style.iTick);
    }
    for (int k = a.first; k <= a.last; k += a.labelStep)
        g.DrawString(TickLabel(a.Value(k), a.mask), f.valueX(a.Value(k)) - 12, f.plotBottom + style.iLabel);

    // Only the buoyancy mode marks the zero line, as one-pixel dashes every spaceDot pixels. For
    // example, a spaceDot of 4 on a 300-pixel-tall plot gives 76 dashes.
    if (mode != kBuoyancyMode) return;
    g.PenWidth = style.gPen;
    g.ForeColor = style.v2Color;
    const double x = f.valueX(0);
    const int length = static_cast<int>(std::trunc(f.plotBottom - f.plotTop));
    for (int j = 0; j <= length; j += style.spaceDot) g.DrawLine(x, f.plotTop + j, x, f.plotTop + j + 1);
}

// Titles stack in rows iLabel apart, starting two rows under the plot's bottom, below the tick
// labels. The temperature mode uses three rows in three colours.
void DrawAxisTitles(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f, int mode) {
    g.TextSize = 16;
    const double x = f.mid() - 100;
    const double row = f.plotBottom;
    const int unit = style.iLabel;
    if (mode == kTemperatureMode) {
        g.ForeColor = style.v1Color;
        g.DrawString(atm.VariableName[3], x, row + 2 * unit);
        g.ForeColor = style.v2Color;
        g.DrawString(atm.VariableName[4], x, row + 3 * unit);
        g.ForeColor = RGB(255, 0, 255);
        g.DrawString("Temperature and Dew Point [ºC]", x, row + 4 * unit);
    } else if (mode == kDensityMode) {
        g.ForeColor = style.gColor;
        g.DrawString(atm.VariableName[7], x, row + 2 * unit);
    } else {
        g.ForeColor = style.gColor;
        g.DrawString("Buoyancy [m/s^2]", f.mid() - 60, row + 2 * unit);
    }
}

void DrawPressureAxis(Graphics& g, const DiagramStyle& style, const Frame& f, TextShape& shape) {
    g.ForeColor = style.gColor;
    g.TextSize = 12;
    // Pressure marks run from 100 to 1000 mb in steps of 100. Each label stands 1.5 label widths
    // left of the axis and is nudged down by one tick length.
    for (int P = 100; P <= 1000; P += 100) {
        const double y = f.pressureY(P);
        g.DrawString(Str(P), f.plotLeft - 1.5 * style.iLabel, y + style.iTick);
        g.DrawLine(f.plotLeft, y, f.plotLeft - style.iTick, y);
    }
    // `shape` goes on to DrawSideLabels, which keeps the font and rotation set here.
    shape.FillColor = style.gColor;
    shape.TextFont = "Helvetica";
    shape.TextSize = 16;
    shape.Rotation = kAxisTitleRotation;
    shape.Text = "Pressure above Sea Level [mb]";
    g.DrawTextShape(shape, f.plotLeft - 2 * style.iLabel, (f.plotTop + f.plotBottom) / 2);
}

void DrawAltitudeLines(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
                       long long iSfcP) {
    g.ForeColor = style.gColor;
    g.TextSize = 12;
    // Each altitude line is dotted across the plot's width the same way as the zero line. Its
    // label stands 6 pixels right of the plot.
    const int n = static_cast<int>(std::trunc(f.plotRight - f.plotLeft));
    for (const AltitudeLine& line : AltitudeLines(atm, f, iSfcP)) {
        for (int j = 0; j <= n; j += style.spaceDot)
            g.DrawLine(f.plotLeft + j, line.y, f.plotLeft + j + 1, line.y);
        g.DrawString(AltitudeLabel(line.z), f.plotRight + 6, line.y + 3);
    }
}

void Legend(Graphics& g, const Frame& f, std::initializer_list<std::pair<const char*, double>> lines) {
    // Each pair is a text and its drop below the plot's top. The texts' padding blanks line them
    // up under each other.
    for (const auto& [text, dy] : lines) g.DrawString(text, f.plotRight - 80, f.plotTop + dy);
}

void DrawEnvironment(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
                     const BuoyancyInputs& in, long long iSfcP, int mode) {
    // The size is set before the early return, so the parcel legend drawn next uses 16 whether or
    // not the environment shows. The buoyancy mode has no environment curve.
    g.TextSize = 16;
    if (!in.showEnvironment) return;
    g.PenWidth = style.vPen;
    // Levels above the converted profile's top hold an older profile's values.
    const long long highest = std::max<long long>(kLastSegment, atm.iTopP + 1);
    if (mode == kTemperatureMode) {
        g.ForeColor = style.minorColor1;
        DrawCurve(g, atm.eT, LevelYs(atm.eP, f), iSfcP, f, SegmentRule::Always, highest);
        Legend(g, f, {{"Environmental", 10}, {" Temperature ", 30}});
    } else if (mode == kDensityMode) {
        g.ForeColor = style.minorColor2;
        DrawCurve(g, atm.eD, LevelYs(atm.eP, f), iSfcP, f, SegmentRule::Always, highest);
        Legend(g, f, {{"Environmental", 10}, {"      Density     ", 30}});
    }
}

void DrawParcel(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
                long long iSfcP, int mode) {
    g.PenWidth = style.vPen;
    const std::vector<double> ys = LevelYs(atm.pP, f);
    // The cloud base of the last ascent, kept on the grid whatever left it.
    const long long iLCL = std::clamp<long long>(atm.iLCL, 0, Atmosphere::kTopLevel);
    // Below the cloud base, temperature and dew point are drawn segment by segment, because the
    // colour changes between them. From the cloud base up, the temperature alone goes on in
    // magenta, as one chain per unbroken run.
    if (mode == kTemperatureMode) {
        for (long long k = iSfcP; k >= iLCL + 1; --k) {
            g.ForeColor = style.v1Color;
            DrawSegment(g, atm.pT, ys, k, f);
            g.ForeColor = style.v2Color;
            DrawSegment(g, atm.pTd, ys, k, f);
        }
        g.ForeColor = RGB(255, 0, 255);
        DrawCurve(g, atm.pT, ys, iLCL, f, SegmentRule::AtLeastXMin);
        Legend(g, f, {{"      Parcel's   ", 60}, {" Temperature", 80}});
    } else if (mode == kDensityMode) {
        g.ForeColor = style.v1Color;
        DrawCurve(g, atm.pD, ys, iSfcP, f);
        Legend(g, f, {{"      Parcel's   ", 60}, {"      Density    ", 80}});
    } else {
        g.ForeColor = style.v2Color;
        DrawCurve(g, atm.pB, ys, iSfcP, f, SegmentRule::AboveXMin);
        Legend(g, f, {{"    Parcel's     ", 10}, {"  Buoyancy   ", 30}, {"with Altitude", 50}});
    }
}

// The labels inherit the pressure title's rotation and font through `shape`. y is 4/3 of the
// plot's middle: with a top of 100 and a bottom of 500 it is 400, three quarters of the way down.
void DrawSideLabels(Graphics& g, const DiagramStyle& style, const Frame& f, TextShape& shape) {
    shape.TextSize = 20;
    shape.Bold = true;
    shape.FillColor = style.minorColor2;
    const double y = 2 * (f.plotTop + f.plotBottom) / 3;
    shape.Text = "Air Parcel Sinks";
    g.DrawTextShape(shape, f.valueX(-1.5), y);
    shape.Text = "Air Parcel Rises";
    g.DrawTextShape(shape, f.valueX(1.5), y);
}

void DrawPanel(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
               const BuoyancyInputs& in, long long iSfcP, const CloudTop& top) {
    g.ForeColor = style.gColor;
    g.TextSize = 18;
    const PanelInputs p = ReadPanelInputs(atm, in.tempValue, in.tdValue, iSfcP, top.iTop, top.wTop);
    const double x = PanelX(f.plotRight);
    // Some lines are wider than the room right of the plot: they break rather than run off the surface.
    const double width = TextRightLimit(g) - x;
    for (const PlacedLine& line : PlacePanelLines(ExplanationLines(p), g.Height(), width, MeasureOn(g)))
        g.DrawString(line.text, x, line.y);
}

void DrawMarkers(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Frame& f,
                 const BuoyancyInputs& in, int mode, long long iTop, BuoyancyDrawn& out) {
    g.ForeColor = style.oColor;
    g.PenWidth = style.gPen;
    g.TextSize = 14;
    // Each marker is a horizontal shaft from tip to tail at the tip's height, with two head
    // strokes back from the tip and a label 5 pixels lower. `out` keeps the last head and a count
    // of heads.
    for (const Marker& m : CloudMarkers(atm, f, mode, in.showCloud, iTop, atm.iLCL)) {
        g.DrawLine(m.tipX, m.tipY, m.tailX, m.tipY);
        const ArrowHead h = CalculateArrowHead(m.dir, atm.DtR);
        g.DrawLine(m.tipX, m.tipY, m.tipX - h.aX1, m.tipY - h.aY1);
        g.DrawLine(m.tipX, m.tipY, m.tipX - h.aX2, m.tipY - h.aY2);
        g.DrawString(m.label, m.labelX, m.tipY + 5);
        out.lastArrowHead = h;
        ++out.arrowHeadCalls;
    }
}

}  // namespace

BuoyancyDrawn DrawBuoyancy(Graphics& g, Atmosphere& atm, const DiagramStyle& style, const BuoyancyInputs& in) {
    BuoyancyDrawn out;
    TextShape shape;
    const int mode = ValidMode(in.mode);
    const int profile = ProfileOfIndex(in.profileIndex);

    // 1. Surface level and cloud top.
    const long long iSfcP = SurfaceLevel(atm, profile);
    // atm leaves this call changed: its iSfcP holds the surface level found here.
    atm.iSfcP = iSfcP;
    const CloudTop top = FindCloudTop(atm, iSfcP);
    out.iTop = top.iTop;
    out.wTop = top.wTop;

    // 2. Set-up, 3. background.
    g.TextFont = "Helvetica";
    g.TextSize = 16;
    g.Bold = false;
    g.Italic = false;
    g.PenWidth = style.gPen;
    const double W = g.Width();
    const double H = g.Height();
    // Without a white background, the surface keeps whatever it already showed under the diagram.
    if (style.WhiteBackground) {
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, W, H);
    }

    // 4. Frame and scales, 5. axis lines.
    const Frame f = MakeFrame(W, H, mode, iSfcP, atm.cLog10);
    g.ForeColor = style.gColor;
    g.DrawLine(f.plotLeft, f.plotTop, f.plotLeft, f.plotBottom);
    g.DrawLine(f.plotLeft, f.plotBottom, f.plotRight, f.plotBottom);

    // 6. The dome lies under everything drawn after it.
    DrawDome(g, style, atm, f, in, top.iTop);
    DrawTitle(g, style, f);
    DrawHorizontalTicks(g, style, f, mode);
    DrawAxisTitles(g, style, atm, f, mode);
    DrawPressureAxis(g, style, f, shape);
    if (in.showAltitudes) DrawAltitudeLines(g, style, atm, f, iSfcP);
    DrawEnvironment(g, style, atm, f, in, iSfcP, mode);
    DrawParcel(g, style, atm, f, iSfcP, mode);
    // Side labels appear only in the buoyancy mode, at −1.5 and 1.5 on its horizontal scale.
    if (mode == kBuoyancyMode) DrawSideLabels(g, style, f, shape);
    DrawPanel(g, style, atm, f, in, iSfcP, top);
    // Markers come last, so they stand over the curves and the panel text.
    DrawMarkers(g, style, atm, f, in, mode, top.iTop, out);
    return out;
}

}  // namespace ostrevan::buoyancy
