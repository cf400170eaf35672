// The text of one logo click: the chosen answer, the heading and the page's key
// ideas, joined with the window's line-break string. Pure; no Qt.
#pragma once

#include <string>

#include "guidance/character_count.h"

namespace ostrevan::bigideas {

// How the text area shows the composed text.
inline constexpr const char* kFont = "Helvetica";
inline constexpr int kTextSize = 20;
inline constexpr int kHeadingLength = 9;  // characters of "Riz Uzure"

struct RizUzureText {
    std::string text;      // UTF-8
    int length = 0;        // in characters (code points)
    int headingStart = 0;  // character position of the heading, which alone is bold
};

// Page 0 (Overview) to 6 (Convergence); selectedIndex is the page's Challenges
// popup index (-1: none): item k adds answer k, any other index none. The
// Overview shows no answer. cr breaks lines: one after a heading line, two
// between paragraphs; the text never ends with a line break.
RizUzureText ComposeRizUzure(int page, int selectedIndex, const std::string& cr);

}  // namespace ostrevan::bigideas
