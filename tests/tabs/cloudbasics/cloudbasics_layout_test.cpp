// Frame, scales, the kilometre walk, the pressure-axis band and the read-outs
// of the Cloud Basics page, without a window.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <limits>
#include <memory>

#include "physics/atmosphere.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"

namespace ostrevan::cloudbasics {
namespace {

const double kCLog10 = 1 / std::log(10.0);

TEST(CloudBasicsLayout, FrameAndScalesOnCanvasAndExport) {
    struct Case {
        int W, H;
        double left, right, top, bottom, tScale;
        double ticks[6];
        int dots;
    };
    const Case cases[] = {
        {700, 685, 70, 400, 68.5, 582.25, 2.2, {70, 136, 202, 268, 334, 400}, 111},
        {800, 700, 80, 500, 70, 595, 2.8, {80, 164, 248, 332, 416, 500}, 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        const Scales s = CloudScales(c.W, c.H, kCLog10);
        EXPECT_DOUBLE_EQ(s.frame.plotLeft, c.left);
        EXPECT_DOUBLE_EQ(s.frame.plotRight, c.right);
        EXPECT_DOUBLE_EQ(s.frame.plotTop, c.top);
        EXPECT_DOUBLE_EQ(s.frame.plotBottom, c.bottom);
        EXPECT_NEAR(s.tScale, c.tScale, 1e-12);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(s.xOfTemperature(-120 + 30 * i), c.ticks[i], 1e-9);
        EXPECT_NEAR(s.yOfPressure(200), c.top, 1e-9);
        EXPECT_NEAR(s.yOfPressure(1013), c.bottom, 1e-9);
        EXPECT_EQ(KilometreDots(s.frame, 3), c.dots);
    }
    const Scales design = CloudScales(700, 685, kCLog10);
    EXPECT_NEAR(design.yOfPressure(500), 358.66, 0.005);
    EXPECT_NEAR(design.yOfPressure(1000), 578.16, 0.005);
}

TEST(CloudBasicsLayout, TickLabelsAndReadouts) {
    // 0 under "-##" leaves no digit: the axis shows "0" instead of a blank.
    EXPECT_EQ(TemperatureTickLabel(0), "0");
    EXPECT_EQ(TemperatureTickLabel(-120), "-120");
    EXPECT_EQ(TemperatureTickLabel(-30), "-30");
    EXPECT_EQ(TemperatureTickLabel(30), "30");

    EXPECT_EQ(PressureReadout(1013), "1013 mb");
    EXPECT_EQ(PressureReadout(200), "200 mb");
    const std::pair<int, const char*> temps[] = {
        {400, "20.0ºC"}, {300, "10.0ºC"}, {195, "-.5ºC"}, {0, "-20.0ºC"}, {500, "30.0ºC"}, {200, ".0ºC"}, {299, "9.9ºC"},
    };
    for (const auto& [value, text] : temps) EXPECT_EQ(TemperatureReadout(value), text) << value;
}

class KilometreWalk : public ::testing::Test {
protected:
    void SetUp() override { atm = std::make_unique<Atmosphere>(); }
    std::unique_ptr<Atmosphere> atm;
};

TEST_F(KilometreWalk, MarksEveryWholeKilometreOnceWithinTheAxis) {
    for (auto [T, Td] : {std::pair{20.0, 10.0}, {-20.0, -20.0}, {30.0, 5.0}}) {
        SCOPED_TRACE(T);
        atm->CalculateParcelAscent(1013, T, Td, 198);
        const auto marks = KilometreMarks(*atm);
        ASSERT_EQ(marks.size(), static_cast<size_t>(std::floor(atm->pZ[200])));
        for (size_t n = 0; n < marks.size(); ++n) {
            EXPECT_EQ(marks[n].km, static_cast<int>(n) + 1);
            const double p = marks[n].pressure;
            ASSERT_GE(p, 200);
            ASSERT_LE(p, 1013);
            // The mark lies in the layer whose heights hold it.
            const int j = static_cast<int>(std::ceil(p));
            EXPECT_LE(atm->pZ[j], marks[n].km);
            EXPECT_GE(atm->pZ[j - 1], marks[n].km);
        }
    }
}

TEST_F(KilometreWalk, ColumnsWithoutUsableHeightsMarkNothingFurther) {
    // No ascent yet: every height 0.
    EXPECT_TRUE(KilometreMarks(*atm).empty());

    // Equal heights: no layer has thickness.
    for (int k = 0; k <= 1020; ++k) atm->pZ[k] = 1;
    EXPECT_TRUE(KilometreMarks(*atm).empty());
    for (int k = 0; k <= 1020; ++k) atm->pZ[k] = 2.5;
    EXPECT_TRUE(KilometreMarks(*atm).empty());

    // A height that is not a number where the third kilometre lies: 1 and 2 km
    // are marked, nothing above.
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    int j3 = 1013;
    while (atm->pZ[j3 - 1] < 3) --j3;
    atm->pZ[j3 - 1] = std::numeric_limits<double>::quiet_NaN();
    const auto marks = KilometreMarks(*atm);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].km, 2);
}

TEST(PressureBand, EdgesOnTheDesignCanvas) {
    struct Case {
        double x, y;
        bool hits;
    };
    const Case cases[] = {
        {56, 325, true},  {84, 325, true},  {55, 325, false}, {85, 325, false},
        {70, 54, true},   {70, 53, false},  {70, 597, true},  {70, 598, false},
        {56, 54, true},   {84, 597, true},  {55, 54, false},  {85, 597, false},
    };
    for (const Case& c : cases) EXPECT_EQ(InPressureBand(700, 685, c.x, c.y), c.hits) << c.x << " " << c.y;
    // The band follows a larger canvas: axis at x 100, from y 80 down to 680.
    EXPECT_TRUE(InPressureBand(1000, 800, 114, 695));
    EXPECT_FALSE(InPressureBand(1000, 800, 70, 325));
    EXPECT_FALSE(InPressureBand(1000, 800, 100, 696));
}

TEST(PressureBand, ADragThatLeavesThroughAnEndTakesThatEnd) {
    // The design canvas: the band spans x 55 to 85 (open) and y 53.5 to 597.25.
    struct Case {
        std::optional<AxisPoint> last;  // the last position in the band, none when already out
        double x, y;
        AxisDrag does;
    };
    const AxisPoint middle{70, 325}, low{72, 560}, high{70, 80}, edge{84, 597};
    const Case cases[] = {
        // In the band the level follows, whatever came before.
        {middle, 70, 325, AxisDrag::FollowPointer},
        {std::nullopt, 84, 597, AxisDrag::FollowPointer},
        {std::nullopt, 56, 54, AxisDrag::FollowPointer},
        // Out through the bottom end, also on a slant or a long jump: the surface.
        {low, 70, 598, AxisDrag::ToSurface},
        {low, 95, 640, AxisDrag::ToSurface},
        {middle, 80, 900, AxisDrag::ToSurface},
        {edge, 85, 598, AxisDrag::ToSurface},  // through the corner
        // Out through the top end: the top.
        {high, 70, 53, AxisDrag::ToTop},
        {high, 90, 0, AxisDrag::ToTop},
        {middle, 55.5, -400, AxisDrag::ToTop},
        // Out through a side, even when the pointer ends beyond an end: the level stays.
        {middle, 85, 325, AxisDrag::Stay},
        {middle, 200, 650, AxisDrag::Stay},
        {middle, 0, 60, AxisDrag::Stay},
        {low, 300, 620, AxisDrag::Stay},
        {high, -30, 40, AxisDrag::Stay},
        // Already out of the band: only coming back in moves the level.
        {std::nullopt, 70, 650, AxisDrag::Stay},
        {std::nullopt, 70, 10, AxisDrag::Stay},
        {std::nullopt, 150, 300, AxisDrag::Stay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragOnPressureAxis(700, 685, c.last, c.x, c.y), c.does)
            << c.x << " " << c.y << " " << c.last.has_value();
    // The ends follow a larger canvas: band from y 65 down to 695.
    const AxisPoint inside{100, 400};
    EXPECT_EQ(DragOnPressureAxis(1000, 800, inside, 100, 695), AxisDrag::FollowPointer);
    EXPECT_EQ(DragOnPressureAxis(1000, 800, inside, 100, 696), AxisDrag::ToSurface);
    EXPECT_EQ(DragOnPressureAxis(1000, 800, inside, 100, 64), AxisDrag::ToTop);
    EXPECT_EQ(DragOnPressureAxis(1000, 800, inside, 70, 600), AxisDrag::Stay);
}

TEST(PressureBand, SelectsTheLevelDrawnUnderThePointer) {
    for (auto [W, H] : {std::pair{700, 685}, {800, 700}, {1200, 1000}}) {
        SCOPED_TRACE(W);
        const Scales s = CloudScales(W, H, kCLog10);
        const int top = static_cast<int>(std::ceil(s.frame.plotTop));
        const int bottom = static_cast<int>(std::floor(s.frame.plotBottom));
        for (int y = top; y <= bottom; ++y) {
            const int p = PressureAtY(W, H, y, kCLog10);
            ASSERT_GE(p, 200) << y;
            ASSERT_LE(p, 1013) << y;
            ASSERT_LE(std::abs(s.yOfPressure(p) - y), 1.6) << y;
        }
        // In the margins beyond the ends the level runs past them; the slider takes the end.
        for (int y = top - 15; y < top; ++y) EXPECT_LE(PressureAtY(W, H, y, kCLog10), 200) << y;
        for (int y = bottom + 1; y <= bottom + 15; ++y) EXPECT_GE(PressureAtY(W, H, y, kCLog10), 1013) << y;
    }
    // On the design canvas the "500" tick is at y 358.66, between two whole pixels;
    // y 325, about halfway down, is 450 mb.
    EXPECT_EQ(PressureAtY(700, 685, 358, kCLog10), 499);
    EXPECT_EQ(PressureAtY(700, 685, 359, kCLog10), 501);
    EXPECT_EQ(PressureAtY(700, 685, 325, kCLog10), 450);
    EXPECT_EQ(PressureAtY(700, 685, 69, kCLog10), 200);
    EXPECT_EQ(PressureAtY(700, 685, 582, kCLog10), 1012);
}

}  // namespace
}  // namespace ostrevan::cloudbasics
