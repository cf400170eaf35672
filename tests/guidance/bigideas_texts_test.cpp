// The Riz Uzure text tables: counts, the quoted texts, and what must never be
// in a paragraph.
#include "guidance/bigideas_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ostrevan::bigideas {
namespace {

// rfind with start position 0 can only match at index 0, so this is a prefix test that never scans
// the rest of the string; an empty prefix always matches.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Every paragraph of a page: key ideas, their headings and every answer paragraph.
std::vector<std::string> AllTexts(int page) {
    // Collects a page's texts as answer paragraphs in order, then each key idea's heading and
    // paragraph; empty headings are skipped so they do not fail the non-empty check further down.
    std::vector<std::string> all;
    const PageTexts& t = RizUzureTexts(page);
    for (const Answer& a : t.answers) all.insert(all.end(), a.begin(), a.end());
    for (const KeyIdea& k : t.keyIdeas) {
        if (!k.heading.empty()) all.push_back(k.heading);
        all.push_back(k.paragraph);
    }
    return all;
}

// One page's expected shape. multiParagraphAnswers is a flat list of pairs (answer number,
// paragraph count), and any answer not listed has exactly one paragraph.
struct PageShape {
    int page;
    int answers;
    int keyIdeas;
    std::vector<int> multiParagraphAnswers;  // answer k with its paragraph count
};

TEST(RizUzureTexts, EachPageHasItsAnswersAndKeyIdeas) {
    // Answer k belongs to Challenges item k; the Mountains page answers all five items.
    const PageShape shapes[] = {
        {0, 0, 6, {}},
        {1, 10, 11, {9, 3}},
        {2, 14, 6, {}},
        {3, 10, 4, {}},
        {4, 7, 3, {2, 3, 3, 3}},
        {5, 5, 2, {2, 2, 5, 2}},
        {6, 6, 6, {}},
    };
    for (const PageShape& s : shapes) {
        SCOPED_TRACE(s.page);
        const PageTexts& t = RizUzureTexts(s.page);
        // ASSERT rather than EXPECT, because the loop below indexes t.answers up to s.answers - 1
        // and would read past the end on a shorter table.
        ASSERT_EQ(static_cast<int>(t.answers.size()), s.answers);
        EXPECT_EQ(static_cast<int>(t.keyIdeas.size()), s.keyIdeas);
        // Indexed by the 1-based answer number, so slot 0 is unused and every slot starts at one
        // paragraph; for page 1 the pair {9, 3} sets paragraphs[9] = 3.
        std::vector<int> paragraphs(s.answers + 1, 1);
        for (size_t i = 0; i < s.multiParagraphAnswers.size(); i += 2)
            paragraphs[s.multiParagraphAnswers[i]] = s.multiParagraphAnswers[i + 1];
        for (int k = 1; k <= s.answers; ++k) {
            const Answer& a = t.answers[k - 1];
            ASSERT_EQ(static_cast<int>(a.size()), paragraphs[k]) << "answer " << k;
            // Only the first paragraph carries kAnswerPrefix; a later paragraph starting with
            // "Answer" would mean two answers were run together into one entry.
            EXPECT_TRUE(StartsWith(a[0], kAnswerPrefix)) << "answer " << k;
            for (size_t p = 1; p < a.size(); ++p)
                EXPECT_FALSE(StartsWith(a[p], "Answer")) << "answer " << k << " paragraph " << p;
        }
    }
}

TEST(RizUzureTexts, ParagraphsAreSingleLinesInTheProgramsStyle) {
    // Walks every page number from kOverview to kLastSimulationPage, so those constants must bound
    // a contiguous range of valid pages.
    for (int page = kOverview; page <= kLastSimulationPage; ++page) {
        for (const std::string& text : AllTexts(page)) {
            SCOPED_TRACE(text.substr(0, 40));
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos);  // breaks come from the joints only
            EXPECT_EQ(text.find("\u00B0"), std::string::npos);          // degrees are written with º
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            // Checks for British spellings and web-address fragments anywhere in the text, not
            // only at word boundaries.
            for (const char* banned : {"vapour", "colour", "http", "www.", ".com"})
                EXPECT_EQ(text.find(banned), std::string::npos) << banned;
        }
    }
}

TEST(RizUzureTexts, QuotedTextsStandCharacterForCharacter) {
    const PageTexts& overview = RizUzureTexts(kOverview);
    std::vector<std::string> headings;
    for (const KeyIdea& k : overview.keyIdeas) headings.push_back(k.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{"", "Evolution of Earth's Atmosphere Over Time",
                                                  "Major Gases in Earth's Current Atmosphere", "Clouds",
                                                  "Precipitation", "Water Cycle"}));
    // Only the Overview has heading lines.
    for (int page = kFirstSimulationPage; page <= kLastSimulationPage; ++page)
        for (const KeyIdea& k : RizUzureTexts(page).keyIdeas) EXPECT_TRUE(k.heading.empty()) << page;

    // keyIdeas[2] is the third key idea of page 1, compared in full, character for character.
    EXPECT_EQ(RizUzureTexts(1).keyIdeas[2].paragraph,
              "Pressure = weight / area = mass * g / area = kg * m/s^2 / m^2 = kg / (m * s^2)");
    // answers[8] is answer 9, because answer k is stored at index k - 1.
    EXPECT_TRUE(StartsWith(RizUzureTexts(2).answers[8][0], "Answer: Key:"));
    EXPECT_TRUE(StartsWith(RizUzureTexts(2).keyIdeas[3].paragraph, "Saturation and Condensation:"));
    EXPECT_TRUE(StartsWith(RizUzureTexts(4).keyIdeas[2].paragraph, "Neutral buoyancy:"));
    EXPECT_EQ(RizUzureTexts(5).keyIdeas[0].paragraph,
              "This scenario of rising air is due to orographic lifting.");
    EXPECT_STREQ(kHeading, "Riz Uzure");
    EXPECT_STREQ(kAnswerPrefix, "Answer: ");
}

TEST(RizUzureTexts, MountainsItemsFourAndFiveAnswerCloudBaseAndRainShadow) {
    // answers[3] and answers[4] are items four and five. The cloud base follows from 10 ºC / 8 ºC
    // per km = 1.25 km.
    const PageTexts& e = RizUzureTexts(5);
    // 10 ºC between temperature and dew point closes at 8 ºC/km.
    EXPECT_NE(e.answers[3][0].find("1.25 km"), std::string::npos);
    EXPECT_NE(e.answers[4][0].find("rain shadow even over a 1 km mountain"), std::string::npos);
}

TEST(RizUzureTexts, OnlyTheSevenLogoPagesHaveTexts) {
    // Valid pages run from 0 to 6, and RizUzureTexts throws std::out_of_range on either side of
    // that range.
    EXPECT_THROW(RizUzureTexts(-1), std::out_of_range);
    EXPECT_THROW(RizUzureTexts(7), std::out_of_range);
}

}  // namespace
}  // namespace ostrevan::bigideas
