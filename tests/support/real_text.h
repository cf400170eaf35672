// Text as the program really draws it: widths in the installed fonts, as the
// canvases and the exported pictures measure them, and the words of a text.
// For test binaries that link the platform's Qt layer.
#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt_graphics.h"
#include "platform/text_fit.h"
#include "support/recording_graphics.h"

namespace ostrevan::testing {

// A width model for RecordingGraphics::widthOf (hand it over with std::ref), and
// the fonts' descents and cap heights.
class RealTextWidth {
public:
    double operator()(const std::string& text, double size, bool bold) {
        surface_.TextSize = size;
        surface_.Bold = bold;
        return surface_.StringWidth(text);
    }
    // The same at one text size, regular.
    MeasureText AtSize(double size) {
        return [this, size](const std::string& text) { return (*this)(text, size, false); };
    }
    // The font's descent at that size.
    double Descent(double size, bool bold) {
        surface_.TextSize = size;
        surface_.Bold = bold;
        return surface_.TextDescent();
    }
    // The font's cap height at that size.
    double CapHeight(double size, bool bold) {
        surface_.TextSize = size;
        surface_.Bold = bold;
        return surface_.TextCapHeight();
    }
    // Lets a recording surface measure widths and heights as the program does.
    void MeasureFor(RecordingGraphics& g) {
        g.widthOf = std::ref(*this);
        g.descentOf = [this](double size, bool bold) { return Descent(size, bold); };
        g.capHeightOf = [this](double size, bool bold) { return CapHeight(size, bold); };
    }

private:
    QImage image_{8, 8, QImage::Format_ARGB32_Premultiplied};
    QPainter painter_{&image_};
    QtGraphics surface_{painter_, 8, 8};
};

// Where a recorded text leaves ink: the tight box of its glyphs in its font,
// size, bold and italic, placed as QtGraphics draws it (a rotated text turned
// about its anchor, the box then the one around the turned box). An empty box for
// a text without ink or an op that is no text.
inline QRectF InkBox(const DrawOp& o) {
    const bool shape = o.op == "DrawTextShape";
    if ((!shape && o.op != "DrawString") || o.nums.size() < 2) return {};
    static QImage device(8, 8, QImage::Format_ARGB32_Premultiplied);
    // A shape is drawn upright in its own font, never italic.
    const QFontMetricsF metrics(ControlFont(o.font, o.textSize, o.bold, !shape && o.italic), &device);
    const QString text = ToQString(o.text);
    // Blanks leave no ink, yet Qt's tight box of a text that begins with them
    // starts at the text's origin, and one that ends with them reaches into
    // them: measure the letters alone, placed after the leading blanks.
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1] == u' ') --end;
    const QRectF ink = metrics.tightBoundingRect(text.mid(first, end - first))
                           .translated(metrics.horizontalAdvance(text.left(first)), 0);
    if (ink.isEmpty()) return {};
    QTransform place;
    place.translate(o.nums[0], o.nums[1]);
    if (!shape) return place.mapRect(ink);
    place.rotate(o.nums[2] * 180.0 / 3.14159265358979323846);
    return place.mapRect(ink.translated(-metrics.horizontalAdvance(text) / 2, 0));
}

// The blank-separated words of a text, in order.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace ostrevan::testing
