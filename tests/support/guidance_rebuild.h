// Checks that a page popup which changes the guidance text rebuilds it from the
// unchanged challenge choice, before the page's one repaint.
#pragma once

#include <QObject>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/text_area.h"

namespace ostrevan::testing {

// `infoText` builds the page's guidance text; `refreshes` counts its canvas's repaints.
inline void ExpectGuidanceRebuiltBeforeRepaint(TextArea* text, PopupMenu* challenges,
                                               const std::vector<int>& challengeItems, PopupMenu* popup,
                                               const std::vector<int>& popupItems, const char* popupName,
                                               const std::function<void()>& infoText,
                                               const std::function<int()>& refreshes) {
    const std::string sentinel = "left over";
    text->SetText(sentinel);
    infoText();
    ASSERT_NE(text->Text(), sentinel) << "the guidance builder left the text area as it was";

    int refreshesAtText = -1;
    // The watch ends with this object, also when an assertion below returns early:
    // no later text change can reach the locals it writes.
    QObject watch;
    QObject::connect(text, &QTextEdit::textChanged, &watch, [&] {
        if (refreshesAtText < 0) refreshesAtText = refreshes();
    });
    for (int challenge : challengeItems) {
        challenges->SetListIndex(challenge);
        for (int item : popupItems) {
            SCOPED_TRACE(::testing::Message() << "challenge " << challenge << " " << popupName << " " << item);
            text->SetText(sentinel);
            refreshesAtText = -1;
            const int before = refreshes();
            popup->SetListIndex(item);
            ASSERT_NE(text->Text(), sentinel);
            EXPECT_EQ(refreshesAtText, before);  // the text came first
            EXPECT_EQ(refreshes(), before + 1);
            // The text is the one the challenge choice gives.
            const std::string rebuilt = text->Text();
            infoText();
            EXPECT_EQ(text->Text(), rebuilt);
        }
    }
}

}  // namespace ostrevan::testing
