#include "platform/text_fit.h"

#include "platform/graphics.h"

namespace ostrevan {

double VisibleWidth(const std::string& text, const MeasureText& measure) {
    const size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) return 0;
    return measure(end + 1 == text.size() ? text : text.substr(0, end + 1));
}

std::vector<std::string> WrapText(const std::string& text, double width, const MeasureText& measure) {
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return {text};
    const size_t visibleEnd = last + 1;
    const double whole = measure(visibleEnd == text.size() ? text : text.substr(0, visibleEnd));
    if (!(whole > width)) return {text};

    // Where a line may end: at the first blank after a word (leading blanks are
    // indent) unless the word is a number, which keeps its unit; or at the end.
    auto isNumber = [&text](size_t from, size_t to) {
        bool digit = false;
        for (size_t k = from; k < to; ++k) {
            if (text[k] >= '0' && text[k] <= '9')
                digit = true;
            else if (text[k] != '.' && text[k] != '+' && text[k] != '-')
                return false;
        }
        return digit;
    };
    std::vector<size_t> ends;
    size_t word = 0;  // where the current word starts
    for (size_t i = 1; i < visibleEnd; ++i) {
        if (text[i] != ' ') {
            if (text[i - 1] == ' ') word = i;
        } else if (text[i - 1] != ' ' && !isNumber(word, i)) {
            ends.push_back(i);
        }
    }
    ends.push_back(visibleEnd);

    // The first end tried is the one the text's mean width per byte puts nearest
    // the room; from there a few measurements find the last end that fits,
    // rather than one for every end of a long paragraph.
    const double perByte = whole / static_cast<double>(visibleEnd);
    std::vector<std::string> lines;
    size_t start = 0;
    size_t first = 0;  // the first end after `start`
    for (;;) {
        auto fits = [&](size_t j) { return measure(text.substr(start, ends[j] - start)) <= width; };
        size_t j = first;
        while (j + 1 < ends.size() && static_cast<double>(ends[j + 1] - start) * perByte <= width) ++j;
        if (fits(j)) {
            while (j + 1 < ends.size() && fits(j + 1)) ++j;
        } else {
            // Back to an end that fits; a first word too wide stands alone rather than lose letters.
            while (j > first)
                if (fits(--j)) break;
        }
        if (j + 1 == ends.size()) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, ends[j] - start));
        start = text.find_first_not_of(' ', ends[j]);
        first = j + 1;
    }
}

MeasureText MeasureOn(const Graphics& g) {
    return [&g](const std::string& text) { return g.StringWidth(text); };
}

double TextRightLimit(const Graphics& g) { return g.Width() - kRightEdgeMargin; }

double FitToSurface(const Graphics& g, const std::string& text, double x) {
    return FitLeft(x, VisibleWidth(text, MeasureOn(g)), TextRightLimit(g));
}

double TextBottomLimit(const Graphics& g) { return g.Height() - kBottomEdgeMargin; }

double FitAboveBottom(const Graphics& g, double y) { return FitAbove(y, g.TextDescent(), TextBottomLimit(g)); }

}  // namespace ostrevan
