// Text as the program really draws it: widths in the installed fonts, as the
// canvases and the exported pictures measure them, and the words of a text.
// For test binaries that link the platform's Qt layer.
#pragma once

#include <QImage>
#include <QPainter>

#include <sstream>
#include <string>
#include <vector>

#include "platform/qt_graphics.h"
#include "platform/text_fit.h"

namespace ostrevan::testing {

// A width model for RecordingGraphics::widthOf (hand it over with std::ref).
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

private:
    QImage image_{8, 8, QImage::Format_ARGB32_Premultiplied};
    QPainter painter_{&image_};
    QtGraphics surface_{painter_, 8, 8};
};

// The blank-separated words of a text, in order.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace ostrevan::testing
