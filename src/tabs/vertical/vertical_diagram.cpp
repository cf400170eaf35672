/*
 * Draws the vertical-profile diagram. DrawVerticalAtmosphere builds one Layout from the surface
 * size and the popup selection. It then draws the optional grid, the frame and title, the bottom
 * axis, the top axis when a second variable is chosen, the vertical axis, the curves with their
 * legend, and the tropopause markers, each over the last. The helpers read only the Layout, the
 * style and the atmosphere, but the Graphics object carries colour, pen width and text size from
 * one call to the next. For example, the grid and frame draw with the gPen width set before
 * layout, and the markers reset the pen after the curves' vPen.
 */
#include "tabs/vertical/vertical_diagram.h"

#include <cmath>
#include <optional>
#include <string>

#include "physics/atmosphere.h"
#include "platform/format.h"
#include "tabs/vertical/vertical_layout.h"

namespace ostrevan {

using vertical::HorizontalScale;
using vertical::PlotFrame;
using vertical::VerticalMode;
using vertical::VerticalScale;

namespace {

// Everything one drawing computes before it draws.
struct Layout {
    // Surface width and height in pixels; the title is centred from W.
    double W = 0;
    double H = 0;
    PlotFrame frame;
    // Profiles are 1-based in the atmosphere, and variable columns are the popup index plus 3.
    int profile1 = 1;
    int profile2 = 1;
    int variable1 = 3;
    int variable2 = 4;
    bool hasVariable2 = true;
    HorizontalScale bottom;
    HorizontalScale top;
    VerticalScale vertical;
};

Layout MakeLayout(const Graphics& g, const Atmosphere& atm, const VerticalSelection& sel) {
    Layout L;
    L.W = g.Width();
    L.H = g.Height();
    L.frame = vertical::VerticalPlotFrame(L.W, L.H);
    L.profile1 = sel.profile1Index + 1;
    L.profile2 = sel.profile2Index + 1;
    L.variable1 = sel.variable1Index + 3;
    L.variable2 = sel.variable2Index + 3;
    // Any second-variable index at or above kNoneItem means no second curve, no top axis and a
    // singular title.
    L.hasVariable2 = sel.variable2Index < vertical::kNoneItem;
    L.bottom = vertical::HorizontalScaleFor(sel.variable1Index, L.frame);
    // The top scale is built even when there is no second variable; HorizontalScaleFor returns an
    // unset scale for that index.
    L.top = vertical::HorizontalScaleFor(sel.variable2Index, L.frame);
    L.vertical = vertical::VerticalScaleFor(sel.verticalAxisIndex, L.frame, atm.cLog10);
    return L;
}

void DrawGrid(Graphics& g, const DiagramStyle& style, const VerticalSelection& sel, const Layout& L) {
    const PlotFrame& f = L.frame;
    const int dot = style.spaceDot;
    g.ForeColor = style.gColor;
    // The nine vertical grid lines at each tenth of the width are left out when either variable is
    // pressure.
    if (sel.variable1Index != vertical::kPressureItem && sel.variable2Index != vertical::kPressureItem) {
        for (int i = 1; i <= 9; ++i) {
            const double x = f.plotLeft + i * (f.plotRight - f.plotLeft) / 10;
            // Each grid line is a run of one-pixel dashes spaced `dot` px apart, starting 1 px
            // inside the frame.
            for (int j = 0; j <= (f.plotBottom - f.plotTop) - dot; j += dot)
                g.DrawLine(x, f.plotTop + 1 + j, x, f.plotTop + 2 + j);
        }
    }
    auto horizontalLine = [&](double y) {
        for (int j = 0; j <= (f.plotRight - f.plotLeft) - dot; j += dot)
            g.DrawLine(f.plotLeft + 1 + j, y, f.plotLeft + 2 + j, y);
    };
    const VerticalScale& v = L.vertical;
    if (v.mode == VerticalMode::Height) {
        // plotTop + k·vScale equals the height-mode Y(20 - k), and k runs symmetrically from 2 to
        // 18, so these are the lines at 2 to 18 km. For example, k = 2 draws the 18 km line.
        for (int k = 2; k <= 18; k += 2) horizontalLine(f.plotTop + k * v.vScale);
    } else {
        // Pressure and log-pressure both place the lines at round pressures through Y, so on a log
        // axis the spacing shrinks towards high pressure.
        for (int p = 100; p <= 1000; p += 100) horizontalLine(v.Y(p));
    }
}

void DrawFrameAndTitle(Graphics& g, const DiagramStyle& style, const Layout& L) {
    const PlotFrame& f = L.frame;
    g.ForeColor = style.gColor;
    // The +1 makes the rectangle cover the plotRight and plotBottom pixels as well.
    g.DrawRect(f.plotLeft, f.plotTop, (f.plotRight - f.plotLeft) + 1, (f.plotBottom - f.plotTop) + 1);
    g.TextSize = 24;
    const double y = f.plotTop - 2.6 * style.iLabel;
    if (L.hasVariable2)
        g.DrawString("Atmospheric Vertical Profiles", L.W / 2 - 130, y);
    else
        g.DrawString("Atmospheric Vertical Profile", L.W / 2 - 120, y);
}

void DrawHorizontalAxis(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Layout& L,
                        bool isTop) {
    const PlotFrame& f = L.frame;
    const HorizontalScale& s = isTop ? L.top : L.bottom;
    const Color color = isTop ? style.v2Color : style.v1Color;
    // The top labels sit a fixed fraction of iLabel above the frame, while the bottom labels scale
    // with plotBottom (5% below it).
    const double labelY = isTop ? f.plotTop - 0.5 * style.iLabel : 1.05 * f.plotBottom;
    const double edge = isTop ? f.plotTop : f.plotBottom;
    const double tickEnd = isTop ? f.plotTop - style.iTick : f.plotBottom + style.iTick;
    g.TextSize = 14;
    // Tick indexes run from tickStart to tickEnd by tickStep. Each label is drawn in the
    // variable's colour, and its tick mark in the grid colour.
    for (int i = s.tickStart; i <= s.tickEnd; i += s.tickStep) {
        const double x = s.X(s.TickValue(i));
        g.ForeColor = color;
        g.DrawString(s.TickLabel(i), x - 12, labelY);
        g.ForeColor = style.gColor;
        g.DrawLine(x, edge, x, tickEnd);
    }
    g.ForeColor = color;
    g.TextSize = 16;
    const double titleY = isTop ? f.plotTop - 1.35 * style.iLabel : 1.11 * f.plotBottom;
    // The axis title is the atmosphere's name for the chosen variable column, index + 3.
    g.DrawString(atm.VariableName[static_cast<size_t>(isTop ? L.variable2 : L.variable1)],
                 (f.plotLeft + f.plotRight) / 2 - 120, titleY);
}

void DrawVerticalAxis(Graphics& g, const DiagramStyle& style, const Layout& L) {
    const PlotFrame& f = L.frame;
    const VerticalScale& v = L.vertical;
    g.ForeColor = style.gColor;
    g.TextSize = 14;
    const bool height = v.mode == VerticalMode::Height;
    const double labelX = height ? f.plotLeft - style.iLabel : f.plotLeft - 1.5 * style.iLabel;
    // Height labels run from 0 to 20 km in steps of 2; pressure and log-pressure labels run from
    // 100 to 1000 mb in steps of 100, placed through Y.
    const int first = height ? 0 : 100;
    const int last = height ? 20 : 1000;
    const int step = height ? 2 : 100;
    for (int value = first; value <= last; value += step) {
        const double y = v.Y(value);
        g.DrawString(Str(value), labelX, y + style.iTick);
        g.DrawLine(f.plotLeft, y, f.plotLeft - style.iTick, y);
    }

    TextShape title;
    title.FillColor = style.gColor;
    title.TextFont = "Helvetica";
    title.TextSize = 16;
    title.Rotation = -1.57;
    const double midY = (f.plotTop + f.plotBottom) / 2;
    if (height) {
        title.Text = "Altitude above Sea Level [km]";
        g.DrawTextShape(title, f.plotLeft - 2 * style.iLabel, midY);
    } else {
        title.Text = "Pressure [mb]";
        g.DrawTextShape(title, f.plotLeft - 2.2 * style.iLabel, midY);
    }
}

void DrawCurve(Graphics& g, const Atmosphere& atm, int profile, int variable, const HorizontalScale& s,
               const VerticalScale& v) {
    // x comes from the chosen variable column; y comes from YOfLevel given the level's column 2
    // and column 1 values.
    auto x = [&](int l) { return s.X(atm.atmVariable(profile, l, variable)); };
    auto y = [&](int l) { return v.YOfLevel(atm.atmVariable(profile, l, 2), atm.atmVariable(profile, l, 1)); };
    const int levels = static_cast<int>(atm.nLevels[static_cast<size_t>(profile)]);
    // Consecutive levels are joined by straight segments, so a profile with fewer than two levels
    // draws nothing.
    for (int l = 1; l <= levels - 1; ++l) g.DrawLine(x(l), y(l), x(l + 1), y(l + 1));
}

void DrawCurvesAndLegend(Graphics& g, const DiagramStyle& style, const Atmosphere& atm, const Layout& L) {
    const PlotFrame& f = L.frame;
    g.ForeColor = style.v1Color;
    g.PenWidth = style.vPen;
    DrawCurve(g, atm, L.profile1, L.variable1, L.bottom, L.vertical);
    if (L.hasVariable2) {
        g.ForeColor = style.v2Color;
        DrawCurve(g, atm, L.profile2, L.variable2, L.top, L.vertical);
    }

    g.TextSize = 16;
    g.ForeColor = style.v1Color;
    // The legend uses fixed pixel offsets from the top-right corner of the plot: the first curve
    // at +40 and +60, the second at +90 and +110.
    g.DrawString(atm.ProfileName[static_cast<size_t>(L.profile1)], f.plotRight - 280, f.plotTop + 40);
    g.DrawString(atm.VariableName[static_cast<size_t>(L.variable1)], f.plotRight - 240, f.plotTop + 60);
    if (L.hasVariable2) {
        g.ForeColor = style.v2Color;
        g.DrawString(atm.ProfileName[static_cast<size_t>(L.profile2)], f.plotRight - 280, f.plotTop + 90);
        g.DrawString(atm.VariableName[static_cast<size_t>(L.variable2)], f.plotRight - 240, f.plotTop + 110);
    }
}

void DrawTropopauseMarker(Graphics& g, const DiagramStyle& style, const Layout& L, double value, double labelX) {
    const PlotFrame& f = L.frame;
    const double y = L.vertical.Y(value);
    // The dashes span the truncated plot width, one pixel every spaceDot pixels.
    const double width = std::trunc(f.plotRight - f.plotLeft);
    for (int i = 0; i <= width; i += style.spaceDot) g.DrawLine(f.plotLeft + i, y, f.plotLeft + i + 1, y);
    g.DrawString("Top of Troposphere", labelX, y - 10);
}

void DrawTropopauseMarkers(Graphics& g, const DiagramStyle& style, const Atmosphere& atm,
                           const VerticalSelection& sel, const Layout& L) {
    g.PenWidth = style.gPen;
    g.TextSize = 14;
    const bool temperature1 = sel.variable1Index == vertical::kTemperatureItem;
    const bool temperature2 = sel.variable2Index == vertical::kTemperatureItem;
    if (temperature1) {
        // When both variables are temperature, each marker takes its own curve's colour so the two
        // can be told apart; otherwise the single marker uses oColor.
        g.ForeColor = temperature2 ? style.v1Color : style.oColor;
        // No marker is drawn when no tropopause is found. The label starts at the x of -45 on that
        // curve's own horizontal scale.
        if (auto v = vertical::TropopauseValue(atm, L.profile1, L.vertical.mode))
            DrawTropopauseMarker(g, style, L, *v, L.bottom.X(-45));
    }
    if (temperature2) {
        g.ForeColor = temperature1 ? style.v2Color : style.oColor;
        if (auto v = vertical::TropopauseValue(atm, L.profile2, L.vertical.mode))
            DrawTropopauseMarker(g, style, L, *v, L.top.X(-45));
    }
}

}  // namespace

void DrawVerticalAtmosphere(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                            const VerticalSelection& sel) {
    if (style.WhiteBackground) {
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, g.Width(), g.Height());
    }

    // These settings come before any helper runs; the grid and frame rely on the gPen width set
    // here.
    g.TextFont = "Helvetica";
    g.TextSize = 16;
    g.PenWidth = style.gPen;
    const Layout L = MakeLayout(g, atm, sel);

    if (sel.grid) DrawGrid(g, style, sel, L);
    DrawFrameAndTitle(g, style, L);
    DrawHorizontalAxis(g, style, atm, L, false);
    if (L.hasVariable2) DrawHorizontalAxis(g, style, atm, L, true);
    DrawVerticalAxis(g, style, L);
    DrawCurvesAndLegend(g, style, atm, L);
    DrawTropopauseMarkers(g, style, atm, sel, L);
}

}  // namespace ostrevan
