// The drawing surface over a QPainter: the canvases paint with it and the
// diagram export draws into a picture with it.
#pragma once

#include <QPainter>

#include "platform/graphics.h"

namespace ostrevan {

class QtGraphics : public Graphics {
public:
    // Draws on `painter`, whose device is width x height pixels.
    QtGraphics(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawPolyline(const std::vector<double>& points) override;
    void DrawRect(double x, double y, double w, double h) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void FillOvals(const std::vector<double>& boxes) override;
    void DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void FillRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void FillPolygon(const std::vector<double>& points) override;
    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0) override;
    double StringWidth(const std::string& text) const override;
    double TextDescent() const override;
    double TextCapHeight() const override;
    void DrawPicture(const std::string& name, double x, double y, double w, double h) override;
    void DrawTextShape(const TextShape& shape, double x, double y) override;
    void DrawArcShape(const ArcShape& shape, double x, double y) override;

private:
    void UseStroke();
    void UseFlatStroke();  // thick lines, whose round ends are stamped
    void UseFill();
    void UseFont();
    // One line of text at its baseline, from glyphs shaped once; false (nothing
    // drawn) for a text set right to left.
    bool DrawLabel(const std::string& text, double x, double y);
    int Dpi() const;
    // The advance of a label, measured once per font.
    double LabelWidth(const std::string& text, const std::string& family, double size, bool bold,
                      bool italic) const;

    QPainter& painter_;
    int width_;
    int height_;

    // What the painter was last set up for, so that runs of drawings in one
    // colour (the molecule lattice, dotted lines) do not rebuild pens and fonts.
    enum class Mode { None, Stroke, FlatStroke, Fill, Text };
    Mode mode_ = Mode::None;
    Color modeColor_;
    int modeWidth_ = 0;
    QPointF lineEnd_;  // end of the last thick line
    bool fontSet_ = false;
    std::string fontFamily_;
    double fontSize_ = 0;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    mutable int dpi_ = 0;  // asking a widget for it costs more than a kept label
};

}  // namespace ostrevan
