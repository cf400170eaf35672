/*
 * Builds the Riz Uzure text in three parts: the chosen answer's paragraphs, the heading, then
 * every key idea. It records where the heading starts and the total length, both counted in
 * characters.
 */
#include "guidance/bigideas_compose.h"

#include "guidance/bigideas_texts.h"

namespace ostrevan::bigideas {

RizUzureText ComposeRizUzure(int page, int selectedIndex, const std::string& cr) {
    const PageTexts& texts = RizUzureTexts(page);
    const std::string paragraphBreak = cr + cr;
    std::string text;
    if (page != kOverview && selectedIndex >= 1 && selectedIndex <= static_cast<int>(texts.answers.size())) {
        const Answer& answer = texts.answers[selectedIndex - 1];
        for (const std::string& paragraph : answer) text += paragraph + paragraphBreak;
    }
    RizUzureText result;
    // Counted in code points, not bytes: an answer holding "60ºN" adds four characters but five
    // UTF-8 bytes.
    result.headingStart = CharacterCount(text);
    text += kHeading;
    for (const KeyIdea& idea : texts.keyIdeas) {
        // The break comes before each idea, so the text ends with a paragraph, never with a break.
        text += paragraphBreak;
        if (!idea.heading.empty()) text += idea.heading + cr;
        text += idea.paragraph;
    }
    result.length = CharacterCount(text);
    result.text = std::move(text);
    return result;
}

}  // namespace ostrevan::bigideas
