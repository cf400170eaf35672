// The texts of the Riz Uzure window: for the Overview page and each simulation
// page its answers (keyed by the page's Challenges item) and its key ideas.
// Constant tables; no Qt.
#pragma once

#include <string>
#include <vector>

namespace ostrevan::bigideas {

// The heading that comes between the answer and the key ideas.
inline constexpr const char* kHeading = "Riz Uzure";
// Every answer's first paragraph starts with it.
inline constexpr const char* kAnswerPrefix = "Answer: ";

// The pages that have a logo button, by their tab panel value.
inline constexpr int kOverview = 0;
inline constexpr int kFirstSimulationPage = 1;  // Vertical Atmosphere (A)
inline constexpr int kLastSimulationPage = 6;   // Convergence (F)

// One answer: its paragraphs, in order.
using Answer = std::vector<std::string>;

struct KeyIdea {
    std::string heading;    // empty: the paragraph has no heading line
    std::string paragraph;
};

struct PageTexts {
    std::vector<Answer> answers;  // answer k (the Challenges item k) at index k - 1
    std::vector<KeyIdea> keyIdeas;
};

// The texts of page 0 (Overview) to 6 (Convergence); std::out_of_range otherwise.
const PageTexts& RizUzureTexts(int page);

}  // namespace ostrevan::bigideas
