// Composing the panels' texts from the popup selections, and the apply step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guidance/panel_builders.h"

namespace ostrevan::panel {
namespace {

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? separator : "") + parts[i];
    return s;
}

std::vector<std::string> Split(const std::string& s, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = s.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

std::string WithoutBreak(const std::string& definition) {
    return definition.substr(0, definition.size() - 2);
}

// The page's builder at the design selections of page A's variable popups.
std::string Build(Page page, int challenge) {
    switch (page) {
        case Page::A: return InfoTextA(challenge, 0, 1);
        case Page::B: return InfoTextB(challenge);
        case Page::C: return InfoTextC(challenge);
        case Page::D: return InfoTextD(challenge);
        case Page::E: return InfoTextE(challenge);
        case Page::F: return InfoTextF(challenge);
    }
    return "?";
}

// The paragraphs of each introduction in their order; page B's last paragraph
// is its legend, one line per CR.
std::vector<std::string> IntroductionParagraphs(Page page) {
    switch (page) {
        case Page::A:
            // each definition is stored with its two CR, so the text ends with an empty paragraph
            return {FirstParagraphA(), AnswersLine(), WithoutBreak(DefinitionA(0)),
                    WithoutBreak(DefinitionA(1)), ""};
        case Page::B: return {FirstParagraphB(), AnswersLine(), GasLawLineB(), Join(LegendLinesB(), "\r")};
        case Page::C: return {FirstParagraphC(), SecondParagraphC(), AnswersLine()};
        case Page::D: return {FirstParagraphD(), SecondParagraphD(), AnswersLine()};
        case Page::E: return {FirstParagraphE(), AnswersLine(), PrecipitationNoteE()};
        case Page::F: return {FirstParagraphF(), SecondParagraphF(), AnswersLine()};
    }
    return {};
}

TEST(PanelBuildersTest, EachSelectionShowsItsIntroductionQuestionOrNothing) {
    for (Page page : kPages) {
        const int n = static_cast<int>(Questions(page).size());
        SCOPED_TRACE(::testing::Message() << "page " << static_cast<int>(page) << " of " << n);
        EXPECT_EQ(Split(Build(page, 0), "\r\r"), IntroductionParagraphs(page));
        // A question stands alone, with no separator before or after it.
        EXPECT_EQ(Build(page, 1), Questions(page).front());
        EXPECT_EQ(Build(page, n), Questions(page).back());
        for (int k = 1; k <= n; ++k) EXPECT_EQ(Build(page, k), Questions(page)[k - 1]) << k;
        // Outside the popup's items: nothing, not the neighbour's text.
        EXPECT_EQ(Build(page, n + 1), "");
        EXPECT_EQ(Build(page, -1), "");
        // Two builds in a row give the same text.
        EXPECT_EQ(Build(page, 0), Build(page, 0));
    }
}

TEST(PanelBuildersTest, IntroductionsHoldTheAnswersLineOnceAndEndWithoutABreakButOnPageA) {
    const struct {
        Page page;
        size_t answersParagraph;
    } cases[] = {{Page::A, 1}, {Page::B, 1}, {Page::C, 2}, {Page::D, 2}, {Page::E, 1}, {Page::F, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        const std::string text = Build(c.page, 0);
        const std::vector<std::string> paragraphs = Split(text, "\r\r");
        ASSERT_GT(paragraphs.size(), c.answersParagraph);
        EXPECT_EQ(paragraphs[c.answersParagraph], AnswersLine());
        EXPECT_EQ(text.find(AnswersLine()), text.rfind(AnswersLine()));
        EXPECT_EQ(text.find("\r\r\r"), std::string::npos);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const bool endsWithBreak = text.back() == '\r';
        EXPECT_EQ(endsWithBreak, c.page == Page::A);
    }
}

TEST(PanelBuildersTest, PageBEndsWithItsLegendLinesOnePerLine) {
    const std::string text = InfoTextB(0);
    const std::string legend = Join(LegendLinesB(), "\r");
    ASSERT_GE(text.size(), legend.size());
    EXPECT_EQ(text.substr(text.size() - legend.size()), legend);
    EXPECT_EQ(text.substr(text.size() - 15), "T = temperature");
    EXPECT_NE(text.find(GasLawLineB() + "\r\rP = air pressure\rV = parcel volume\r"), std::string::npos);
}

TEST(PanelBuildersTest, PageAShowsTheDefinitionsOfThePlottedVariables) {
    const std::string head = FirstParagraphA() + "\r\r" + AnswersLine() + "\r\r";
    const struct {
        int challenge, variable1, variable2;
        std::string expected;
    } cases[] = {
        // the design selections: temperature, then dew point
        {0, 0, 1, head + DefinitionA(0) + DefinitionA(1)},
        // the order follows the popups, not the table
        {0, 5, 2, head + DefinitionA(5) + DefinitionA(2)},
        // "None": variable 1 alone, still ending with two CR
        {0, 3, 6, head + DefinitionA(3)},
        // both popups on one variable: defined once
        {0, 4, 4, head + DefinitionA(4)},
        // no selection in a popup adds nothing
        {0, -1, 2, head + DefinitionA(2)},
        // a question: no definitions whatever the variables
        {4, 0, 1, Questions(Page::A)[3]},
        {10, 3, 6, Questions(Page::A)[9]},
        {11, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.challenge << " " << c.variable1 << " " << c.variable2);
        EXPECT_EQ(InfoTextA(c.challenge, c.variable1, c.variable2), c.expected);
    }
    const std::string none = InfoTextA(0, 0, 6);
    EXPECT_EQ(none.substr(none.size() - 2), "\r\r");
    EXPECT_NE(none.substr(none.size() - 3, 1), "\r");
}

// Records the calls a styled text area receives.
struct RecordingArea {
    std::vector<std::string> calls;
    void SetText(const std::string& text) { calls.push_back("text " + text); }
    void SetTextSize(int start, int length, double size) {
        calls.push_back("size " + Range(start, length) + " " + std::to_string(static_cast<int>(size)));
    }
    void SetTextColor(int start, int length, const Color& c) {
        calls.push_back("color " + Range(start, length) + " " + std::to_string(c.r) + "," +
                        std::to_string(c.g) + "," + std::to_string(c.b));
    }
    void SetTextFont(int start, int length, const std::string& font) {
        calls.push_back("font " + Range(start, length) + " " + font);
    }
    void SetBold(int start, int length, bool bold) {
        calls.push_back("bold " + Range(start, length) + " " + (bold ? "on" : "off"));
    }
    static std::string Range(int start, int length) {
        return std::to_string(start) + "+" + std::to_string(length);
    }
};

TEST(PanelBuildersTest, ApplyReplacesTheTextThenStylesItAllInCharacters) {
    const struct {
        std::string text;
        std::string range;
    } cases[] = {
        {"30ºC and \u201Cquoted\u201D\r\r", "0+19"},  // fewer characters than bytes
        {"", "0+0"},                                     // an empty panel styles an empty range
    };
    for (const auto& c : cases) {
        RecordingArea area;
        ApplyPanelText(area, c.text);
        EXPECT_EQ(area.calls, (std::vector<std::string>{"text " + c.text, "size " + c.range + " 18",
                                                        "color " + c.range + " 100,100,100",
                                                        "font " + c.range + " Helvetica",
                                                        "bold " + c.range + " off"}));
    }
}

// An area that takes the text and its style in one call gets them so, styled
// exactly as the separate calls above style it.
TEST(PanelBuildersTest, ApplyGivesAnAreaThatTakesThemTogetherTextAndStyleInOneCall) {
    struct OneCallArea : RecordingArea {
        void SetStyledText(const std::string& text, const TextRunStyle& s) {
            calls.push_back("styled " + text + " " + std::to_string(static_cast<int>(s.size)) + " " +
                            std::to_string(s.color.r) + "," + std::to_string(s.color.g) + "," +
                            std::to_string(s.color.b) + " " + s.font + " " + (s.bold ? "on" : "off"));
        }
    } area;
    ApplyPanelText(area, "30ºC\r");
    EXPECT_EQ(area.calls, (std::vector<std::string>{"styled 30ºC\r 18 100,100,100 Helvetica off"}));
}

}  // namespace
}  // namespace ostrevan::panel
