// Composing a guidance panel's text from its popups, and putting it into a
// styled text area.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "guidance/character_count.h"
#include "guidance/panel_texts.h"
#include "platform/color.h"
#include "platform/text_run_style.h"

namespace ostrevan::panel {

// Question k of the page (popup item k); the empty text when it has none.
const std::string& Question(Page page, int k);

// The whole text of each page's panel for the Challenges popup's selected index:
// the introduction for 0, question k for item k, the empty text otherwise. Page A
// also takes the selected indices of its two variable popups (6 is "None").
std::string InfoTextA(int challenge, int variable1, int variable2);
std::string InfoTextB(int challenge);
std::string InfoTextC(int challenge);
std::string InfoTextD(int challenge);
std::string InfoTextE(int challenge);
std::string InfoTextF(int challenge);

inline constexpr double kTextSize = 18;
inline constexpr Color kTextColor = RGB(100, 100, 100);
inline const std::string kTextFont = "Helvetica";

template <class Area, class = void>
struct HasStyledText : std::false_type {};
template <class Area>
struct HasStyledText<Area, std::void_t<decltype(std::declval<Area&>().SetStyledText(std::string(), TextRunStyle()))>>
    : std::true_type {};

// Replaces the area's whole text and styles all of it as one plain run. Bold is
// cleared too: the area's text may have been typed or styled by the user. An
// area that takes the text and its style in one change of its document gets
// them so, since every change lays the text out again.
template <class StyledArea>
void ApplyPanelText(StyledArea& area, const std::string& text) {
    if constexpr (HasStyledText<StyledArea>::value) {
        area.SetStyledText(text, TextRunStyle{kTextSize, kTextColor, kTextFont, false});
    } else {
        area.SetText(text);
        const int length = CharacterCount(text);
        area.SetTextSize(0, length, kTextSize);
        area.SetTextColor(0, length, kTextColor);
        area.SetTextFont(0, length, kTextFont);
        area.SetBold(0, length, false);
    }
}

}  // namespace ostrevan::panel
