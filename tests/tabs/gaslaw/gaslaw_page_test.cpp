// The Ideal Gas Law page driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <random>

#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "support/recording_graphics.h"
#include "platform/arrow_head.h"
#include "tabs/gaslaw/gaslaw_coupling.h"

namespace ostrevan {
namespace {

using testing::ReadsNotANumber;
using testing::RecordingGraphics;

// Each test gets a freshly built main window already switched to the Ideal Gas Law page, so
// counters such as Ascents and Refreshes start from what page entry alone produced.
class GasLawPage : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Tamrel>();
        // Selecting the page triggers the first parcel ascent; the entry test expects exactly one
        // ascent after SetUp.
        w->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    }
    // Destroys the window before the next test builds its own.
    void TearDown() override { w.reset(); }

    // The temperature slider counts tenths of a degree: 100 reads "10.0ºC".
    int Temp() const { return w->SfcTempScrollBarB()->Value(); }
    // The water slider counts hundredths of a percent: 100 reads "1.00%".
    int Water() const { return w->WaterPercentScrollBarB()->Value(); }
    int Ascents() const { return w->Calls().parcelAscents; }
    // Counts repaints of the gas law canvas; tests compare it before and after an action rather
    // than using absolute values.
    int Refreshes() const { return w->GasLawCanvasB()->RefreshCount(); }

    // The parcel at the surface is the one the two sliders give, and not supersaturated.
    void ExpectParcelFollowsSliders() const {
        // Profiles are indexed by pressure in whole millibars, and index 1013 is the surface level
        // shown at the design state.
        const double T = Temp() / 10.0;
        EXPECT_DOUBLE_EQ(w->atm.pT[1013], T);
        // The dew point is recomputed from the slider integers with the same coupling function the
        // page uses, so any drift between page and function shows up here.
        const double Td = gaslaw::SurfaceDewpoint(w->atm, Temp(), Water());
        EXPECT_DOUBLE_EQ(w->atm.pTd[1013], Td);
        EXPECT_LE(w->atm.pTd[1013], w->atm.pT[1013]);
    }

    std::unique_ptr<Tamrel> w;
};

// Design state after SetUp: 1013 mb, 10.0 ºC and 1.00 % water give a surface dew point of about
// 7.13 ºC.
TEST_F(GasLawPage, EnteringThePageLiftsTheDesignParcel) {
    EXPECT_EQ(w->PressureOutLabelB()->Text(), "1013 mb");
    EXPECT_EQ(w->SfcTempOutLabelB()->Text(), "10.0ºC");
    EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), "1.00%");
    EXPECT_EQ(Ascents(), 1);
    EXPECT_NEAR(w->atm.pTd[1013], 7.13, 0.005);
    ExpectParcelFollowsSliders();
}

// A user change of one surface slider: where both sliders end, after how many
// ascents, and what the read-outs say.
struct SurfaceChange {
    const char* what;
    int startTemp, startWater;
    // True moves the water slider; false moves the temperature slider.
    bool water;  // the water slider is moved, else the temperature slider
    // Raw slider value the user sets, in the moved slider's own units.
    int to;
    int endTemp, endWater;
    const char *tempText, *waterText;
};

// The cases mark the saturation edge at 10.0 ºC. 1.21 % is accepted as is, 1.22 % warms the air to
// 10.1 ºC, and 1.23 % from 121 ends at 122 with 10.1 ºC. Cooling to 7.1 ºC pulls the water back to
// .99 %.
TEST_F(GasLawPage, SurfaceChangesEndRecomputedOnce) {
    const SurfaceChange cases[] = {
        {"cooling to 7.2", 100, 100, false, 72, 72, 100, "7.2ºC", "1.00%"},
        {"cooling to 7.1 takes water back", 100, 100, false, 71, 71, 99, "7.1ºC", ".99%"},
        {"1.21 % at 10.0", 100, 100, true, 121, 100, 121, "10.0ºC", "1.21%"},
        {"1.22 % at 10.0 warms one step", 100, 121, true, 122, 101, 122, "10.1ºC", "1.22%"},
        {"1.23 % at 10.0", 100, 121, true, 123, 101, 122, "10.1ºC", "1.22%"},
        {"dry air", 100, 100, true, 0, 100, 0, "10.0ºC", ".00%"},
        {"freezing dry air", 100, 0, false, 0, 0, 0, ".0ºC", ".00%"},
        {"3.00 % at 24.1", 241, 100, true, 300, 241, 300, "24.1ºC", "3.00%"},
        {"warming at 3.00 %", 241, 300, false, 300, 300, 300, "30.0ºC", "3.00%"},
    };
    for (const SurfaceChange& c : cases) {
        SCOPED_TRACE(c.what);
        // The start state, itself reached through the handlers.
        w->SfcTempScrollBarB()->SetValue(c.startTemp);
        w->WaterPercentScrollBarB()->SetValue(c.startWater);
        // The start values must hold unchanged; otherwise the case would not test the transition
        // it names.
        ASSERT_EQ(Temp(), c.startTemp);
        ASSERT_EQ(Water(), c.startWater);
        // Counters are taken after the start state so that only the single user change is
        // measured.
        const int ascents = Ascents();
        const int refreshes = Refreshes();
        (c.water ? w->WaterPercentScrollBarB() : w->SfcTempScrollBarB())->SetValue(c.to);
        EXPECT_EQ(Temp(), c.endTemp);
        EXPECT_EQ(Water(), c.endWater);
        EXPECT_EQ(w->SfcTempOutLabelB()->Text(), c.tempText);
        EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), c.waterText);
        // Even when the coupling moves the other slider as well, one user change costs exactly one
        // ascent.
        EXPECT_EQ(Ascents(), ascents + 1);
        EXPECT_GT(Refreshes(), refreshes);
        ExpectParcelFollowsSliders();
    }
}

// Reaching 1.22 % at 10.0 ºC warms the air to 10.1 ºC. Leaving the page and coming back must keep
// that temperature and re-lift a parcel consistent with both sliders.
TEST_F(GasLawPage, ReenteringAfterTheSaturatedStepLiftsASoundParcel) {
    w->WaterPercentScrollBarB()->SetValue(121);
    w->WaterPercentScrollBarB()->SetValue(122);
    w->NavigationTabPanel()->SetValue(kCloudBasicsPage);
    w->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    EXPECT_EQ(Temp(), 101);
    ExpectParcelFollowsSliders();
}

// Pressure only selects which level is shown. No ascent runs, the 500 mb profile temperature stays
// put and the surface sliders keep their design values.
TEST_F(GasLawPage, PressureSliderOnlyRelabelsAndRepaints) {
    const int ascents = Ascents();
    const double pT500 = w->atm.pT[500];
    // Includes 1013, the slider's maximum, so the walk also returns to the top of the range.
    for (int p : {500, 200, 1013, 850}) {
        const int refreshes = Refreshes();
        w->PressureScrollBarB()->SetValue(p);
        EXPECT_EQ(w->PressureOutLabelB()->Text(), std::to_string(p) + " mb");
        EXPECT_GT(Refreshes(), refreshes);
    }
    EXPECT_EQ(Ascents(), ascents);
    EXPECT_EQ(w->atm.pT[500], pT500);
    EXPECT_EQ(Temp(), 100);
    EXPECT_EQ(Water(), 100);
}

// Clicks at (10, 10), a point inside the small step-button canvas.
void Click(Canvas* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

TEST_F(GasLawPage, StepButtonsMoveTheirSliderOneUnitWithinRange) {
    // The pressure slider starts at its maximum: increase does nothing.
    Click(w->PressureIncreaseCanvasB());
    EXPECT_EQ(w->PressureScrollBarB()->Value(), 1013);
    // Clicking increase at the maximum changes no value, so the value-changed handler never runs.
    EXPECT_EQ(w->HandlerRuns("PressureScrollBarB_ValueChanged"), 0);
    Click(w->PressureDecreaseCanvasB());
    EXPECT_EQ(w->PressureScrollBarB()->Value(), 1012);
    EXPECT_EQ(w->PressureOutLabelB()->Text(), "1012 mb");

    int ascents = Ascents();
    Click(w->SfcTempIncreaseCanvasB());
    EXPECT_EQ(Temp(), 101);
    EXPECT_EQ(w->SfcTempOutLabelB()->Text(), "10.1ºC");
    EXPECT_EQ(Ascents(), ascents + 1);
    Click(w->SfcTempDecreaseCanvasB());
    EXPECT_EQ(Temp(), 100);

    // Stepping the water up to saturation at 10.0 ºC: 1.21, then 1.22 warms the air.
    w->WaterPercentScrollBarB()->SetValue(120);
    Click(w->WaterPercentIncreaseCanvasB());
    EXPECT_EQ(Water(), 121);
    EXPECT_EQ(Temp(), 100);
    // Measured just before the step that crosses saturation, so the single ascent covers both the
    // water and the temperature change.
    ascents = Ascents();
    Click(w->WaterPercentIncreaseCanvasB());
    EXPECT_EQ(Water(), 122);
    EXPECT_EQ(Temp(), 101);
    EXPECT_EQ(Ascents(), ascents + 1);
    ExpectParcelFollowsSliders();

    // Ten clicks never pass the end of the range.
    w->WaterPercentScrollBarB()->SetValue(0);
    // Handler count at the minimum of 0; a further decrease must not run the handler again.
    const int runs = w->HandlerRuns("WaterPercentScrollBarB_ValueChanged");
    Click(w->WaterPercentDecreaseCanvasB());
    EXPECT_EQ(w->HandlerRuns("WaterPercentScrollBarB_ValueChanged"), runs);
    w->SfcTempScrollBarB()->SetValue(295);
    // From 295, five clicks reach 300 and the other five must leave it there.
    for (int i = 0; i < 10; ++i) Click(w->SfcTempIncreaseCanvasB());
    EXPECT_EQ(Temp(), 300);
}

// Checking either of the two boxes unchecks the other, while unchecking one never checks the
// other.
TEST_F(GasLawPage, MoleculesAndCompositionExcludeEachOther) {
    CheckBox* molecules = w->ShowMoleculesCheckBoxB();
    CheckBox* composition = w->ChemicalCompositionCheckBoxB();
    molecules->SetValue(true);
    composition->SetValue(true);
    EXPECT_FALSE(molecules->Value());
    EXPECT_TRUE(composition->Value());
    molecules->SetValue(true);
    EXPECT_TRUE(molecules->Value());
    EXPECT_FALSE(composition->Value());
    molecules->SetValue(false);  // unchecking leaves the other alone
    EXPECT_FALSE(composition->Value());
    composition->SetValue(true);
    composition->SetValue(false);
    EXPECT_FALSE(molecules->Value());
    // Each of the three display boxes, checked once, is expected to cause exactly one repaint,
    // giving three in total.
    const int refreshes = Refreshes();
    for (CheckBox* box : {w->ShowAtmPropertiesCheckBoxB(), w->ShowExternalPressureCheckBoxB(),
                          w->ShowParcelPressureCheckBoxB()})
        box->SetValue(true);
    EXPECT_EQ(Refreshes(), refreshes + 3);
}

TEST_F(GasLawPage, PaintLeavesCentreAndLastArrowHeadInTheWindow) {
    w->ShowParcelPressureCheckBoxB()->SetValue(true);
    // Paints into an 800 by 700 recording surface, so the centre should be half of each dimension.
    RecordingGraphics g(800, 700);
    w->GasLawCanvasB_Paint(g);
    EXPECT_DOUBLE_EQ(w->centerX, 400);
    EXPECT_DOUBLE_EQ(w->centerY, 350);
    // The expected head is computed by the same arrow-head routine with the same arguments, so the
    // fields left on the window must equal it exactly.
    const ArrowHead last = CalculateArrowHead(53, w->atm.DtR);
    EXPECT_DOUBLE_EQ(w->aX1, last.aX1);
    EXPECT_DOUBLE_EQ(w->aY1, last.aY1);
    EXPECT_DOUBLE_EQ(w->aX2, last.aX2);
    EXPECT_DOUBLE_EQ(w->aY2, last.aY2);
    // Every coordinate recorded during painting must be finite.
    EXPECT_TRUE(g.AllFinite());
    // The real canvas paints through the same routine.
    w->show();
    w->GasLawCanvasB()->grab();
    EXPECT_DOUBLE_EQ(w->centerX, w->GasLawCanvasB()->width() / 2.0);
    EXPECT_DOUBLE_EQ(w->centerY, w->GasLawCanvasB()->height() / 2.0);
}

// Seeded random walk over the page's sliders, step buttons and check boxes.
TEST_F(GasLawPage, RandomWalkKeepsThePageSound) {
    // Collects every label the control catalogue places on this page, so labels added later are
    // checked too.
    std::vector<Label*> labels;
    for (const ControlSpec& design : ControlCatalogue())
        if (design.page() == kIdealGasLawPage && design.kind == ControlKind::Label)
            labels.push_back(w->ControlAs<Label>(design.name));
    ASSERT_GE(labels.size(), 6u);
    ScrollBar* sliders[] = {w->PressureScrollBarB(), w->SfcTempScrollBarB(), w->WaterPercentScrollBarB()};
    Canvas* buttons[] = {w->PressureDecreaseCanvasB(),     w->PressureIncreaseCanvasB(),
                         w->SfcTempDecreaseCanvasB(),      w->SfcTempIncreaseCanvasB(),
                         w->WaterPercentDecreaseCanvasB(), w->WaterPercentIncreaseCanvasB()};
    CheckBox* boxes[] = {w->ShowAtmPropertiesCheckBoxB(), w->ShowExternalPressureCheckBoxB(),
                         w->ShowParcelPressureCheckBoxB(), w->ShowMoleculesCheckBoxB(),
                         w->ChemicalCompositionCheckBoxB()};

    int coupled = 0;
    // A fixed seed makes the walk, and any failing step, reproducible.
    std::mt19937 rng(20240611);
    // Both bounds are inclusive.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        const int temp = Temp(), water = Water();
        const int ascents = Ascents();
        // The ten values split 4:4:1:1 between slider moves, step-button clicks, check-box toggles
        // and a round trip to another page.
        const int kind = pick(0, 9);
        if (kind < 4) {
            ScrollBar* s = sliders[pick(0, 2)];
            // Mostly small moves, where the coupling lives; sometimes beyond the range.
            const int to = pick(0, 4) == 0 ? pick(s->Minimum() - 20, s->Maximum() + 20) : s->Value() + pick(-12, 12);
            s->SetValue(to);
        } else if (kind < 8) {
            Click(buttons[pick(0, 5)]);
        } else if (kind < 9) {
            CheckBox* b = boxes[pick(0, 4)];
            b->SetValue(!b->Value());
        } else {
            w->NavigationTabPanel()->SetValue(pick(0, 1) ? kCloudBasicsPage : kVerticalAtmospherePage);
            w->NavigationTabPanel()->SetValue(kIdealGasLawPage);
        }

        for (Label* l : labels) {
            // The failure message names the offending label.
            ASSERT_FALSE(ReadsNotANumber(l->Text())) << l->objectName().toStdString();
        }
        // Each read-out must equal the page's own formatting of the current slider value.
        ASSERT_EQ(w->SfcTempOutLabelB()->Text(), gaslaw::TemperatureReadout(Temp()));
        ASSERT_EQ(w->WaterPercentOutLabelB()->Text(), gaslaw::WaterReadout(Water()));
        ASSERT_EQ(w->PressureOutLabelB()->Text(), gaslaw::PressureReadout(w->PressureScrollBarB()->Value()));
        ASSERT_FALSE(w->ShowMoleculesCheckBoxB()->Value() && w->ChemicalCompositionCheckBoxB()->Value());
        // Any change to a surface slider, however it came about, must have lifted a new parcel.
        if (Temp() != temp || Water() != water) {
            ASSERT_GT(Ascents(), ascents);
        }
        // A water change that moved the temperature, or the reverse: the coupling ran.
        if ((Temp() != temp) == (Water() != water) && Temp() != temp) ++coupled;
        ExpectParcelFollowsSliders();
        // Every tenth step also paints into an offscreen recording surface of a different size and
        // checks that all coordinates are finite.
        if (step % 10 == 0) {
            RecordingGraphics g(700, 685);
            w->GasLawCanvasB_Paint(g);
            ASSERT_TRUE(g.AllFinite());
        }
    }
    EXPECT_GT(coupled, 10);  // the walk reached saturation often enough to matter
}

}  // namespace
}  // namespace ostrevan
