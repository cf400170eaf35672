// A drawing surface that records every operation with its numbers, colour and
// text, so tests check a diagram against numbers instead of pixels.
#pragma once

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace ostrevan::testing {

// True when the text holds "nan" or "inf" in any case as a word of its own
// ("NaN", "-INF", "nan km"), as the number conversions write values that are
// not finite; "Rainforest" or "Information" do not count.
inline bool ReadsNotANumber(const std::string& text) {
    auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word = text.substr(i, 3);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word != "nan" && word != "inf") continue;
        const bool startsWord = i == 0 || !isLetter(text[i - 1]);
        const bool endsWord = i + 3 == text.size() || !isLetter(text[i + 3]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

struct DrawOp {
    std::string op;             // "DrawLine", "FillRect", "DrawString", ...
    std::vector<double> nums;   // coordinates and sizes, in call order
    std::string text;           // text of DrawString / DrawTextShape, picture name
    Color color;                // fore colour (shape fill colour for shapes)
    int pen = 0;
    std::string font;
    double textSize = 0;
    bool bold = false;
    bool italic = false;
};

class RecordingGraphics : public Graphics {
public:
    RecordingGraphics(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2) override { add("DrawLine", {x1, y1, x2, y2}); }
    void DrawRect(double x, double y, double w, double h) override { add("DrawRect", {x, y, w, h}); }
    void FillRect(double x, double y, double w, double h) override { add("FillRect", {x, y, w, h}); }
    void DrawOval(double x, double y, double w, double h) override { add("DrawOval", {x, y, w, h}); }
    void FillOval(double x, double y, double w, double h) override { add("FillOval", {x, y, w, h}); }
    void DrawRoundRect(double x, double y, double w, double h, double aw, double ah) override {
        add("DrawRoundRect", {x, y, w, h, aw, ah});
    }
    void FillRoundRect(double x, double y, double w, double h, double aw, double ah) override {
        add("FillRoundRect", {x, y, w, h, aw, ah});
    }
    void FillPolygon(const std::vector<double>& points) override { add("FillPolygon", points); }
    void DrawString(const std::string& text, double x, double y, double wrapWidth) override {
        add("DrawString", {x, y, wrapWidth}, text);
    }
    double StringWidth(const std::string& text) const override {
        if (widthOf) return widthOf(text, TextSize, Bold);
        return static_cast<double>(text.size()) * TextSize * 0.5;
    }
    double TextDescent() const override {
        if (descentOf) return descentOf(TextSize, Bold);
        return TextSize * 0.25;
    }
    double TextCapHeight() const override {
        if (capHeightOf) return capHeightOf(TextSize, Bold);
        return TextSize * 0.7;
    }
    void DrawPicture(const std::string& name, double x, double y, double w, double h) override {
        add("DrawPicture", {x, y, w, h}, name);
    }
    void DrawTextShape(const TextShape& s, double x, double y) override {
        DrawOp o = make("DrawTextShape", {x, y, s.Rotation}, s.Text);
        o.color = s.FillColor;
        o.font = s.TextFont;
        o.textSize = s.TextSize;
        o.bold = s.Bold;
        ops.push_back(o);
    }
    void DrawArcShape(const ArcShape& s, double x, double y) override {
        DrawOp o = make("DrawArcShape",
                        {x, y, s.StartAngle, s.ArcAngle, s.Width, s.Height, s.BorderWidth, s.BorderOpacity,
                         s.FillOpacity});
        o.color = s.FillColor;
        ops.push_back(o);
    }

    // Every op with the given name, in drawing order.
    std::vector<DrawOp> All(const std::string& op) const {
        std::vector<DrawOp> out;
        for (const auto& o : ops)
            if (o.op == op) out.push_back(o);
        return out;
    }
    // Texts drawn with DrawString, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& o : ops)
            if (o.op == "DrawString" || o.op == "DrawTextShape") out.push_back(o.text);
        return out;
    }
    // True when every number is finite and no text reads like nan or inf.
    bool AllFinite() const {
        for (const auto& o : ops) {
            for (double v : o.nums)
                if (!std::isfinite(v)) return false;
            if (ReadsNotANumber(o.text)) return false;
        }
        return true;
    }

    std::vector<DrawOp> ops;
    // Optional text-width model; by default half the text size per byte.
    std::function<double(const std::string&, double size, bool bold)> widthOf;
    // Optional descent model; by default a quarter of the text size.
    std::function<double(double size, bool bold)> descentOf;
    // Optional cap-height model; by default seven tenths of the text size.
    std::function<double(double size, bool bold)> capHeightOf;

private:
    DrawOp make(const std::string& op, std::vector<double> nums, const std::string& text = {}) const {
        DrawOp o;
        o.op = op;
        o.nums = std::move(nums);
        o.text = text;
        o.color = ForeColor;
        o.pen = PenWidth;
        o.font = TextFont;
        o.textSize = TextSize;
        o.bold = Bold;
        o.italic = Italic;
        return o;
    }
    void add(const std::string& op, std::vector<double> nums, const std::string& text = {}) {
        ops.push_back(make(op, std::move(nums), text));
    }

    int width_;
    int height_;
};

inline bool operator==(const DrawOp& a, const DrawOp& b) {
    return a.op == b.op && a.nums == b.nums && a.text == b.text && a.color == b.color && a.pen == b.pen &&
           a.font == b.font && a.textSize == b.textSize && a.bold == b.bold && a.italic == b.italic;
}

// One op as a line of a failure message, its numbers in full.
inline std::string Describe(const DrawOp& o) {
    std::ostringstream s;
    s.precision(std::numeric_limits<double>::max_digits10);
    s << o.op << "(";
    for (size_t i = 0; i < o.nums.size(); ++i) s << (i ? ", " : "") << o.nums[i];
    s << ")";
    if (!o.text.empty()) s << " \"" << o.text << "\"";
    s << " colour " << o.color.r << "," << o.color.g << "," << o.color.b << " pen " << o.pen << " font " << o.font
      << " " << o.textSize << (o.bold ? " bold" : "") << (o.italic ? " italic" : "");
    return s.str();
}

// Where two drawings part, "" when they are the same: the same ops in the same
// order, each with the same numbers, text, colour, pen and font. The ops whose
// index `skip` names are left out of the comparison, not out of the count. With
// `Compared::Prefix`, `a` may go on after all of `b`'s ops: only its start must match.
enum class Compared { Whole, Prefix };

inline std::string DrawingDifference(const RecordingGraphics& a, const RecordingGraphics& b,
                                     const std::function<bool(size_t)>& skip = nullptr,
                                     Compared compared = Compared::Whole) {
    const bool sizesPart =
        compared == Compared::Whole ? a.ops.size() != b.ops.size() : a.ops.size() < b.ops.size();
    if (sizesPart) return std::to_string(a.ops.size()) + " ops against " + std::to_string(b.ops.size());
    for (size_t i = 0; i < b.ops.size(); ++i)
        if (!(skip && skip(i)) && !(a.ops[i] == b.ops[i]))
            return "op " + std::to_string(i) + ": " + Describe(a.ops[i]) + "\n  against " + Describe(b.ops[i]);
    return "";
}

}  // namespace ostrevan::testing
