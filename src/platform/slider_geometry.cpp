#include "platform/slider_geometry.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

SliderParts SliderGeometry(int width, int height, int minimum, int maximum, int position) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    SliderParts p;
    // Arrows about half as wide as the bar is tall, never more than a quarter
    // of its width; the thumb a little narrower than an arrow.
    const int arrow = std::min(std::max(8, (height * 5 + 4) / 8), width / 4);
    p.decrease = {0, arrow};
    p.increase = {width - arrow, arrow};
    p.track = {arrow, std::max(width - 2 * arrow, 0)};
    const int thumb = std::min(std::max(6, height / 2), p.track.width);
    const int travel = p.track.width - thumb;
    int offset = 0;
    if (maximum > minimum && travel > 0) {
        const double f = (static_cast<double>(std::clamp(position, minimum, maximum)) - minimum) /
                         (static_cast<double>(maximum) - minimum);
        offset = static_cast<int>(std::lround(f * travel));
    }
    p.thumb = {p.track.left + offset, thumb};
    return p;
}

}  // namespace ostrevan
