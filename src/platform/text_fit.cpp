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
    if (last == std::string::npos || !(VisibleWidth(text, measure) > width)) return {text};
    const size_t visibleEnd = last + 1;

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

    // Greedy: each line takes ends while the next still fits; a first word too
    // wide stands alone rather than lose letters.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t j = 0;; ++j) {
        while (j + 1 < ends.size() && measure(text.substr(start, ends[j + 1] - start)) <= width) ++j;
        if (j + 1 == ends.size()) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, ends[j] - start));
        start = text.find_first_not_of(' ', ends[j]);
    }
}

char WidestDigit(const MeasureText& measure) {
    char widest = '0';
    double width = measure("0");
    for (char c = '1'; c <= '9'; ++c) {
        const double w = measure(std::string(1, c));
        if (w > width) {
            widest = c;
            width = w;
        }
    }
    return widest;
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
