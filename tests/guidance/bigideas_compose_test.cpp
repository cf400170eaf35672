// The Riz Uzure text of a logo click, over pages and Challenges selections.
#include "guidance/bigideas_compose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/bigideas_texts.h"

namespace ostrevan::bigideas {
namespace {

const std::string kCR = "\r";

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The characters from code point `start` on, as UTF-8.
std::string FromCharacter(const std::string& text, int start) {
    size_t byte = 0;
    for (int n = 0; n < start && byte < text.size(); ++n)
        do ++byte; while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80);
    return text.substr(byte);
}

struct Click {
    int page;
    int selected;
    int answer;  // the answer that leads the text, 0 for none
};

// Item 0 shows the introduction, -1 is no selection; items past the last answer,
// and every selection on the Overview, add nothing.
const Click kClicks[] = {
    {0, -1, 0}, {0, 0, 0},  {0, 1, 0},   {0, 5, 0},
    {1, -1, 0}, {1, 0, 0},  {1, 1, 1},   {1, 9, 9},   {1, 10, 10}, {1, 11, 0},
    {2, 0, 0},  {2, 1, 1},  {2, 14, 14}, {2, 15, 0},
    {3, 0, 0},  {3, 7, 7},  {3, 10, 10}, {3, 11, 0},
    {4, 0, 0},  {4, 2, 2},  {4, 3, 3},   {4, 7, 7},   {4, 8, 0},
    {5, 0, 0},  {5, 2, 2},  {5, 4, 4},   {5, 5, 5},   {5, 6, 0},
    {6, -1, 0}, {6, 1, 1},  {6, 6, 6},   {6, 7, 0},   {6, 1000, 0},
};

TEST(ComposeRizUzure, AnswerHeadingAndKeyIdeasJoinedByTwoBreaks) {
    for (const Click& c : kClicks) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " item " << c.selected);
        const PageTexts& texts = RizUzureTexts(c.page);
        const RizUzureText r = ComposeRizUzure(c.page, c.selected, kCR);

        std::vector<std::string> expected;
        if (c.answer > 0) expected = texts.answers[c.answer - 1];
        expected.push_back(kHeading);
        for (const KeyIdea& k : texts.keyIdeas)
            expected.push_back(k.heading.empty() ? k.paragraph : k.heading + kCR + k.paragraph);
        EXPECT_EQ(Split(r.text, kCR + kCR), expected);

        ASSERT_FALSE(r.text.empty());
        EXPECT_NE(r.text.back(), '\r');
        EXPECT_EQ(r.text.find('\n'), std::string::npos);
        EXPECT_EQ(r.length, CharacterCount(r.text));
        EXPECT_EQ(FromCharacter(r.text, r.headingStart).rfind(std::string(kHeading) + kCR + kCR, 0), 0u);
        if (c.answer == 0)
            EXPECT_EQ(r.headingStart, 0);
        else
            EXPECT_EQ(r.text.rfind(kAnswerPrefix, 0), 0u);
    }
}

TEST(ComposeRizUzure, OverviewHeadingsStandOnTheirOwnLineAboveTheirParagraph) {
    const RizUzureText r = ComposeRizUzure(0, -1, kCR);
    const std::vector<std::string> lines = Split(r.text, kCR);
    for (const char* heading : {"Evolution of Earth's Atmosphere Over Time",
                                "Major Gases in Earth's Current Atmosphere", "Clouds", "Precipitation",
                                "Water Cycle"}) {
        size_t i = 0;
        while (i < lines.size() && lines[i] != heading) ++i;
        ASSERT_LT(i + 1, lines.size()) << heading;
        EXPECT_EQ(lines[i - 1], "") << heading;   // an empty line before the heading
        EXPECT_NE(lines[i + 1], "") << heading;   // its paragraph directly below
    }
}

TEST(ComposeRizUzure, CountsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount(""), 0);
    EXPECT_EQ(CharacterCount("20ºC"), 4);
    EXPECT_EQ(CharacterCount("a — ‘b’"), 7);
    // The heading after an answer holding "º" and "’" is found by characters.
    const RizUzureText r = ComposeRizUzure(3, 7, kCR);
    const std::string& answer = RizUzureTexts(3).answers[6][0];
    EXPECT_LT(r.headingStart, static_cast<int>(answer.size()));
    EXPECT_EQ(r.headingStart, CharacterCount(answer) + 2);
}

TEST(ComposeRizUzure, SharedCaptionsGiveEachPageItsOwnAnswer) {
    // "Latent Heat of Condensation": Ideal Gas Law 13, Cloud Basics 7, Buoyancy 5.
    const std::string b = ComposeRizUzure(2, 13, kCR).text;
    const std::string c = ComposeRizUzure(3, 7, kCR).text;
    const std::string d = ComposeRizUzure(4, 5, kCR).text;
    EXPECT_NE(b.substr(0, 60), c.substr(0, 60));
    EXPECT_NE(c.substr(0, 60), d.substr(0, 60));
    EXPECT_NE(b.substr(0, 60), d.substr(0, 60));
}

}  // namespace
}  // namespace ostrevan::bigideas
