/*
 * Draws the Convergence diagram on a surface of any size. ConvergenceLayoutFor turns the width and
 * height into plot edges and scales, and ComputeCirculation supplies the model. The helpers draw
 * the latitude grid and three columns of band wind arrows, then the panel right of plotRight with
 * clouds, labels, cells and sentences. They share the Graphics state, so each sets the pen and
 * colour it needs. The result holds the plot centre, band 18's wind balance and the last arrow
 * head drawn.
 */
#include "tabs/convergence/convergence_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/format.h"

namespace ostrevan::convergence {

namespace {

const Color kArrowGrey = RGB(100, 100, 100);
const Color kCellBlue = RGB(0, 0, 255);
const Color kLayerBlue = RGB(100, 100, 255);
const Color kDesertBrown = RGB(200, 100, 0);
const Color kWhite = RGB(255, 255, 255);

// Row of the zone at boundary k: one degree south of the boundary itself.
double ZoneY(const ConvergenceLayout& L, const Circulation& c, int k) {
    return L.LatitudeY(c.boundaryLat[k] - 1);
}

// Dashes are one pixel long, one every spaceDot pixels, from x = 60 to 65 + xEnd, which is
// plotRight.
void DottedLine(Graphics& g, const DiagramStyle& style, double y, int xEnd) {
    for (int x = -5; x <= xEnd; x += style.spaceDot) g.DrawLine(65 + x, y, 65 + x + 1, y);
}

void DrawLatitudeGrid(Graphics& g, const DiagramStyle& style, const ConvergenceLayout& L) {
    g.ForeColor = style.gColor;
    g.PenWidth = style.gPen;
    const int xEnd = static_cast<int>(std::trunc(L.W - 65 - L.W / 5));
    for (int phi : {90, 60, 30}) {
        // Offsets are truncated to whole pixels, so these lines can sit up to a pixel from the
        // rows LatitudeY gives.
        const double o = std::trunc(phi * L.latScale);
        DottedLine(g, style, L.centerY - o, xEnd);
        g.DrawString(Str(phi) + "ºN", 25, L.centerY - o + 8);
        DottedLine(g, style, L.centerY + o, xEnd);
        g.DrawString(Str(phi) + "ºS", 25, L.centerY + o + 8);
    }
    DottedLine(g, style, L.centerY, xEnd);
    g.DrawString("0º", 35, L.centerY + 8);

    g.DrawLine(65, 30, 65, L.H - 30);
    g.DrawLine(L.plotRight, 30, L.plotRight, L.H - 30);
}

// Both head strokes run back from the tip by the offsets CalculateArrowHead gives; each call
// overwrites out.lastArrowHead.
void DrawHead(Graphics& g, double x, double y, double dir, double DtR, ConvergenceDrawn& out) {
    const ArrowHead h = CalculateArrowHead(dir, DtR);
    g.DrawLine(x, y, x - h.aX1, y - h.aY1);
    g.DrawLine(x, y, x - h.aX2, y - h.aY2);
    out.lastArrowHead = h;
}

void DrawWindArrows(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const ConvergenceLayout& L,
                    const Circulation& c, ConvergenceDrawn& out) {
    g.ForeColor = kArrowGrey;
    g.PenWidth = style.vPen;
    for (int i = 1; i <= kBands; ++i) {
        if (!c.bandDir[i]) continue;  // calm: nothing in its row
        const double dir = *c.bandDir[i];
        const double length = c.bandSpeed[i] * L.arrowScale;
        // sin for x and cos for y, with y subtracted, make dir a bearing clockwise from up: 0
        // points up and 90 right; a 10 m/s band with arrowScale 2 is 20 pixels long.
        const double dx = length * std::sin(dir * atm.DtR);
        const double dy = length * std::cos(dir * atm.DtR);
        const double y0 = L.LatitudeY(c.bandLat[i]);
        // The same arrow three times, at centerX and one column spacing either side.
        for (int column = -1; column <= 1; ++column) {
            const double x0 = L.centerX + column * L.columnSpacing;
            g.DrawLine(x0, y0, x0 + dx, y0 - dy);
            DrawHead(g, x0 + dx, y0 - dy, dir, atm.DtR, out);
        }
    }
}

void DrawClouds(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const ConvergenceLayout& L,
                const Circulation& c, const ConvergenceInputs& in, ArcShape& cloud) {
    g.PenWidth = style.gPen;
    cloud.ArcAngle = atm.Pi;
    cloud.StartAngle = -atm.Pi / 2;
    cloud.Height = 40;
    cloud.BorderOpacity = 100;
    cloud.BorderColor = style.gColor;
    cloud.BorderWidth = 1;
    cloud.FillColor = kWhite;
    g.ForeColor = style.gColor;
    // Clouds sit at the even boundaries, where DrawPanelLabels puts surface convergence.
    for (int k = 2; k <= 6; k += 2) {
        // The shallower of the two neighbouring cells sets the width; Average boundary 2, cells
        // 0.4 and 0.6 deep, 200-pixel panel: 0.4 × 2 × 200 − 60 = 100 pixels.
        cloud.Width = std::min(c.cellDepth[k - 1], c.cellDepth[k]) * 2 * L.panelWidth - 60;
        // Rain reaches the ground under the clouds near 60 degrees only while precipitation is shown.
        const double streakStart = in.showPrecipitation && k != 4 ? 0 : 10;
        const double y0 = ZoneY(L, c, k);
        // Fourteen streaks every 3 pixels, from 20 above to 19 below the zone row, ending at the
        // cloud's flat side.
        for (int j = 0; j <= 40; j += 3)
            g.DrawLine(L.plotRight + 10 + streakStart, y0 - 20 + j, L.plotRight + 40, y0 - 20 + j);
        g.DrawArcShape(cloud, L.plotRight + 40, y0);
        g.DrawLine(L.plotRight + 40, y0 - 20, L.plotRight + 40, y0 + 20);
    }
}

void DrawLabel(Graphics& g, TextShape& label, const std::string& text, const Color& color, double x, double y) {
    label.Text = text;
    label.FillColor = color;
    g.DrawTextShape(label, x, y);
}

// The height of the cell tops over boundary k: a polar boundary has one cell.
double DepthAt(const Circulation& c, int k) {
    if (k == 1) return c.cellDepth[1];
    if (k == 7) return c.cellDepth[6];
    // Interior boundaries take the taller of the two cells, so the upper label clears both.
    return std::max(c.cellDepth[k - 1], c.cellDepth[k]);
}

void DrawPanelLabels(Graphics& g, const DiagramStyle& style, const ConvergenceLayout& L, const Circulation& c,
                     const ConvergenceInputs& in, TextShape& label) {
    label.TextFont = "Helvetica";
    // Font, rotation, size and weight persist in the caller's TextShape, so each branch sets size
    // and weight before drawing.
    label.Rotation = 1.57;
    const double x = L.plotRight + 5;
    if (in.showPrecipitation) {
        label.TextSize = 12;
        label.Bold = true;
        DrawLabel(g, label, "Stratosphere", kLayerBlue,
                  L.plotRight + 5 + std::max(c.cellDepth[3], c.cellDepth[4]) * L.panelWidth + 12, L.centerY);
        DrawLabel(g, label, "Ground", kLayerBlue, L.plotRight + 2, L.centerY);
    }
    if (in.showConvergence) {
        label.TextSize = 16;
        label.Bold = false;
        // Boundaries 1, 3, 5 and 7 get Div at the ground and Conv at the cell tops; boundaries 2,
        // 4 and 6 get the reverse.
        for (int k = 1; k <= 7; k += 2) DrawLabel(g, label, "Div", style.v1Color, x, ZoneY(L, c, k));
        for (int k = 2; k <= 6; k += 2) DrawLabel(g, label, "Conv", style.v2Color, x, ZoneY(L, c, k));
        for (int k = 1; k <= 7; k += 2)
            DrawLabel(g, label, "Conv", style.v2Color, x + DepthAt(c, k) * L.panelWidth, ZoneY(L, c, k));
        for (int k = 2; k <= 6; k += 2)
            DrawLabel(g, label, "Div", style.v1Color, x + DepthAt(c, k) * L.panelWidth, ZoneY(L, c, k));
    }
    // The three flags are read independently here, so any mix of them is drawn.
    if (in.showClimateRegimes) {
        label.TextSize = 16;
        label.Bold = false;
        for (int k = 1; k <= 7; k += 2) DrawLabel(g, label, "Dry", kDesertBrown, x, ZoneY(L, c, k));
        for (int k = 2; k <= 6; k += 2) DrawLabel(g, label, "Wet", style.oColor, x, ZoneY(L, c, k));
    }
}

void DrawCells(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const ConvergenceLayout& L,
               const Circulation& c, ConvergenceDrawn& out) {
    g.PenWidth = style.vPen;
    g.ForeColor = kCellBlue;
    const double x = L.plotRight + 10;
    for (int k = 1; k <= kCells; ++k) {
        // Cell 1 starts at the pole and the others two degrees below their northern boundary; with
        // cellSpan each ends two degrees before the next boundary, and cell 6 reaches −90.
        const double top = k == 1 ? c.boundaryLat[1] : c.boundaryLat[k] - 2;
        const double yT = L.LatitudeY(top);
        const double w = c.cellDepth[k] * L.panelWidth;
        const double h = c.cellSpan[k] * L.latScale;
        g.DrawRoundRect(x, yT, w, h, w / 3, h / 3);
        // The heads sit on the outline, pulled in by the pen so they meet the stroke.
        const double p = g.PenWidth;
        // Heads 1 to 4 sit at the top, left, bottom and right middles, matching
        // cellArrowDir[k][1..4].
        const double heads[4][2] = {
            {L.plotRight + 10 + w / 2, yT - p / 4},
            {L.plotRight + 10, yT + h / 2},
            {L.plotRight + 10 + w / 2, yT + h - p / 1.5},
            {L.plotRight + 7 + w, yT + h / 2},
        };
        for (int j = 1; j <= 4; ++j)
            DrawHead(g, heads[j - 1][0], heads[j - 1][1], c.cellArrowDir[k][j], atm.DtR, out);
    }
}

struct Sentence {
    int first, step, last;  // boundaries first, first + step, ... up to last
    double a;               // drawn from centerX - a
    const char* text;
};

void DrawSentences(Graphics& g, const ConvergenceLayout& L, const Circulation& c, const Color& color,
                   const Sentence& s) {
    g.ForeColor = color;
    // s.step must be positive for the loop to end; {2, 4, 6} draws at boundaries 2 and 6, {4, 1,
    // 4} only at 4.
    for (int k = s.first; k <= s.last; k += s.step) g.DrawString(s.text, L.centerX - s.a, ZoneY(L, c, k) + 4);
}

void DrawAllSentences(Graphics& g, const DiagramStyle& style, const ConvergenceLayout& L, const Circulation& c,
                      const ConvergenceInputs& in) {
    g.TextSize = 20;
    if (in.showConvergence) {
        DrawSentences(g, L, c, style.v1Color, {1, 2, 7, 100, "Surface Winds Diverge"});
        DrawSentences(g, L, c, style.v2Color, {2, 2, 6, 100, "Surface Winds Converge"});
    }
    if (in.showPrecipitation) {
        DrawSentences(g, L, c, style.v1Color, {1, 2, 7, 170, "Sinking Dry Air Creates Clear Skies"});
        DrawSentences(g, L, c, style.v2Color, {2, 2, 6, 240, "Rising Moist Air Creates Clouds and Precipitation"});
    }
    if (in.showClimateRegimes) {
        DrawSentences(g, L, c, kDesertBrown, {1, 2, 7, 220, "Persistent Dry Air at Surface Creates Deserts"});
        DrawSentences(g, L, c, style.oColor, {2, 4, 6, 230, "Consistent Precipitation Creates Snow Forests"});
        DrawSentences(g, L, c, style.oColor, {4, 1, 4, 170, "Consistent Rain Creates Rainforests"});
    }
}

}  // namespace

// W = 1000, H = 600 give panelWidth 200, plotRight 800, centerX 432.5 (midway between x = 65 and
// plotRight), columnSpacing 210 and latScale 3 pixels per degree, leaving 30-pixel margins;
// arrowScale is then min(210, 3) − 1 = 2.
ConvergenceLayout ConvergenceLayoutFor(int W, int H) {
    ConvergenceLayout L;
    L.W = W;
    L.H = H;
    L.panelWidth = L.W / 5;
    L.plotRight = L.W - L.panelWidth;
    L.plotBottom = L.H - 30;
    L.centerX = (L.W + 65 - L.W / 5) / 2;
    L.centerY = L.H / 2;
    L.columnSpacing = (L.W - 65 - L.W / 5) / 3.5;
    L.latScale = (L.H - 60) / 180;
    L.arrowScale = std::min(L.columnSpacing, L.latScale) - 1;
    return L;
}

ConvergenceDrawn DrawConvergence(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                                 const ConvergenceInputs& in) {
    ConvergenceDrawn out;
    TextShape label;
    ArcShape cloud;
    const ConvergenceLayout L = ConvergenceLayoutFor(g.Width(), g.Height());
    out.centerX = L.centerX;
    out.centerY = L.centerY;

    if (style.WhiteBackground) {
        g.ForeColor = kWhite;
        g.FillRect(0, 0, L.W, L.H);
    }
    g.TextFont = "Helvetica";
    g.TextSize = 16;
    g.Bold = false;
    g.Italic = false;

    DrawLatitudeGrid(g, style, L);
    // Rebuilt on every paint from the scenario index, which ComputeCirculation clamps.
    const Circulation c = ComputeCirculation(in.scenario);
    out.lastWind = c.bandWind[kBands];
    DrawWindArrows(g, atm, style, L, c, out);
    DrawClouds(g, atm, style, L, c, in, cloud);
    DrawPanelLabels(g, style, L, c, in, label);
    // Cells come after the wind arrows, so out.lastArrowHead ends as cell 6's fourth head.
    DrawCells(g, atm, style, L, c, out);
    DrawAllSentences(g, style, L, c, in);
    return out;
}

}  // namespace ostrevan::convergence
