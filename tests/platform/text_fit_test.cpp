// Fitting one-line texts to the width a surface leaves them, with a measure of
// one pixel per character so that every case can be counted by eye.
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/real_text.h"
#include "support/recording_graphics.h"

namespace ostrevan {
namespace {

using Lines = std::vector<std::string>;
using ostrevan::testing::Words;

// Measures a text by its byte count, not its code points, so a two-byte UTF-8 character such as º
// counts 2 and the table below can be checked by counting bytes.
double OnePerCharacter(const std::string& text) { return static_cast<double>(text.size()); }

// Each case is traced by its description. For "aa bb cc dd" in 8, "aa bb cc" is exactly 8, and
// adding " dd" would make 11, so the break falls after "cc" rather than at the first blank.
TEST(WrapText, BreaksAtTheLastBlankThatFits) {
    const struct {
        const char* what;
        const char* text;
        double width;
        Lines lines;
    } cases[] = {
        {"a line that fits", "short line", 20, {"short line"}},
        {"exactly as wide as the room", "short line", 10, {"short line"}},
        {"one break", "the quick brown fox", 10, {"the quick", "brown fox"}},
        {"the last blank that fits, not the first", "aa bb cc dd", 8, {"aa bb cc", "dd"}},
        {"several breaks", "one two three four five six", 9, {"one two", "three", "four five", "six"}},
        {"a word wider than the room keeps its own line", "a extraordinary word", 6,
         {"a", "extraordinary", "word"}},
        {"the first word too wide", "extraordinary word here", 9, {"extraordinary", "word here"}},
        {"one word alone, too wide", "extraordinary", 5, {"extraordinary"}},
        {"several blanks at a break are dropped", "surface.  If night time", 10, {"surface.", "If night", "time"}},
        {"several blanks inside a line stay", "ab  cd efgh", 6, {"ab  cd", "efgh"}},
        {"leading blanks are indent, kept and never a break", "   Altitude Cloud Forms", 12,
         {"   Altitude", "Cloud Forms"}},
        {"only indent before a word too wide", "      word", 3, {"      word"}},
        {"trailing blanks take no room", "ground stops ", 12, {"ground stops "}},
        {"trailing blanks stay with the last line", "ab cd   ", 3, {"ab", "cd   "}},
        {"empty text", "", 5, {""}},
        {"a degree sign counts as the bytes it takes", "below -40ºC now", 10, {"below", "-40ºC now"}},
        {"a number keeps its unit", "air at 2.50 km", 10, {"air at", "2.50 km"}},
        {"a signed number too", "it is +.56 m/s^2", 12, {"it is", "+.56 m/s^2"}},
        {"a number that ends the text breaks as any word", "at 12.35", 5, {"at", "12.35"}},
        {"a word with a number in it is a word", "below -40ºC now", 12, {"below -40ºC", "now"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrapText(c.text, c.width, OnePerCharacter), c.lines);
    }
}

// Whatever the room, no letter is lost, the words keep their order, and every
// line fits unless it is one word that cannot.
TEST(WrapText, KeepsEveryWordInOrderAtAnyWidth) {
    const std::string text = " Due to temperatures > -40ºC throughout cloud,  cloud consists of droplets. ";
    // Width 0 leaves no room even for one word, so every word must stand alone. The widest rooms
    // go past the whole text, so the sweep runs from all breaks to none.
    for (int width = 0; width <= 90; ++width) {
        SCOPED_TRACE(width);
        const Lines lines = WrapText(text, width, OnePerCharacter);
        std::vector<std::string> words;
        for (const std::string& line : lines) {
            // A wrap must never give an empty or blank-only line, even from the leading, trailing
            // and doubled blanks in the text.
            ASSERT_FALSE(line.empty());
            const std::vector<std::string> inLine = Words(line);
            ASSERT_FALSE(inLine.empty());
            if (inLine.size() > 1) {
                // Only lines of two or more words must fit. The check uses VisibleWidth rather
                // than the raw measure because the last line may keep trailing blanks, which take
                // no room.
                EXPECT_LE(VisibleWidth(line, OnePerCharacter), width) << line;
            }
            words.insert(words.end(), inLine.begin(), inLine.end());
        }
        // Joining every line's words must give back the text's words, so no word was split,
        // dropped or reordered.
        EXPECT_EQ(words, Words(text));
    }
}

// Under a measure far from one width per character, every line but the last
// still ends where the next word would no longer fit.
TEST(WrapText, FillsEveryLineButTheLastUnderAnUnevenMeasure) {
    // An M is 5 wide, an i is 0.5 and anything else (the blank) is 2. For example, "iii MM"
    // measures 1.5 + 2 + 10 = 13.5.
    const MeasureText uneven = [](const std::string& t) {
        double w = 0;
        for (char ch : t) w += ch == 'M' ? 5 : ch == 'i' ? 0.5 : 2;
        return w;
    };
    const std::string text = "iiii MMMM iii MM i MMMMM ii M iiiiiiii MMM MM iii iiiiii M";
    // The width steps by half a unit, matching the narrowest character, so every point where a fit
    // changes is reached.
    for (double width = 0; width <= 80; width += 0.5) {
        SCOPED_TRACE(width);
        const Lines lines = WrapText(text, width, uneven);
        std::vector<std::string> words;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> inLine = Words(lines[i]);
            ASSERT_FALSE(inLine.empty());
            if (inLine.size() > 1) {
                // The raw measure here counts blanks too; the text has no leading, trailing or
                // doubled blanks.
                EXPECT_LE(uneven(lines[i]), width) << lines[i];
            }
            if (i + 1 < lines.size()) {
                // The line plus one blank and the next line's first word must overflow. Otherwise
                // that word should have stayed on this line.
                EXPECT_GT(uneven(lines[i] + " " + Words(lines[i + 1]).front()), width) << lines[i];
            }
            words.insert(words.end(), inLine.begin(), inLine.end());
        }
        EXPECT_EQ(words, Words(text));
    }
}

TEST(WrapText, TakesTheMeasureItIsGiven) {
    // Wide capitals: "MMM MMM" is 12 wide, so it no longer fits in 10.
    const MeasureText wideM = [](const std::string& t) {
        double w = 0;
        for (char ch : t) w += ch == 'M' ? 2 : 1;
        return w;
    };
    // Under wideM, "iii iii" is only 7 wide.
    EXPECT_EQ(WrapText("iii iii", 10, wideM), (Lines{"iii iii"}));
    EXPECT_EQ(WrapText("MMM MMM", 10, wideM), (Lines{"MMM", "MMM"}));
}

// WidestDigit may only call the measure it is given. Ties go to the lowest digit: with 3 and 7
// both wide, '3' wins, and with all alike, '0' wins.
TEST(WidestDigit, FindsTheWidestDigitOrTheFirstOfEquals) {
    struct Case {
        const char* name;
        std::string wide;  // the digits that measure 2, the rest 1
        char expected;
    } const cases[] = {
        {"all alike", "", '0'}, {"one wide", "4", '4'}, {"last wide", "9", '9'}, {"two wide", "37", '3'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasureText measure = [&c](const std::string& t) {
            // Only a single-character string holding a listed digit measures 2.
            return t.size() == 1 && c.wide.find(t[0]) != std::string::npos ? 2.0 : 1.0;
        };
        EXPECT_EQ(WidestDigit(measure), c.expected);
    }
}

// A block spans 100 to 200 and starts at x = 50; texts stand 10 tall, 5 px clear.
TEST(RightLimitBeside, ShortOfTheBlockOnItsRowsAndGrowingSmoothlyAwayFromThem) {
    struct Case {
        const char* name;
        double top, bottom, limit;
    } const cases[] = {
        {"inside", 120, 130, 45},         {"across its top", 95, 105, 45},
        {"touching its top", 90, 100, 45}, {"3 above", 87, 97, 48},
        {"across its bottom", 195, 205, 45}, {"3 below", 203, 213, 48},
        {"far below", 300, 310, 145},
    };
    // While the text's rows meet the block, the limit is 50 − 5 = 45. Beyond the block it grows by
    // the vertical gap: 3 above gives 48, and 300 against the bottom at 200 gives 145.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RightLimitBeside(c.top, c.bottom, 50, 100, 200, 5), c.limit) << c.name;
}

// Arguments are the left edge, the width and the limit. At 160, 160 + 50 = 210 passes 200, so the
// text moves to 200 − 50 = 150; at 150 it ends exactly on the limit and stays.
TEST(FitLeft, MovesATextLeftOnlyAsFarAsItMustGo) {
    EXPECT_DOUBLE_EQ(FitLeft(100, 50, 200), 100);
    EXPECT_DOUBLE_EQ(FitLeft(150, 50, 200), 150);
    EXPECT_DOUBLE_EQ(FitLeft(160, 50, 200), 150);
}

// At 197, 197 + 5 passes 200, so the text rises to 195; 195 ends exactly at 200 and stays.
TEST(FitAbove, RaisesATextOnlyAsFarAsItMustGo) {
    EXPECT_DOUBLE_EQ(FitAbove(100, 5, 200), 100);
    EXPECT_DOUBLE_EQ(FitAbove(195, 5, 200), 195);
    EXPECT_DOUBLE_EQ(FitAbove(197, 5, 200), 195);
}

// At size 16 the descent is 4, so a baseline at 96 would reach 100, past 98, and it is raised to
// 94.
TEST(FitAboveBottom, KeepsTheDescendersClearOfTheBottomEdgeInTheSurfacesFont) {
    ostrevan::testing::RecordingGraphics g(300, 100);  // a descent of a quarter of the text size
    g.TextSize = 16;
    EXPECT_DOUBLE_EQ(TextBottomLimit(g), 98);
    EXPECT_DOUBLE_EQ(FitAboveBottom(g, 90), 90);  // ends at 94
    EXPECT_DOUBLE_EQ(FitAboveBottom(g, 94), 94);  // ends at 98
    EXPECT_DOUBLE_EQ(FitAboveBottom(g, 96), 94);
    g.TextSize = 24;
    // At size 24 the descent is 6, so the highest allowed baseline is 98 − 6 = 92.
    EXPECT_DOUBLE_EQ(FitAboveBottom(g, 94), 92);
}

// At size 10 a character is 5 wide, so "abcd" is 20 and from 280 would end at 300. It moves back
// to 290 − 20 = 270.
TEST(FitToSurface, KeepsTheMarginFromTheRightEdgeInTheSurfacesFont) {
    ostrevan::testing::RecordingGraphics g(300, 100);  // half the text size per character
    g.TextSize = 10;
    EXPECT_DOUBLE_EQ(TextRightLimit(g), 290);
    EXPECT_DOUBLE_EQ(FitToSurface(g, "abcd", 270), 270);  // ends at 290
    EXPECT_DOUBLE_EQ(FitToSurface(g, "abcd", 280), 270);
    EXPECT_DOUBLE_EQ(FitToSurface(g, "abcd      ", 270), 270);  // trailing blanks show nothing
    g.TextSize = 20;
    // At size 20 "abcd" is 40 wide, so the left edge becomes 290 − 40 = 250.
    EXPECT_DOUBLE_EQ(FitToSurface(g, "abcd", 270), 250);
}

}  // namespace
}  // namespace ostrevan
