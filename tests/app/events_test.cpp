/*
 * Tests, run through the window fixture, that the program's own value changes to sliders, check
 * boxes and popup menus run their handlers only on a real change. They also check that step-button
 * canvases move their paired slider one unit and stop at its range ends, that the step-button
 * drawings scale with their surface, and that arrow-head strokes turn with the direction. Clicks
 * are Qt mouse events sent straight to a canvas. Handler runs are read by name from the fixture's
 * HandlerRuns, so each assertion compares a count before and after an action.
 */
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>

#include "app/handler_tables.h"
#include "support/recording_graphics.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::WindowTest;

// A left-button press and release on a canvas, as a click.
bool Click(Canvas* canvas) {
    // sendEvent delivers the press before returning, so its accepted flag can be read once both
    // events are sent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &release);
    // Reports whether the press was accepted, not the release; the callers here ignore the result.
    return press.isAccepted();
}

TEST_F(WindowTest, ProgramChangesRunTheControlsHandlersOnlyOnARealChange) {
    ScrollBar* pressure = w().PressureScrollBarB();
    const std::string slider = "PressureScrollBarB_ValueChanged";
    // Setting the slider to the value it already holds counts as no change, so the handler count
    // stays at 0.
    pressure->SetValue(1013);
    EXPECT_EQ(w().HandlerRuns(slider), 0);
    pressure->SetValue(900);
    EXPECT_EQ(w().HandlerRuns(slider), 1);
    pressure->SetValue(5000);  // beyond the maximum: held at 1013
    // Out-of-range values are clamped rather than refused: 900 to 5000 lands on 1013, which is
    // still a change, so the count goes from 1 to 2.
    EXPECT_EQ(pressure->Value(), 1013);
    EXPECT_EQ(w().HandlerRuns(slider), 2);
    // This time the clamped 1013 equals the current value, so nothing runs.
    pressure->SetValue(5000);
    EXPECT_EQ(w().HandlerRuns(slider), 2);

    w().GridCheckBoxA()->SetValue(true);
    EXPECT_EQ(w().HandlerRuns("GridCheckBoxA_Action"), 1);
    w().GridCheckBoxA()->SetValue(true);
    EXPECT_EQ(w().HandlerRuns("GridCheckBoxA_Action"), 1);

    w().ScenarioPopupMenuF()->SetListIndex(2);
    EXPECT_EQ(w().HandlerRuns("ScenarioPopupMenuF_Change"), 1);
    w().ScenarioPopupMenuF()->SetListIndex(2);
    EXPECT_EQ(w().HandlerRuns("ScenarioPopupMenuF_Change"), 1);
}

TEST_F(WindowTest, StepButtonsMoveTheirSliderOneUnitWithinItsRange) {
    int buttons = 0;
    // Each step-button entry names its slider in pairedSlider, and that slider's handler is its
    // name plus "_ValueChanged".
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.role != CanvasRole::DecreaseButton && design.role != CanvasRole::IncreaseButton) continue;
        ++buttons;
        SCOPED_TRACE(design.name);
        Canvas* button = w().ControlAs<Canvas>(design.name);
        ScrollBar* slider = w().ControlAs<ScrollBar>(design.pairedSlider);
        const std::string changed = design.pairedSlider + "_ValueChanged";
        const bool decrease = design.role == CanvasRole::DecreaseButton;
        // The end the button pushes toward: the minimum for decrease, the maximum for increase.
        const int end = decrease ? slider->Minimum() : slider->Maximum();
        const int step = decrease ? -1 : 1;

        // At the end of the range a click changes nothing and runs no handler
        // (unless a page's coupling of its sliders moved this one off the end).
        slider->SetValue(end);
        if (slider->Value() == end) {
            const int runs = w().HandlerRuns(changed);
            Click(button);
            EXPECT_EQ(slider->Value(), end);
            EXPECT_EQ(w().HandlerRuns(changed), runs);
        }

        // From the middle ten clicks are ten units.
        const int middle = (slider->Minimum() + slider->Maximum()) / 2;
        // For a range of 0 to 100, the middle is 50 and ten increase clicks must reach 60 with ten
        // handler runs.
        slider->SetValue(middle);
        const int runsBefore = w().HandlerRuns(changed);
        for (int i = 0; i < 10; ++i) Click(button);
        EXPECT_EQ(slider->Value(), middle + 10 * step);
        EXPECT_EQ(w().HandlerRuns(changed), runsBefore + 10);
        // The press is not kept: the handler answers false.
        EXPECT_FALSE((w().*MouseDownHandlers().at(design.name + "_MouseDown"))(0, 0));
        slider->SetValue(middle);
    }
    // The catalogue holds 22 step buttons, so a filter that matches none cannot pass.
    EXPECT_EQ(buttons, 22);
}

TEST_F(WindowTest, PressureIncreaseButtonAtTheDesignValueDoesNothing) {
    EXPECT_EQ(w().AltitudeScrollBarC()->Value(), 1013);
    Click(w().AltitudeIncreaseCanvasC());
    // The increase click leaves 1013 unchanged while the decrease click gives 1012, so the slider
    // starts at its upper end.
    EXPECT_EQ(w().AltitudeScrollBarC()->Value(), 1013);
    Click(w().AltitudeDecreaseCanvasC());
    EXPECT_EQ(w().AltitudeScrollBarC()->Value(), 1012);
}

struct LineOp {
    double x1, y1, x2, y2;
};

// Checks the DrawLine calls in order, each in gray 100,100,100 with pen 2, and exactly one
// DrawString in Helvetica 10 at the given point with a third number of 0.
void ExpectDrawing(const testing::RecordingGraphics& g, const std::vector<LineOp>& lines, const char* sign,
                   double signX, double signY) {
    const auto drawn = g.All("DrawLine");
    // ASSERT ends the helper on a count mismatch, which keeps drawn[i] in bounds.
    ASSERT_EQ(drawn.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(drawn[i].nums, (std::vector<double>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2})) << i;
        EXPECT_EQ(drawn[i].color, RGB(100, 100, 100));
        EXPECT_EQ(drawn[i].pen, 2);
    }
    const auto texts = g.All("DrawString");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, sign);
    EXPECT_EQ(texts[0].nums, (std::vector<double>{signX, signY, 0}));
    EXPECT_EQ(texts[0].font, "Helvetica");
    EXPECT_EQ(texts[0].textSize, 10);
}

TEST(StepButtonDrawings, FollowTheSurfaceSize) {
    testing::RecordingGraphics dec(20, 20);
    Tamrel::DrawDecreaseButton(dec);
    ExpectDrawing(dec, {{0, 10, 18, 0}, {0, 10, 19, 20}, {18, 0, 18, 20}}, "-", 12, 13);

    testing::RecordingGraphics inc(20, 20);
    Tamrel::DrawIncreaseButton(inc);
    ExpectDrawing(inc, {{0, 19, 18, 10}, {0, 0, 18, 10}, {0, 0, 0, 20}}, "+", 3, 13);

    // On a 20x21 surface only the vertical numbers follow the height: the tip moves from 10 to
    // 10.5, the edge line runs to 21 and the "+" baseline moves from 13 to 13.5, while the x
    // values stay the same.
    testing::RecordingGraphics odd(20, 21);
    Tamrel::DrawIncreaseButton(odd);
    ExpectDrawing(odd, {{0, 20, 18, 10.5}, {0, 0, 18, 10.5}, {0, 0, 0, 21}}, "+", 3, 13.5);
}

TEST_F(WindowTest, ArrowHeadStrokesFollowTheDirection) {
    // s = 4*sqrt(3), about 6.93. At 0 degrees the stroke ends are (-4,-s) and (4,-s), and 90
    // degrees turns them to (s,-4) and (s,4). The 360 and -90 cases expect the same as 0 and 270,
    // so a full turn makes no difference.
    const double s = 4 * std::sqrt(3.0);
    struct Case {
        double direction, aX1, aY1, aX2, aY2;
    };
    for (const Case& c : {Case{0, -4, -s, 4, -s}, Case{90, s, -4, s, 4}, Case{180, 4, s, -4, s},
                          Case{270, -s, 4, -s, -4}, Case{360, -4, -s, 4, -s}, Case{-90, -s, 4, -s, -4}}) {
        w().CalculateArrowHead(c.direction);
        EXPECT_NEAR(w().aX1, c.aX1, 1e-6) << c.direction;
        EXPECT_NEAR(w().aY1, c.aY1, 1e-6) << c.direction;
        EXPECT_NEAR(w().aX2, c.aX2, 1e-6) << c.direction;
        EXPECT_NEAR(w().aY2, c.aY2, 1e-6) << c.direction;
    }
}

}  // namespace
}  // namespace ostrevan
