// The constant texts of the six guidance panels: each page's Challenges popup
// items, the pieces of its introduction and its challenge questions, and the
// Vertical Atmosphere page's variable definitions.
//
// No text holds a line break of its own; the builders place every break.
#pragma once

#include <string>
#include <vector>

namespace ostrevan::panel {

// The six simulation pages, by their letter.
enum class Page { A, B, C, D, E, F };
inline constexpr Page kPages[] = {Page::A, Page::B, Page::C, Page::D, Page::E, Page::F};

// The line break of composed texts: a carriage return alone.
inline constexpr char kCR = '\r';

// The same on every page.
const std::string& AnswersLine();

// The Challenges popup's items: "Challenges", then one caption per question.
const std::vector<std::string>& PopupItems(Page page);
// The page's questions; question k (popup item k) is element k - 1.
const std::vector<std::string>& Questions(Page page);

// ---- Vertical Atmosphere (A) ----
const std::string& FirstParagraphA();
// Definition entries 0..6 by the selected index of a variable popup, each stored
// with two CR; entry 6 ("None") is empty. Any other index: the empty text.
const std::string& DefinitionA(int index);
inline constexpr int kDefinitionCountA = 7;

// ---- Ideal Gas Law (B) ----
const std::string& FirstParagraphB();
const std::string& GasLawLineB();
const std::vector<std::string>& LegendLinesB();

// ---- Cloud Basics (C) ----
const std::string& FirstParagraphC();
const std::string& SecondParagraphC();

// ---- Buoyancy (D) ----
const std::string& FirstParagraphD();
const std::string& SecondParagraphD();

// ---- Mountains (E) ----
const std::string& FirstParagraphE();
const std::string& PrecipitationNoteE();

// ---- Convergence (F) ----
const std::string& FirstParagraphF();
const std::string& SecondParagraphF();

}  // namespace ostrevan::panel
