// The page's handlers through the real controls of the main window.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "app/tamrel.h"
#include "support/recording_graphics.h"
#include "tabs/vertical/vertical_diagram.h"

namespace ostrevan {
namespace {

using ostrevan::testing::RecordingGraphics;

// Drives the main window singleton, so control state carries over from one test to the next; each
// test first sets the controls it depends on.
class VerticalHandlersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = &Tamrel::Instance(); }
    static void TearDownTestSuite() {
        // Releases the singleton once the suite ends and clears the pointer.
        Tamrel::ReleaseInstance();
        window = nullptr;
    }

    // Sets each popup and the grid checkbox through the controls themselves, so the controls' own
    // change handlers run.
    static void Select(const VerticalSelection& sel) {
        window->Profile1PopupMenuA()->SetListIndex(sel.profile1Index);
        window->Profile2PopupMenuA()->SetListIndex(sel.profile2Index);
        window->Variable1PopupMenuA()->SetListIndex(sel.variable1Index);
        window->Variable2PopupMenuA()->SetListIndex(sel.variable2Index);
        window->VerticalAxisPopupMenuA()->SetListIndex(sel.verticalAxisIndex);
        window->GridCheckBoxA()->SetValue(sel.grid);
    }

    static Tamrel* window;
};
Tamrel* VerticalHandlersTest::window = nullptr;

TEST_F(VerticalHandlersTest, PaintDrawsTheSelectionOfThePopups) {
    // Every popup on a different item, so that a mixed-up control shows.
    const VerticalSelection selections[] = {
        {2, 5, 3, 4, 2, true},
        {6, 0, 0, 6, 1, false},
        {0, 6, 1, 0, 0, true},
    };
    for (const VerticalSelection& sel : selections) {
        SCOPED_TRACE(::testing::Message() << sel.profile1Index << " " << sel.profile2Index << " "
                                          << sel.variable1Index << " " << sel.variable2Index << " "
                                          << sel.verticalAxisIndex << " " << sel.grid);
        Select(sel);
        RecordingGraphics painted(750, 685);
        // The paint handler must draw exactly what DrawVerticalAtmosphere draws for the same
        // atmosphere, style and selection; the ops are compared one by one on op, numbers, text
        // and colour.
        window->VerticalAtmosphereCanvasA_Paint(painted);
        RecordingGraphics expected(750, 685);
        DrawVerticalAtmosphere(expected, window->atm, window->style, sel);
        ASSERT_EQ(painted.ops.size(), expected.ops.size());
        for (size_t i = 0; i < expected.ops.size(); ++i) {
            ASSERT_EQ(painted.ops[i].op, expected.ops[i].op) << i;
            ASSERT_EQ(painted.ops[i].nums, expected.ops[i].nums) << i;
            ASSERT_EQ(painted.ops[i].text, expected.ops[i].text) << i;
            ASSERT_EQ(painted.ops[i].color, expected.ops[i].color) << i;
        }
    }
}

// Each setter, including turning the grid off again, must cause exactly one canvas refresh;
// reading the count before each change keeps the changes apart.
TEST_F(VerticalHandlersTest, EveryControlChangeRepaintsTheCanvasOnce) {
    Select(VerticalSelection{});
    Canvas* canvas = window->VerticalAtmosphereCanvasA();
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"Profile1PopupMenuA", [] { window->Profile1PopupMenuA()->SetListIndex(3); }},
        {"Profile2PopupMenuA", [] { window->Profile2PopupMenuA()->SetListIndex(6); }},
        {"Variable1PopupMenuA", [] { window->Variable1PopupMenuA()->SetListIndex(4); }},
        {"Variable2PopupMenuA", [] { window->Variable2PopupMenuA()->SetListIndex(6); }},
        {"VerticalAxisPopupMenuA", [] { window->VerticalAxisPopupMenuA()->SetListIndex(2); }},
        {"GridCheckBoxA", [] { window->GridCheckBoxA()->SetValue(true); }},
        {"GridCheckBoxA", [] { window->GridCheckBoxA()->SetValue(false); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        const int before = canvas->RefreshCount();
        change.second();
        EXPECT_EQ(canvas->RefreshCount(), before + 1);
    }
}

// Grid toggles must leave the guidance text as it is, while each popup change must rewrite it.
TEST_F(VerticalHandlersTest, PopupsRebuildTheGuidanceTextAndTheGridLeavesIt) {
    Select(VerticalSelection{});
    TextArea* text = window->ChallengeTextAreaA();
    const std::string sentinel = "left over";

    text->SetText(sentinel);
    window->GridCheckBoxA()->SetValue(true);
    window->GridCheckBoxA()->SetValue(false);
    EXPECT_EQ(text->Text(), sentinel);

    text->SetText(sentinel);
    // Calling InfoTextA directly must replace the sentinel, which shows the text can be rebuilt
    // before the popups are tried.
    window->InfoTextA();
    ASSERT_NE(text->Text(), sentinel);

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"Profile1PopupMenuA", [] { window->Profile1PopupMenuA()->SetListIndex(2); }},
        {"Profile2PopupMenuA", [] { window->Profile2PopupMenuA()->SetListIndex(4); }},
        {"Variable1PopupMenuA", [] { window->Variable1PopupMenuA()->SetListIndex(3); }},
        {"Variable2PopupMenuA", [] { window->Variable2PopupMenuA()->SetListIndex(6); }},
        {"VerticalAxisPopupMenuA", [] { window->VerticalAxisPopupMenuA()->SetListIndex(1); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        // The sentinel is reset before each change, so one change's rebuild cannot satisfy the
        // check for the next.
        text->SetText(sentinel);
        change.second();
        EXPECT_NE(text->Text(), sentinel);
    }
}

}  // namespace
}  // namespace ostrevan
