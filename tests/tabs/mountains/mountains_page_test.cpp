// The Mountains page driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <random>

#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "platform/format.h"
#include "support/guidance_rebuild.h"
#include "support/recording_graphics.h"
#include "tabs/mountains/mountains_diagram.h"

namespace ostrevan {
namespace {

using testing::DrawingDifference;
using testing::ReadsNotANumber;
using testing::RecordingGraphics;

class MountainsPage : public ::testing::Test {
protected:
    // Each test gets a fresh main window switched to the Mountains page, so every control starts
    // from its design value.
    void SetUp() override {
        w = std::make_unique<Tamrel>();
        w->NavigationTabPanel()->SetValue(kMountainsPage);
    }
    void TearDown() override { w.reset(); }

    // Raw slider values: height in tenths of a kilometre, and the sea-level temperatures in tenths
    // of a degree above -30 ºC.
    int Height() const { return w->MtnHeightScrollBarE()->Value(); }
    int Temp() const { return w->SfcTempScrollBarE()->Value(); }
    int Td() const { return w->SfcTdScrollBarE()->Value(); }
    // The repaint counter the tests use to check that a change asks for exactly one repaint, or
    // none.
    int Refreshes() const { return w->MechanicalLiftingCanvasE()->RefreshCount(); }
    // The read-out expected for a raw temperature value: value / 10 - 30, in the page's format
    // without a leading zero.
    static std::string SeaLevelText(int value) { return Format(value / 10.0 - 30, "-##.0") + "ºC"; }

    // Paints straight through the canvas handler into a recording surface, so no widget has to be
    // shown. The default 700 x 685 and 800 x 700 are the two sizes the diagram tests use.
    RecordingGraphics Paint(int W = 700, int H = 685) {
        RecordingGraphics g(W, H);
        w->MechanicalLiftingCanvasE_Paint(g);
        return g;
    }

    std::unique_ptr<Tamrel> w;
};

// Clicks 10 px in from the button's corner.
void Click(Canvas* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

TEST_F(MountainsPage, DesignStateAndItsDrawing) {
    // The design text keeps one decimal, while the height handler writes whole kilometres without
    // one, as the next test shows.
    EXPECT_EQ(w->MtnHeightOutLabelE()->Text(), "1.0 km");
    EXPECT_EQ(w->SfcTempOutLabelE()->Text(), "15.0ºC");
    EXPECT_EQ(w->SfcTdOutLabelE()->Text(), "5.0ºC");
    EXPECT_EQ(w->VariableDisplayPopupMenuE()->ListIndex(), 4);
    const RecordingGraphics g = Paint(800, 700);
    EXPECT_TRUE(g.AllFinite());
    // The paint leaves the centre, the wind arrow's head and this drawing's cloud base.
    EXPECT_DOUBLE_EQ(w->centerX, 400);
    EXPECT_DOUBLE_EQ(w->centerY, 350);
    // The paint leaves the arrow head's offsets, 8 px at 30 degrees: 6.928 across and -4 up.
    EXPECT_NEAR(w->aX1, 6.928, 0.001);
    EXPECT_NEAR(w->aY1, -4, 1e-6);
    EXPECT_NEAR(w->tLCL, 2.81, 0.005);
    // The paint leaves its pLCL in the shared atmosphere; the ascent test below relies on this
    // value.
    EXPECT_NEAR(w->atm.pLCL, 872.85, 1e-9);
    EXPECT_TRUE(g.All("FillOval").empty());
    // The real canvas paints through the same routine.
    w->show();
    // Grabbing paints the visible canvas, which rewrites centerX to half of that canvas's width.
    w->MechanicalLiftingCanvasE()->grab();
    EXPECT_DOUBLE_EQ(w->centerX, w->MechanicalLiftingCanvasE()->width() / 2.0);
}

TEST_F(MountainsPage, HeightReadoutDropsTheDecimalOfWholeKilometres) {
    const std::pair<int, const char*> cases[] = {{20, "2 km"}, {15, "1.5 km"}, {90, "9 km"}, {10, "1 km"}, {47, "4.7 km"}};
    for (const auto& [value, text] : cases) {
        const int refreshes = Refreshes();
        // Each change rewrites the read-out and asks for one repaint.
        w->MtnHeightScrollBarE()->SetValue(value);
        EXPECT_EQ(w->MtnHeightOutLabelE()->Text(), text);
        EXPECT_EQ(Refreshes(), refreshes + 1);
    }
}

// A user change of one sea-level slider: where both end, their read-outs, one repaint.
TEST_F(MountainsPage, DewPointStaysAtOrBelowTheTemperature) {
    struct Case {
        const char* what;
        int startTemp, startTd;
        bool td;  // the dew-point slider is moved, else the temperature slider
        int to;
        int endTemp, endTd;
    };
    const Case cases[] = {
        {"cooling above the dew point", 450, 350, false, 400, 400, 350},
        {"cooling to the dew point", 450, 350, false, 350, 350, 350},
        {"cooling below pulls the dew point", 450, 350, false, 300, 300, 300},
        {"cooling to the bottom", 450, 350, false, 0, 0, 0},
        {"moist air up to the temperature", 450, 350, true, 450, 450, 450},
        {"moist air above pushes the temperature", 450, 350, true, 500, 500, 500},
        {"dew point to the top", 100, 50, true, 600, 600, 600},
        {"drying", 450, 450, true, 0, 450, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the temperature again undoes any push from the dew-point line. Either slider may
        // drag the other, so this order reaches each case's start values whatever the previous
        // case left.
        w->SfcTempScrollBarE()->SetValue(c.startTemp);
        w->SfcTdScrollBarE()->SetValue(c.startTd);
        w->SfcTempScrollBarE()->SetValue(c.startTemp);
        ASSERT_EQ(Temp(), c.startTemp);
        ASSERT_EQ(Td(), c.startTd);
        const int refreshes = Refreshes();
        (c.td ? w->SfcTdScrollBarE() : w->SfcTempScrollBarE())->SetValue(c.to);
        EXPECT_EQ(Temp(), c.endTemp);
        EXPECT_EQ(Td(), c.endTd);
        EXPECT_EQ(w->SfcTempOutLabelE()->Text(), SeaLevelText(c.endTemp));
        EXPECT_EQ(w->SfcTdOutLabelE()->Text(), SeaLevelText(c.endTd));
        EXPECT_EQ(Refreshes(), refreshes + 1);
    }
    EXPECT_EQ(SeaLevelText(0), "-30.0ºC");
    EXPECT_EQ(SeaLevelText(300), ".0ºC");
    EXPECT_EQ(SeaLevelText(295), "-.5ºC");
}

TEST_F(MountainsPage, StepButtonsMoveOneUnitAndStopAtTheEnds) {
    struct Case {
        Canvas* button;
        ScrollBar* slider;
        int start, end;
        const char* handler;
    };
    // At a slider's end a click changes nothing, so neither the handler nor a repaint runs. One
    // step inside the end moves by one unit.
    const Case cases[] = {
        {w->MtnHeightDecreaseCanvasE(), w->MtnHeightScrollBarE(), 10, 10, "MtnHeightScrollBarE_ValueChanged"},
        {w->MtnHeightIncreaseCanvasE(), w->MtnHeightScrollBarE(), 90, 90, "MtnHeightScrollBarE_ValueChanged"},
        {w->MtnHeightIncreaseCanvasE(), w->MtnHeightScrollBarE(), 19, 20, "MtnHeightScrollBarE_ValueChanged"},
        {w->MtnHeightDecreaseCanvasE(), w->MtnHeightScrollBarE(), 16, 15, "MtnHeightScrollBarE_ValueChanged"},
        {w->SfcTdDecreaseCanvasE(), w->SfcTdScrollBarE(), 0, 0, "SfcTdScrollBarE_ValueChanged"},
        {w->SfcTdIncreaseCanvasE(), w->SfcTdScrollBarE(), 349, 350, "SfcTdScrollBarE_ValueChanged"},
        {w->SfcTempIncreaseCanvasE(), w->SfcTempScrollBarE(), 600, 600, "SfcTempScrollBarE_ValueChanged"},
        {w->SfcTempDecreaseCanvasE(), w->SfcTempScrollBarE(), 451, 450, "SfcTempScrollBarE_ValueChanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler + std::string(" from ") + std::to_string(c.start));
        c.slider->SetValue(c.start);
        ASSERT_EQ(c.slider->Value(), c.start);
        const int runs = w->HandlerRuns(c.handler);
        const int refreshes = Refreshes();
        Click(c.button);
        EXPECT_EQ(c.slider->Value(), c.end);
        const bool moved = c.end != c.start;
        EXPECT_EQ(w->HandlerRuns(c.handler), runs + (moved ? 1 : 0));
        EXPECT_EQ(Refreshes(), refreshes + (moved ? 1 : 0));
    }
    // The last height case stepped down from 1.6 to 1.5 km.
    EXPECT_EQ(w->MtnHeightOutLabelE()->Text(), "1.5 km");
    // Stepping the dew point past the temperature pushes it, one unit at a time.
    w->SfcTempScrollBarE()->SetValue(300);
    w->SfcTdScrollBarE()->SetValue(300);
    // With the dew point equal to the temperature, stepping it up carries the temperature along.
    Click(w->SfcTdIncreaseCanvasE());
    EXPECT_EQ(Temp(), 301);
    EXPECT_EQ(Td(), 301);
    // Stepping the temperature down then pulls the dew point back with it.
    Click(w->SfcTempDecreaseCanvasE());
    EXPECT_EQ(Temp(), 300);
    EXPECT_EQ(Td(), 300);
}

TEST_F(MountainsPage, PopupChangesOnlyWhatTheStationsShow) {
    w->MtnHeightScrollBarE()->SetValue(40);
    w->SfcTempScrollBarE()->SetValue(550);
    w->SfcTdScrollBarE()->SetValue(450);
    w->ShowIsobarsCheckBoxE()->SetValue(true);
    w->ShowCloudBaseCheckBoxE()->SetValue(true);
    // A rainy setting with isobars and the cloud base shown, so the unchanged part of the drawing
    // covers every layer.
    const RecordingGraphics before = Paint();
    const double tLCL = w->tLCL, pLCL = w->atm.pLCL;
    // The units by popup index are mb, km, ºC, ºC, %, g/kg and g/kg.
    const char lastLetter[] = "bmCC%gg";  // of each row's unit
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        const int refreshes = Refreshes();
        w->VariableDisplayPopupMenuE()->SetListIndex(index);
        EXPECT_EQ(Refreshes(), refreshes + 1);
        const RecordingGraphics after = Paint();
        // Everything but the title and the nine values (the last ops, after the total) is the same.
        const size_t title = before.ops.size() - 11;
        // The mask skips the title and the nine values but keeps the total, which must not change
        // with the popup.
        ASSERT_EQ(DrawingDifference(after, before, [title](size_t i) { return i == title || i > title + 1; }),
                  "");
        EXPECT_EQ(after.ops[title + 1].text.rfind("Total Precipitation", 0), 0u);
        // The cloud-base values stay equal, so the popup alters only the station texts.
        EXPECT_EQ(w->tLCL, tLCL);
        EXPECT_EQ(w->atm.pLCL, pLCL);
        EXPECT_EQ(after.Texts().back().back(), lastLetter[index]);
    }
}

TEST_F(MountainsPage, StationPopupRebuildsTheGuidanceTextBeforeTheRepaint) {
    // Two challenge indices and three station choices are used. The first lambda calls InfoTextE,
    // and the second reports the repaint count.
    testing::ExpectGuidanceRebuiltBeforeRepaint(
        w->ChallengeTextAreaE(), w->ChallengesPopupMenuE(), {0, 3}, w->VariableDisplayPopupMenuE(), {0, 6, 2},
        "station value", [this] { w->InfoTextE(); }, [this] { return Refreshes(); });
}

TEST_F(MountainsPage, CheckBoxesRepaintOnceAndHiddenSliderStaysInert) {
    for (CheckBox* box : {w->ShowIsobarsCheckBoxE(), w->ShowCloudBaseCheckBoxE(), w->ShowMtnPositionCheckBoxE()}) {
        const int refreshes = Refreshes();
        // Each toggle repaints once, whichever way the box goes.
        box->SetValue(!box->Value());
        EXPECT_EQ(Refreshes(), refreshes + 1) << box->objectName().toStdString();
    }
    EXPECT_TRUE(w->CriticalMixingRatioScrollBarE()->isHidden());
    // The hidden slider keeps its design value of 25, shown as 2.5 g/kg, and its handler never ran
    // during setup or the toggles.
    EXPECT_EQ(w->CriticalMixingRatioScrollBarE()->Value(), 25);
    EXPECT_EQ(w->CriticalMixingRatioOutLabelE()->Text(), "2.5 g/kg");
    EXPECT_EQ(w->HandlerRuns("CriticalMixingRatioScrollBarE_ValueChanged"), 0);
}

TEST_F(MountainsPage, ParcelAscentOfAnotherPageDoesNotChangeTheDrawing) {
    w->MtnHeightScrollBarE()->SetValue(40);
    w->SfcTempScrollBarE()->SetValue(550);
    w->SfcTdScrollBarE()->SetValue(450);
    const RecordingGraphics first = Paint();
    // An ascent computed for another page overwrites state in the shared atmosphere.
    w->CalculateParcelAscent(1013, 5, -20, 59);  // leaves its own pLCL and dTdP behind
    const RecordingGraphics second = Paint();
    // Painting recomputes what it draws, so the stale state leaves no trace and pLCL is back at
    // its Mountains value.
    ASSERT_EQ(DrawingDifference(first, second), "");
    EXPECT_NEAR(w->atm.pLCL, 872.85, 1e-9);
}

// Seeded random walk over the page's sliders, step buttons, popup and check boxes.
TEST_F(MountainsPage, RandomWalkKeepsThePageSound) {
    std::vector<Label*> labels;
    // Collects every label the control catalogue places on this page, so the not-a-number check
    // also covers read-outs the test does not name.
    for (const ControlSpec& design : ControlCatalogue())
        if (design.page() == kMountainsPage && design.kind == ControlKind::Label)
            labels.push_back(w->ControlAs<Label>(design.name));
    ASSERT_GE(labels.size(), 6u);
    ScrollBar* sliders[] = {w->MtnHeightScrollBarE(), w->SfcTempScrollBarE(), w->SfcTdScrollBarE()};
    Canvas* buttons[] = {w->MtnHeightDecreaseCanvasE(), w->MtnHeightIncreaseCanvasE(), w->SfcTempDecreaseCanvasE(),
                         w->SfcTempIncreaseCanvasE(),   w->SfcTdDecreaseCanvasE(),    w->SfcTdIncreaseCanvasE()};
    CheckBox* boxes[] = {w->ShowIsobarsCheckBoxE(), w->ShowCloudBaseCheckBoxE(), w->ShowMtnPositionCheckBoxE()};

    // The fixed seed makes every run take the same 3000 steps, so the step shown by SCOPED_TRACE
    // reproduces a failure.
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int raining = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int refreshes = Refreshes();
        const int height = Height(), temp = Temp(), td = Td();
        // Kinds 0 to 3 move a slider, 4 to 7 click a step button, 8 toggles a box or picks a popup
        // row, and 9 leaves the page and comes back.
        const int kind = pick(0, 9);
        if (kind < 4) {
            ScrollBar* s = sliders[pick(0, 2)];
            // Mostly small moves; sometimes anywhere, or beyond the range.
            const int to = pick(0, 3) == 0 ? pick(s->Minimum() - 20, s->Maximum() + 20) : s->Value() + pick(-15, 15);
            s->SetValue(to);
        } else if (kind < 8) {
            Click(buttons[pick(0, 5)]);
        } else if (kind < 9) {
            if (pick(0, 1)) {
                CheckBox* b = boxes[pick(0, 2)];
                b->SetValue(!b->Value());
            } else {
                w->VariableDisplayPopupMenuE()->SetListIndex(pick(0, 6));
            }
        } else {
            w->NavigationTabPanel()->SetValue(pick(0, 1) ? kBuoyancyPage : kIdealGasLawPage);
            w->NavigationTabPanel()->SetValue(kMountainsPage);
        }

        for (Label* l : labels) ASSERT_FALSE(ReadsNotANumber(l->Text())) << l->objectName().toStdString();
        // The coupling of the two sea-level sliders must hold after every step, including the
        // out-of-range ones.
        ASSERT_LE(Td(), Temp());
        ASSERT_EQ(w->MtnHeightOutLabelE()->Text(), Str(Height() / 10.0) + " km");
        ASSERT_EQ(w->SfcTempOutLabelE()->Text(), SeaLevelText(Temp()));
        ASSERT_EQ(w->SfcTdOutLabelE()->Text(), SeaLevelText(Td()));
        // Box, popup and tab steps are left out here, since they may repaint without moving any
        // slider.
        if (kind < 8) {
            const bool changed = Height() != height || Temp() != temp || Td() != td;
            ASSERT_EQ(Refreshes(), refreshes + (changed ? 1 : 0));
        }
        if (step % 5 == 0) {
            // Every fifth step paints: even multiples of five at 800 x 700, odd ones at 700 x 685.
            const RecordingGraphics g = Paint(step % 2 ? 700 : 800, step % 2 ? 685 : 700);
            ASSERT_TRUE(g.AllFinite());
            ASSERT_TRUE(std::isfinite(w->tLCL));
            ASSERT_TRUE(std::isfinite(w->atm.pLCL));
            // Counts the texts that start with the total line, which is drawn only when rain
            // falls.
            for (const std::string& t : g.Texts()) raining += t.rfind("Total", 0) == 0;
        }
    }
    EXPECT_GT(raining, 10);  // the walk reached rain often enough to matter
}

}  // namespace
}  // namespace ostrevan
