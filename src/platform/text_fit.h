// Keeping one-line diagram texts inside the surface they are drawn on.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ostrevan {

class Graphics;

// How far a text stays clear of the surface's right edge, in pixels.
constexpr double kRightEdgeMargin = 10;
// How far a text's descenders stay clear of the surface's bottom edge, in pixels.
constexpr double kBottomEdgeMargin = 2;

// Width in pixels of a one-line text.
using MeasureText = std::function<double(const std::string&)>;

// Width of the text without its trailing blanks, which show nothing.
double VisibleWidth(const std::string& text, const MeasureText& measure);

// The text as lines no wider than `width`: broken at the last blank that fits,
// the blanks at a break dropped, so that only the last line can be short. A
// number keeps the word after it (its unit) on its line. A word wider than
// `width` keeps a line of its own, whole. A text that fits comes back
// unchanged, as one line.
std::vector<std::string> WrapText(const std::string& text, double width, const MeasureText& measure);

// The digit that is widest when measured alone; the first of them where several are.
char WidestDigit(const MeasureText& measure);

// The left end for a text starting at x: x itself, or as far left as needed to
// end at `right`.
inline double FitLeft(double x, double textWidth, double right) {
    return x + textWidth > right ? right - textWidth : x;
}

// The baseline for a text at y whose ink reaches `depth` below it: y itself, or
// as far up as needed to end at `bottom`.
inline double FitAbove(double y, double depth, double bottom) {
    return y + depth > bottom ? bottom - depth : y;
}

// The furthest right a text whose ink spans `top` to `bottom` may end beside a
// block of texts that starts at `left` and spans `blockTop` to `blockBottom`:
// `gap` short of the block where they share rows, and further right by as much
// as the text stands above or below the block, so that a text moving up or down
// past the block slides aside rather than jump.
inline double RightLimitBeside(double top, double bottom, double left, double blockTop, double blockBottom,
                               double gap) {
    return left - gap + std::max({0.0, top - blockBottom, blockTop - bottom});
}

// g's text width in its current font.
MeasureText MeasureOn(const Graphics& g);
// Where texts on g end at the latest: its right edge less the margin.
double TextRightLimit(const Graphics& g);
// The left end for a text starting at x on g, in g's current font.
double FitToSurface(const Graphics& g, const std::string& text, double x);
// Where texts' descenders end at the latest on g: its bottom edge less the margin.
double TextBottomLimit(const Graphics& g);
// The baseline for a text at y on g, in g's current font. Lines that stand
// together move by as much as their lowest one does.
double FitAboveBottom(const Graphics& g, double y);

}  // namespace ostrevan
