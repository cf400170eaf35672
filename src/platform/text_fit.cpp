#include "platform/text_fit.h"

#include "platform/graphics.h"

namespace ostrevan {

double VisibleWidth(const std::string& text, const MeasureText& measure) {
    const size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) return 0;
    return measure(end + 1 == text.size() ? text : text.substr(0, end + 1));
}

std::vector<std::string> WrapText(const std::string& text, double width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (VisibleWidth(rest, measure) > width) {
        // A break goes at the first blank after a word; leading blanks are indent.
        auto breaksAt = [&rest](size_t i) { return i > 0 && rest[i] == ' ' && rest[i - 1] != ' '; };
        size_t cut = std::string::npos;
        for (size_t i = rest.size(); i-- > 1;)
            if (breaksAt(i) && measure(rest.substr(0, i)) <= width) {
                cut = i;
                break;
            }
        if (cut == std::string::npos) {
            // Even the first word is too wide: it stands alone rather than lose letters.
            for (size_t i = 1; i < rest.size() && cut == std::string::npos; ++i)
                if (breaksAt(i)) cut = i;
            if (cut == std::string::npos) break;
        }
        lines.push_back(rest.substr(0, cut));
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
    return lines;
}

MeasureText MeasureOn(const Graphics& g) {
    return [&g](const std::string& text) { return g.StringWidth(text); };
}

double TextRightLimit(const Graphics& g) { return g.Width() - kRightEdgeMargin; }

double FitToSurface(const Graphics& g, const std::string& text, double x) {
    return FitLeft(x, VisibleWidth(text, MeasureOn(g)), TextRightLimit(g));
}

}  // namespace ostrevan
