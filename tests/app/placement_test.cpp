/*
 * Checks that PlaceMainWindow sizes and positions the main window from the screen's size, for a
 * design of 1024 x 756 and a smallest height of 700.
 */
#include "app/placement.h"

#include <gtest/gtest.h>

namespace ostrevan {
namespace {

struct PlacementCase {
    int screenWidth;
    int screenHeight;
    bool smallScreen;
    int height;
    int top;
    int left;
};

class MainWindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MainWindowPlacement, FollowsTheScreen) {
    const PlacementCase& c = GetParam();
    const WindowPlacement p = PlaceMainWindow(c.screenWidth, c.screenHeight, 1024, 756, 700);
    EXPECT_EQ(p.smallScreen, c.smallScreen);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.top, c.top);
    EXPECT_EQ(p.left, c.left);
}

// From the cases: a screen narrower than 700 + 20 is small and gets height 700; top is 20 plus
// half the spare height, as 20 + (1080 - 756) / 2 = 182, or 20 + (719 - 700) / 2 = 29; left is
// (width - 1024) / 2, as (1920 - 1024) / 2 = 448.
INSTANTIATE_TEST_SUITE_P(
    Screens, MainWindowPlacement,
    ::testing::Values(PlacementCase{1920, 1080, false, 756, 182, 448},
                      PlacementCase{1920, 720, false, 756, 2, 448},   // not less than 700 + 20
                      PlacementCase{1920, 719, true, 700, 29, 448},   // 20 + 9.5 truncated
                      PlacementCase{1920, 600, true, 700, -30, 448},
                      PlacementCase{1023, 1080, false, 756, 182, 0},  // -0.5 truncates to 0, not -1
                      PlacementCase{1366, 1080, false, 756, 182, 171},
                      PlacementCase{800, 600, true, 700, -30, -112}));

}  // namespace
}  // namespace ostrevan
