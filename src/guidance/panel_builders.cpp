/*
 * Builds each guidance panel's text, either a page's introduction made of paragraphs joined by
 * breaks or the single question of the selected challenge. Build makes that choice for pages B to
 * F, each of which passes its introduction as a lambda without captures, which converts to the
 * function pointer Build takes. Page A is built separately because its introduction also depends
 * on two variable popups.
 */
#include "guidance/panel_builders.h"

namespace ostrevan::panel {

namespace {

const char kParagraphBreak[] = "\r\r";

// Selected index 0: the introduction; any other: the question of that item.
std::string Build(Page page, int challenge, std::string (*introduction)()) {
    if (challenge == 0) return introduction();
    return Question(page, challenge);
}

}  // namespace

const std::string& Question(Page page, int k) {
    static const std::string empty;
    const std::vector<std::string>& questions = Questions(page);
    // Item 0 of the popup is its Challenges title, so item k maps to questions[k - 1]: item 3
    // gives questions[2]. Zero, negative or too-large indices give the static empty string, whose
    // reference stays valid after return.
    if (k < 1 || k > static_cast<int>(questions.size())) return empty;
    return questions[static_cast<size_t>(k - 1)];
}

std::string InfoTextA(int challenge, int variable1, int variable2) {
    // A lambda passed to Build cannot see the variable indices, so A selects between the
    // introduction and a question itself.
    if (challenge != 0) return Question(Page::A, challenge);
    std::string s = FirstParagraphA() + kParagraphBreak + AnswersLine() + kParagraphBreak;
    // Each definition ends in its own paragraph break, so two join with no separator; index 6
    // ("None") adds the empty entry.
    s += DefinitionA(variable1);
    // The same variable twice is defined once.
    if (variable2 != variable1) s += DefinitionA(variable2);
    return s;
}

std::string InfoTextB(int challenge) {
    return Build(Page::B, challenge, [] {
        std::string s = FirstParagraphB() + kParagraphBreak + AnswersLine() + kParagraphBreak +
                        GasLawLineB() + kParagraphBreak;
        const std::vector<std::string>& legend = LegendLinesB();
        for (size_t i = 0; i < legend.size(); ++i) {
            // Legend lines are joined by single kCR, not paragraph breaks, so they stay one block
            // with nothing after the last.
            if (i > 0) s += kCR;
            s += legend[i];
        }
        return s;
    });
}

std::string InfoTextC(int challenge) {
    return Build(Page::C, challenge, [] {
        return FirstParagraphC() + kParagraphBreak + SecondParagraphC() + kParagraphBreak +
               AnswersLine();
    });
}

std::string InfoTextD(int challenge) {
    return Build(Page::D, challenge, [] {
        return FirstParagraphD() + kParagraphBreak + SecondParagraphD() + kParagraphBreak +
               AnswersLine();
    });
}

std::string InfoTextE(int challenge) {
    return Build(Page::E, challenge, [] {
        return FirstParagraphE() + kParagraphBreak + AnswersLine() + kParagraphBreak +
               PrecipitationNoteE();
    });
}

std::string InfoTextF(int challenge) {
    return Build(Page::F, challenge, [] {
        return FirstParagraphF() + kParagraphBreak + SecondParagraphF() + kParagraphBreak +
               AnswersLine();
    });
}

}  // namespace ostrevan::panel
