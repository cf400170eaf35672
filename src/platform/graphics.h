// The drawing surface every diagram draws on. One implementation paints with
// QPainter (screen and export); the tests use one that records every operation.
//
// Semantics the diagrams rely on:
//  - one fore colour for lines, outlines, fills and text;
//  - integer pen width in pixels;
//  - coordinates are doubles, handed over unrounded; y grows downward;
//  - rectangles and ovals are given by their top-left corner, width and height;
//  - text is drawn on one line with the left end of its baseline at (x, y);
//    a positive wrap width wraps it at that width;
//  - text size is in pixels; "Helvetica" is requested by name;
//  - the state (colour, pen, font, size, bold, italic) carries over between calls.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"

namespace ostrevan {

// A text drawn rotated about its anchor: centred horizontally on the anchor,
// with its baseline through it. Rotation in radians, clockwise on screen.
struct TextShape {
    std::string Text;
    double Rotation = 0;
    std::string TextFont = "Helvetica";
    double TextSize = 12;
    bool Bold = false;
    Color FillColor;
};

// An elliptic arc, drawn centred on its anchor. Width and height are those of the
// whole ellipse; angles in radians, 0 to the right, positive clockwise on screen.
struct ArcShape {
    double StartAngle = 0;
    double ArcAngle = 0;
    double Width = 0;
    double Height = 0;
    double BorderWidth = 1;
    Color BorderColor;
    double BorderOpacity = 100;  // 0..100
    Color FillColor;
    double FillOpacity = 100;    // 0..100
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Current drawing state.
    Color ForeColor{0, 0, 0};
    int PenWidth = 1;
    std::string TextFont = "Helvetica";
    double TextSize = 12;
    bool Bold = false;
    bool Italic = false;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Joined lines through the points x0, y0, x1, y1, ...: the same as a DrawLine
    // from each point to the next, which is what it does unless a surface has a
    // faster way to stroke a long chain.
    virtual void DrawPolyline(const std::vector<double>& points) {
        for (size_t i = 0; i + 3 < points.size(); i += 2)
            DrawLine(points[i], points[i + 1], points[i + 2], points[i + 3]);
    }
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void FillOval(double x, double y, double w, double h) = 0;
    // A run of filled ovals in the fore colour, in order, as x, y, w, h of each
    // oval one after another: the same shapes as FillOval on each; where ovals
    // overlap, antialiased edges may differ. A surface may cover the run as one
    // shape, so that overlapping edges do not darken each other.
    virtual void FillOvals(const std::vector<double>& boxes) {
        for (size_t i = 0; i + 3 < boxes.size(); i += 4) FillOval(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
    }
    virtual void DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    virtual void FillRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    // Vertices as x1, y1, x2, y2, ... from index 1 on; index 0 is not used.
    virtual void FillPolygon(const std::vector<double>& points) = 0;
    virtual void DrawString(const std::string& text, double x, double y, double wrapWidth = 0) = 0;
    // Width in pixels of a one-line text in the current font and size.
    virtual double StringWidth(const std::string& text) const = 0;
    // How far the current font reaches below the baseline, in pixels; its
    // descenders' ink stays within it.
    virtual double TextDescent() const = 0;
    // How far capitals and digits reach above the baseline in the current font,
    // in pixels.
    virtual double TextCapHeight() const = 0;
    // A picture delivered with the program, by file name, scaled into the rectangle.
    virtual void DrawPicture(const std::string& name, double x, double y, double w, double h) = 0;
    virtual void DrawTextShape(const TextShape& shape, double x, double y) = 0;
    virtual void DrawArcShape(const ArcShape& shape, double x, double y) = 0;
};

}  // namespace ostrevan
