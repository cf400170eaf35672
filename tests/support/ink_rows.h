// Where a text leaves ink: the rows in which a picture with it differs from the
// same picture without it.
#pragma once

#include <QImage>
#include <utility>

namespace ostrevan::testing {

// The first and last differing rows; {-1, -1} when the pictures agree.
inline std::pair<int, int> InkRows(const QImage& with, const QImage& without) {
    const QImage a = with.convertToFormat(QImage::Format_RGB32), b = without.convertToFormat(QImage::Format_RGB32);
    int top = -1, bottom = -1;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

}  // namespace ostrevan::testing
