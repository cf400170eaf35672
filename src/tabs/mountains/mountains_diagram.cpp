/*
 * Draws the mountain cross-section on a Graphics surface. DrawMountains optionally paints a white
 * background, lays out a square plot from the surface size and draws the isobars. It then runs the
 * airflow model and draws, in this order, the mountain, the wind arrow, the clouds, the rain, the
 * cloud-base lines and the station values, so each later piece paints over the earlier ones. The
 * helpers share no state apart from the pen colour, pen width and text size left on the Graphics
 * object; most set their own before drawing. The returned MountainsDrawn carries the plot centre,
 * the arrow-head offsets and the model result back to the caller.
 */
#include "tabs/mountains/mountains_diagram.h"

#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/vector_state.h"

namespace ostrevan::mountains {

namespace {

// Fixed colours for the mountain, wind arrow, clouds and rain; the grid, cloud-base and title
// colours come from DiagramStyle instead.
const Color kMountainColor = RGB(80, 40, 0);
const Color kWindColor = RGB(0, 0, 255);
const Color kCloudColor = RGB(230, 230, 230);
const Color kRainColor = RGB(120, 120, 120);

// Takes its colour from the caller. For each pressure from 100 to 1000 mb in steps of 100, it
// finds that pressure's altitude in profile 1 and draws a dotted line there.
void DrawIsobars(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const MountainsLayout& l) {
    g.TextSize = 12;
    // The dots stop 35 px short of plotRight so the label at plotRight - 30 has room. For example,
    // a 400 px wide plot gives n = 365, and with spaceDot 4 that makes 92 one-pixel dashes at
    // offsets 0 to 364.
    const int n = static_cast<int>(l.plotRight - l.plotLeft - 35);
    for (int p = 100; p <= 1000; p += 100) {
        const double y = l.altitudeY(atm.InterpolatePressureLevelsFromProfiles(1, p));
        for (int i = 0; i <= n; i += style.spaceDot) g.DrawLine(l.plotLeft + i, y, l.plotLeft + i + 1, y);
        g.DrawString(Str(p) + " mb", l.plotRight - 30, y + 3);
    }
}

// The shaft runs from 20 px left of the plot to 60 px inside it, 10 px below mid-height. The two
// head strokes go back from the tip by the offsets CalculateArrowHead returns, and those offsets
// are kept in out for the window.
void DrawWindArrow(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const MountainsLayout& l,
                   MountainsDrawn& out) {
    g.PenWidth = style.vPen;
    g.ForeColor = kWindColor;
    g.TextSize = 18;
    const double ya = l.H / 2 + 10;
    const double tip = l.plotLeft + 60;
    g.DrawLine(l.plotLeft - 20, ya, tip, ya);
    out.arrowHead = CalculateArrowHead(90, atm.DtR);
    g.DrawLine(tip, ya, tip - out.arrowHead.aX1, ya - out.arrowHead.aY1);
    g.DrawLine(tip, ya, tip - out.arrowHead.aX2, ya - out.arrowHead.aY2);
    g.DrawString("Wind", l.plotLeft - 20, l.H / 2 - 25);
    g.DrawString("Direction", l.plotLeft - 20, l.H / 2 - 5);
}

// All cloud pieces are one colour and nothing is drawn between them: one run of ovals.
void DrawClouds(Graphics& g, const MountainsLayout& l, const MountainModel& m) {
    // Returning here leaves ForeColor unchanged, because the colour is set only after the boxes
    // are built.
    if (m.clouds.empty()) return;
    // Row 2, station 5 of the station table is passed to slopeX as the summit height hs.
    const double hs = m.S(2, 5);
    // Boxes are stored flat as x, y, width, height per piece, so FillOvals gets them all in a
    // single call.
    std::vector<double> boxes;
    boxes.reserve(4 * m.clouds.size());
    auto add = [&boxes](double x, double y, double w, double h) { boxes.insert(boxes.end(), {x, y, w, h}); };
    for (const CloudPiece& c : m.clouds) {
        switch (c.kind) {
            case CloudPiece::WindwardPuff:
                // Windward puff: a 100 by 40 box whose bottom sits at the cloud's height. Its left
                // edge is 80 px plus 1.5 px per unit of mtnHeight left of the windward slope point
                // (station offset 1). With mtnHeight 2, that edge is 83 px left of the slope.
                add(l.slopeX(c.height, m.stationOffset[1], hs) - 80 - 1.5 * m.mtnHeight, l.altitudeY(c.height) - 40,
                    100, 40);
                break;
            case CloudPiece::SummitCap:
                // Summit cap: a 150 by 50 box centred on the mountain's centre line, with its
                // bottom at the cloud's height.
                add(l.centerX - 75, l.altitudeY(c.height) - 50, 150, 50);
                break;
            case CloudPiece::LeePuff:
                // Lee puff: placed on the lee slope (station offset 9), starting 15 px left of the
                // slope point and shifted right by one pixel per unit of mtnHeight.
                add(l.slopeX(c.height, m.stationOffset[9], hs) - 15 + m.mtnHeight, l.altitudeY(c.height) - 40, 100, 40);
                break;
        }
    }
    g.ForeColor = kCloudColor;
    g.FillOvals(boxes);
}

void DrawRain(Graphics& g, const Atmosphere& atm, const MountainsLayout& l, const MountainModel& m) {
    g.ForeColor = kRainColor;
    g.PenWidth = 1;
    // Draws a 40 px vertical streak every 4 mb, from rainPressureMax down to rainPressureMin, each
    // centred at that pressure's altitude on the windward slope. The start is truncated to an int,
    // and if the maximum is below the minimum no streak is drawn.
    for (int p = static_cast<int>(m.rainPressureMax); p >= m.rainPressureMin; p -= 4) {
        const double z = atm.InterpolatePressureLevelsFromProfiles(1, p);
        const double x = l.slopeX(z, m.stationOffset[1], m.S(2, 5));
        g.DrawLine(x, l.altitudeY(z) - 20, x, l.altitudeY(z) + 20);
    }
}

// Both cloud-base routines call this first so that their lines and labels share one colour, pen
// width and text size.
void SetCloudBaseStyle(Graphics& g, const DiagramStyle& style) {
    g.ForeColor = style.oColor;
    g.PenWidth = style.vPen;
    g.TextSize = 20;
}

// With rain: the windward base, and the lee base where it lies higher.
void DrawCloudBasesAfterRain(Graphics& g, const DiagramStyle& style, const MountainsLayout& l,
                             const MountainModel& m) {
    SetCloudBaseStyle(g, style);
    const double yw = l.altitudeY(m.zLCL);
    const double yl = l.altitudeY(m.leeCloudBase);
    // When the lee base is higher, the windward base is drawn across the left half and the lee
    // base across the right half, each with its own label. When the windward base is higher, one
    // full-width line is drawn. When the two are equal, neither branch runs and no line is drawn.
    if (m.leeCloudBase > m.zLCL) {
        g.DrawLine(l.plotLeft, yw, l.centerX, yw);
        g.DrawString("Clouds Above", l.centerX - 120, yw + 30);
        g.DrawLine(l.centerX, yl, l.plotRight, yl);
        g.DrawString("Clouds Above", l.centerX + 10, yl + 30);
    } else if (m.zLCL > m.leeCloudBase) {
        g.DrawLine(l.plotLeft, yw, l.plotRight, yw);
        g.DrawString("Clouds Above", l.centerX - 60, yw + 30);
    }
}

void DrawCloudBaseWithoutRain(Graphics& g, const DiagramStyle& style, const MountainsLayout& l,
                              const MountainModel& m) {
    SetCloudBaseStyle(g, style);
    const double yw = l.altitudeY(m.zLCL);
    g.DrawLine(l.plotLeft, yw, l.plotRight, yw);
    // When the cloud base is above the mountain top, the label goes just above the line near the
    // right edge; otherwise it goes below the line near the centre.
    if (m.zLCL > m.mtnHeight)
        g.DrawString("Clouds Above", l.plotRight - 120, yw - 5);
    else
        g.DrawString("Clouds Above", l.centerX - 60, yw + 30);
}

void DrawStations(Graphics& g, const DiagramStyle& style, const MountainsLayout& l, const MountainModel& m,
                  int variableIndex) {
    g.PenWidth = style.gPen;
    g.ForeColor = kMountainColor;
    // Ticks below plotBottom at the centre ±j·stationSpacing for j = 0 to 4, which gives nine
    // positions; the centre tick is drawn twice.
    for (int j = 0; j <= 4; ++j) {
        g.DrawLine(l.centerX + j * l.stationSpacing, l.plotBottom, l.centerX + j * l.stationSpacing,
                   l.plotBottom + style.iTick);
        g.DrawLine(l.centerX - j * l.stationSpacing, l.plotBottom, l.centerX - j * l.stationSpacing,
                   l.plotBottom + style.iTick);
    }

    g.ForeColor = style.gColor;
    g.TextSize = 24;
    const std::string title = StationTitle(variableIndex);
    if (!title.empty()) g.DrawString(title, l.centerX - 230, l.plotTop + 5);

    if (m.totalPrecipitation > 0) {
        g.TextSize = 18;
        g.DrawString(TotalPrecipitationText(m.totalPrecipitation), l.centerX - 150, l.plotTop + 30);
    }

    // The popup index maps to the table row as index + 1. An out-of-range row stops here, after
    // the ticks and the precipitation text; the title is skipped on its own because StationTitle
    // returns empty for it.
    const int row = variableIndex + 1;
    g.TextSize = 18;
    if (row < 1 || row > kRows) return;
    for (int k = 1; k <= kStations; ++k) {
        const double value = m.S(row, k);
        // Each value is placed at the altitude of its own station (row 2), so it sits beside that
        // point on the slope.
        g.DrawString(StationValueText(row, value), StationValueX(l, m.stationOffset[k], k, row, value),
                     l.altitudeY(m.S(2, k)));
    }
}

}  // namespace

MountainsDrawn DrawMountains(Graphics& g, Atmosphere& atm, const DiagramStyle& style, const MountainsInputs& in) {
    MountainsDrawn out;
    if (style.WhiteBackground) {
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // The layout depends only on the surface size, so the same MountainsLayout serves every helper
    // below.
    const MountainsLayout l = LayoutMountains(g.Width(), g.Height());
    out.centerX = l.centerX;
    out.centerY = l.centerY;

    // The isobars rely on this colour being set whether they are shown or not.
    g.ForeColor = style.gColor;
    if (in.showIsobars) DrawIsobars(g, atm, style, l);

    // The model draws nothing itself; its cloud pieces are replayed in its order below.
    // Drawing may have left the vector unit in its slow state for plain arithmetic.
    ClearUpperVectorState();
    // out.model keeps the result, and m refers to it, so every later step reads the same run.
    out.model = RunMountainModel(atm, in.heightValue, in.tempValue, in.tdValue);
    const MountainModel& m = out.model;

    g.ForeColor = kMountainColor;
    g.PenWidth = style.vPen;
    // The mountain's vertices are the windward foot at station offset 1 on the plot bottom, the
    // summit above the centre at mtnHeight, and the lee foot at station offset 9 on the plot
    // bottom.
    g.FillPolygon({0, l.stationX(m.stationOffset[1]), l.plotBottom, l.centerX, l.altitudeY(m.mtnHeight),
                   l.stationX(m.stationOffset[9]), l.plotBottom});

    DrawWindArrow(g, atm, style, l, out);
    DrawClouds(g, l, m);

    // With precipitation, the rain streaks are drawn and the cloud base may split into windward
    // and lee parts. Without precipitation there is a single cloud base.
    if (m.totalPrecipitation > 0) {
        DrawRain(g, atm, l, m);
        if (in.showCloudBase) DrawCloudBasesAfterRain(g, style, l, m);
    } else if (in.showCloudBase) {
        DrawCloudBaseWithoutRain(g, style, l, m);
    }

    if (in.showMtnPosition) DrawStations(g, style, l, m, in.variableIndex);
    return out;
}

}  // namespace ostrevan::mountains
