/*
 * Draws the Ideal Gas Law diagram for the parcel at one pressure level. It shows an optional
 * properties table, a cube sized by ComputeCube from the level's density, a cloud when the level
 * is saturated, pressure arrows on the faces, and a 1000-dot lattice for molecules or composition
 * with its legend. Geometry and texts come from the geometry and table helpers; this code sets
 * colours and strokes. The result holds the centre, the last arrow head and the head count.
 */
#include "tabs/gaslaw/gaslaw_diagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_geometry.h"
#include "tabs/gaslaw/gaslaw_table.h"

namespace ostrevan::gaslaw {

namespace {

// Italic is set per entry and reset after each, so later text is upright.
void DrawTable(Graphics& g, const Atmosphere& atm, int level, double centerX) {
    for (const TableText& t : PropertiesTable(atm, level, centerX, g.Height())) {
        g.Italic = t.italic;
        g.DrawString(t.text, t.x, t.y);
        g.Italic = false;
    }
}

void DrawCloud(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const CubeGeometry& cube, int level) {
    g.ForeColor = RGB(255, 255, 255);
    // Room for six x, y pairs at indices 1 to 12.
    std::vector<double> points(13, 0.0);  // index 0 unused
    const auto outline = CloudOutline(cube);
    for (size_t v = 0; v < outline.size(); ++v) {
        points[1 + 2 * v] = outline[v].x;
        points[2 + 2 * v] = outline[v].y;
    }
    g.FillPolygon(points);

    g.ForeColor = style.gColor;
    g.TextFont = "Helvetica";
    g.TextSize = 18;
    g.Bold = false;
    g.Italic = false;
    // Computed from the pW values at the 1013 mb surface and at this level.
    const double condensed = CondensedPercent(atm.pW[kSurfaceLevel], atm.pW[level]);
    const Point first = CloudMessageLine1(cube);
    const Point second = CloudMessageLine2(cube);
    g.DrawString(CloudMessageFirstLine(condensed), first.x, first.y);
    g.DrawString(kCloudMessageSecondLine, second.x, second.y);
}

void DrawEdges(Graphics& g, const CubeGeometry& cube) {
    const double x0 = cube.cubeX0;
    const double y0 = cube.cubeY0;
    const double s = cube.cubeSide;
    const double c = cube.depthDX;
    const double d = cube.depthDY;
    // The front square, then the back square shifted by depthDX right and depthDY up, and the four
    // connecting edges: twelve lines.
    g.DrawLine(x0, y0, x0, y0 - s);
    g.DrawLine(x0 + s, y0, x0 + s, y0 - s);
    g.DrawLine(x0, y0, x0 + s, y0);
    g.DrawLine(x0, y0 - s, x0 + s, y0 - s);
    g.DrawLine(x0, y0, x0 + c, y0 - d);
    g.DrawLine(x0 + s, y0, x0 + s + c, y0 - d);
    g.DrawLine(x0 + c, y0 - d, x0 + s + c, y0 - d);
    g.DrawLine(x0, y0 - s, x0 + c, y0 - s - d);
    g.DrawLine(x0 + c, y0 - d, x0 + c, y0 - s - d);
    g.DrawLine(x0 + s, y0 - s, x0 + s + c, y0 - s - d);
    g.DrawLine(x0 + s + c, y0 - d, x0 + s + c, y0 - s - d);
    g.DrawLine(x0 + c, y0 - s - d, x0 + s + c, y0 - s - d);
}

void DrawArrow(Graphics& g, const PressureArrow& a, double DtR, GasLawDrawn& out) {
    g.DrawLine(a.tip.x, a.tip.y, a.tail.x, a.tail.y);
    const ArrowHead h = CalculateArrowHead(a.direction, DtR);
    g.DrawLine(a.tip.x, a.tip.y, a.tip.x - h.aX1, a.tip.y - h.aY1);
    g.DrawLine(a.tip.x, a.tip.y, a.tip.x - h.aX2, a.tip.y - h.aY2);
    out.lastArrowHead = h;
    ++out.arrowHeadCalls;
}

template <typename ColorOf>
void DrawLattice(Graphics& g, const CubeGeometry& cube, ColorOf colorOf) {
    // Dots are numbered 1 to 1000 in i, j, k order; colorOf gets the number before its dot is
    // filled so it can set the colour.
    int dotNumber = 0;
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 9; ++j)
            for (int k = 0; k <= 9; ++k) {
                ++dotNumber;
                colorOf(dotNumber);
                const Point p = LatticePoint(cube, i, j, k);
                g.FillOval(p.x - kDotDiameter / 2, p.y - kDotDiameter / 2, kDotDiameter, kDotDiameter);
            }
}

}  // namespace

GasLawDrawn DrawGasLaw(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const GasLawInputs& in) {
    GasLawDrawn out;
    // The slider keeps the level within 200..1013; clamp so no read leaves the column.
    const int level = std::clamp(in.parcelLevel, 0, Atmosphere::kTopLevel);
    const int W = g.Width();
    const int H = g.Height();

    if (style.WhiteBackground) {
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, W, H);
    }
    out.centerX = W / 2.0;
    out.centerY = H / 2.0;

    g.TextFont = "Helvetica";
    g.TextSize = 18;
    g.Bold = false;
    g.Italic = false;
    g.PenWidth = style.gPen;
    g.ForeColor = style.gColor;
    if (in.showAtmProperties) DrawTable(g, atm, level, out.centerX);

    const CubeGeometry cube = ComputeCube(W, H, atm.pD[level], atm.DtR);
    // Without a computed parcel there is no cube to draw, only the table and legend.
    const bool parcel = cube.Valid();
    if (parcel) {
        // Exact equality of temperature and dew point marks the level saturated; the cloud goes
        // before the edges so the edges stay on top.
        if (atm.pT[level] == atm.pTd[level]) DrawCloud(g, atm, style, cube, level);
        g.PenWidth = style.gPen;
        g.ForeColor = style.gColor;
        DrawEdges(g, cube);
    }

    g.PenWidth = style.vPen;
    const double L = PressureArrowLength(atm.pP[level], cube.cubeBase);
    // Arrows need both a drawn cube and a finite length.
    if (parcel && std::isfinite(L)) {
        if (in.showExternalPressure) {
            g.ForeColor = style.pColor;
            // Faces go in kFaceOrder, so the head recorded last is that of the last face.
            for (Face f : kFaceOrder) DrawArrow(g, ExternalArrow(cube, f, L), atm.DtR, out);
        }
        if (in.showParcelPressure) {
            g.ForeColor = RGB(0, 180, 0);
            for (Face f : kFaceOrder) DrawArrow(g, InternalArrow(cube, f, L), atm.DtR, out);
        }
    }

    if (in.showMolecules && parcel) {
        g.ForeColor = style.gColor;
        // A plain lattice in gColor; the lambda leaves the colour as set.
        DrawLattice(g, cube, [](int) {});
    }

    if (in.showComposition) {
        const Composition c = CompositionFromWater(in.waterValue);
        // When molecules are also checked, the composition dots are drawn over the same points.
        if (parcel) DrawLattice(g, cube, [&](int n) { g.ForeColor = GasColor(GasOfDot(n, c), style); });
        // The legend is drawn even when there is no cube.
        for (const LegendEntry& e : CompositionLegend(c, out.centerX, style)) {
            g.ForeColor = e.color;
            g.DrawString(e.text, e.x, kLegendBaseline);
        }
    }
    return out;
}

}  // namespace ostrevan::gaslaw
