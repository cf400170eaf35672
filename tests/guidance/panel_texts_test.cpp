// The guidance panels' text tables: what can go wrong in hand-kept text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/panel_builders.h"
#include "guidance/panel_texts.h"

namespace ostrevan::panel {
namespace {

// Indexes the letters by the page's integer value, so it relies on pages A to F being numbered 0
// to 5 in that order.
const char* Letter(Page page) {
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F"};
    return letters[static_cast<int>(page)];
}

// Every stored text with a name for the failure message; definitions without
// the two CR stored with them.
std::vector<std::pair<std::string, std::string>> AllTexts() {
    // Each text is paired with a label so that a failing check names it. The list covers the
    // shared answers line, every page's paragraphs, page B's legend lines, page A's definitions,
    // and every question and popup item of every page.
    std::vector<std::pair<std::string, std::string>> texts = {
        {"answers line", AnswersLine()},
        {"A first paragraph", FirstParagraphA()},
        {"B first paragraph", FirstParagraphB()},
        {"B gas-law line", GasLawLineB()},
        {"C first paragraph", FirstParagraphC()},
        {"C second paragraph", SecondParagraphC()},
        {"D first paragraph", FirstParagraphD()},
        {"D second paragraph", SecondParagraphD()},
        {"E first paragraph", FirstParagraphE()},
        {"E precipitation note", PrecipitationNoteE()},
        {"F first paragraph", FirstParagraphF()},
        {"F second paragraph", SecondParagraphF()},
    };
    for (const std::string& line : LegendLinesB()) texts.push_back({"B legend", line});
    // Definitions are stored ending in two CR, so the last two characters are cut off here.
    // Otherwise the line-break test would fail on every definition.
    for (int i = 0; i < 6; ++i) {
        const std::string& d = DefinitionA(i);
        texts.push_back({"A definition " + std::to_string(i), d.substr(0, d.size() - 2)});
    }
    for (Page page : kPages) {
        const std::vector<std::string>& q = Questions(page);
        for (size_t k = 0; k < q.size(); ++k)
            texts.push_back({std::string(Letter(page)) + " question " + std::to_string(k + 1), q[k]});
        for (const std::string& item : PopupItems(page))
            texts.push_back({std::string(Letter(page)) + " item", item});
    }
    return texts;
}

TEST(PanelTextsTest, QuotedTextsStandCharacterForCharacter) {
    EXPECT_EQ(AnswersLine(), "Answers to Challenges available by clicking the Quillmoss icon.");
    // CharacterCount counts characters, not bytes, and for these plain ASCII lines the two agree.
    EXPECT_EQ(CharacterCount(AnswersLine()), 63);
    EXPECT_EQ(GasLawLineB(), "Calculations are based on the Ideal Gas Law:  PV = nRT");
    EXPECT_EQ(CharacterCount(GasLawLineB()), 54);
    EXPECT_EQ(LegendLinesB(),
              (std::vector<std::string>{"P = air pressure", "V = parcel volume", "n = number of moles",
                                        "R = gas constant", "T = temperature"}));

    const std::string openings[] = {"Temperature:", "Dew Point Temperature:", "Relative Humidity:",
                                    "Mixing Ratio:", "Density:", "Pressure:"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string& d = DefinitionA(i);
        // rfind starting at position 0 can match only at the very start, so this checks that each
        // definition opens with its heading.
        EXPECT_EQ(d.rfind(openings[i], 0), 0u) << d;
        ASSERT_GE(d.size(), 2u);
        EXPECT_EQ(d.substr(d.size() - 2), "\r\r");
    }
    // "None" adds nothing, not even a line break; indices outside the table too.
    for (int none : {6, -1, 7}) EXPECT_EQ(DefinitionA(none), "") << none;

    // at(0) throws on an empty table, so that failure is reported by the test rather than reading
    // past the end.
    for (Page page : kPages) EXPECT_EQ(PopupItems(page).at(0), "Challenges") << Letter(page);
    // The density definition keeps the straight apostrophe; the questions use the curly one.
    EXPECT_NE(DefinitionA(4).find("atmosphere's"), std::string::npos);
}

TEST(PanelTextsTest, NoTextHoldsALineBreakOrTheWrongDegreeSign) {
    // Only entries listed in AllTexts are checked, so a text added to the tables is covered only
    // once it is also added there.
    for (const auto& [name, text] : AllTexts()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // Degrees use U+00BA throughout; a U+00B0 sign anywhere fails the test and prints the
        // whole text.
        EXPECT_EQ(text.find("\u00B0"), std::string::npos) << text;  // degrees take U+00BA
        EXPECT_EQ(text.find("http"), std::string::npos);
        // American spelling throughout.
        for (const char* british : {"vapour", "colour", "centre", "metre"})
            EXPECT_EQ(text.find(british), std::string::npos) << british;
    }
}

// Each case gives the popup's item count, including "Challenges" at item 0, and its last item.
// Questions must hold one entry fewer, one per item after "Challenges".
TEST(PanelTextsTest, EachPopupHasOneQuestionPerItem) {
    const struct {
        Page page;
        size_t items;
        std::string lastItem;
    } cases[] = {
        {Page::A, 11, "Average vs Daily"},
        {Page::B, 15, "Latent Heat of Evaporation"},
        {Page::C, 11, "Pressure, Height, and Condensation"},
        {Page::D, 8, "Lake Effect Snows"},
        {Page::E, 6, "Rain Shadow"},
        {Page::F, 7, "Deserts over Oceans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Letter(c.page));
        ASSERT_EQ(PopupItems(c.page).size(), c.items);
        EXPECT_EQ(PopupItems(c.page).back(), c.lastItem);
        // No item past "Challenges" shows an empty panel.
        EXPECT_EQ(Questions(c.page).size(), c.items - 1);
    }
}

// Every text keeps about the length it was written to, so that a truncated or
// doubled text shows.
TEST(PanelTextsTest, TextsKeepAboutTheirGuideLengths) {
    const struct {
        Page page;
        // The guide for question k is at index k - 1, and a guide of 0 skips that question.
        std::vector<int> guides;  // question k at k - 1; 0: no guide
    } questions[] = {
        {Page::A, {263, 394, 179, 272, 199, 324, 416, 468, 164, 154}},
        {Page::B, {79, 303, 136, 393, 398, 312, 274, 86, 74, 238, 58, 47, 267, 312}},
        {Page::C, {219, 123, 124, 167, 108, 59, 237, 80, 244, 199}},
        {Page::D, {82, 78, 167, 174, 136, 80, 178}},
        {Page::E, {78, 128, 278, 0, 190}},
        {Page::F, {105, 174, 72, 117, 63, 118}},
    };
    auto near = [](const std::string& text, int guide) {
        const int n = CharacterCount(text);
        // Accepts counts from three quarters of the guide minus 5 up to five quarters plus 5, in
        // integer arithmetic. For a guide of 80 that is 60 - 5 = 55 to 100 + 5 = 105, so a doubled
        // text of 160 fails.
        return n >= guide * 3 / 4 - 5 && n <= guide * 5 / 4 + 5;
    };
    for (const auto& c : questions) {
        // One guide per question is required, so adding or removing a question forces this list to
        // change with it.
        ASSERT_EQ(Questions(c.page).size(), c.guides.size()) << Letter(c.page);
        for (size_t k = 0; k < c.guides.size(); ++k) {
            if (c.guides[k] == 0) continue;
            EXPECT_TRUE(near(Questions(c.page)[k], c.guides[k]))
                << Letter(c.page) << " question " << k + 1 << ": "
                << CharacterCount(Questions(c.page)[k]) << " for " << c.guides[k];
        }
    }
    const struct {
        std::string name;
        std::string text;
        int guide;
    } pieces[] = {
        {"A first", FirstParagraphA(), 168},  {"B first", FirstParagraphB(), 131},
        {"C first", FirstParagraphC(), 98},   {"C second", SecondParagraphC(), 80},
        {"D first", FirstParagraphD(), 119},  {"D second", SecondParagraphD(), 215},
        {"E first", FirstParagraphE(), 167},  {"E note", PrecipitationNoteE(), 147},
        {"F first", FirstParagraphF(), 93},   {"F second", SecondParagraphF(), 151},
        {"Temperature", DefinitionA(0), 74},  {"Dew point", DefinitionA(1), 138},
        {"Humidity", DefinitionA(2), 127},    {"Mixing ratio", DefinitionA(3), 153},
        {"Density", DefinitionA(4), 54},      {"Pressure", DefinitionA(5), 80},
    };
    // Definitions are measured with their two stored CR, which add 2 characters against each
    // guide.
    for (const auto& p : pieces)
        EXPECT_TRUE(near(p.text, p.guide)) << p.name << ": " << CharacterCount(p.text) << " for " << p.guide;
}

TEST(PanelTextsTest, MountainsCloudBaseAndRainShadowItemsAskTheirOwnQuestions) {
    // Items 4 and 5 must each hold their own key phrases and must differ, so neither item can show
    // the other's text.
    const std::string& cloudBase = Question(Page::E, 4);
    const std::string& rainShadow = Question(Page::E, 5);
    // Item 4 names the setting the student makes, in the page's own units.
    for (const char* part : {"to 4 km", "25.0ºC", "15.0ºC", "“Altitude of Cloud Formation”",
                             "windward", "lee side", "cloud base"})
        EXPECT_NE(cloudBase.find(part), std::string::npos) << part;
    EXPECT_NE(rainShadow.find("lowest mountain height"), std::string::npos);
    EXPECT_NE(rainShadow.find("rain shadow"), std::string::npos);
    EXPECT_NE(cloudBase, rainShadow);
}

TEST(PanelTextsTest, CharacterCountCountsCodePoints) {
    const struct {
        std::string text;
        int count;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"20ºC", 4},
        {"\u201CTop\u201D", 5},
        {"\r\r", 2},
        {"\xF0\x9F\x8C\xA7x", 2},  // a character outside the basic plane
    };
    // The cases cover empty text, ASCII, the two-byte U+00BA, three-byte curly quotes, CR, and a
    // four-byte character, and each character counts as one.
    for (const auto& c : cases) EXPECT_EQ(CharacterCount(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace ostrevan::panel
