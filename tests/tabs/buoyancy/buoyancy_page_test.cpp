// The Buoyancy page driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <random>

#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "support/recording_graphics.h"
#include "tabs/buoyancy/buoyancy_controls.h"
#include "tabs/buoyancy/buoyancy_diagram.h"
#include "tabs/buoyancy/buoyancy_layout.h"

namespace ostrevan {
namespace {

using buoyancy::SurfaceCelsius;
using buoyancy::SurfaceReadout;
using testing::DrawingDifference;
using testing::ReadsNotANumber;
using testing::RecordingGraphics;

// The click lands 10 px inside the button canvas, which is enough to fire its handler.
void Click(Canvas* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

// A new main window is switched to the buoyancy page in SetUp, so every test begins just after one
// page entry and its recomputation.
class BuoyancyPage : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Tamrel>();
        w->NavigationTabPanel()->SetValue(kBuoyancyPage);
    }
    void TearDown() override { w.reset(); }

    int Temp() const { return w->SfcTempScrollBarD()->Value(); }
    int Td() const { return w->SfcTdScrollBarD()->Value(); }
    int Recomputations() const { return w->Calls().buoyancyRecomputations; }
    int Refreshes() const { return w->BuoyancyCanvasD()->RefreshCount(); }
    long long Surface() const {
        // The popup index starts at 0 and profiles start at 1, hence the +1.
        return buoyancy::SurfaceLevel(w->atm, w->AtmProfilePopupMenuD()->ListIndex() + 1);
    }

    // The shared columns hold this page's parcel for the sliders and the chosen profile.
    void ExpectParcelFollowsSliders() const {
        const size_t s = static_cast<size_t>(Surface());
        ASSERT_EQ(w->atm.iSfcP, Surface());
        EXPECT_DOUBLE_EQ(w->atm.pT[s], SurfaceCelsius(Temp()));
        EXPECT_DOUBLE_EQ(w->atm.pTd[s], SurfaceCelsius(Td()));
        EXPECT_LE(Td(), Temp());
        const double expected = w->atm.gravity * (w->atm.eD[s] - w->atm.pD[s]) / w->atm.pD[s];
        EXPECT_DOUBLE_EQ(w->atm.pB[s], expected);
        EXPECT_EQ(w->SfcTempOutLabelD()->Text(), SurfaceReadout(Temp()));
        EXPECT_EQ(w->SfcTdOutLabelD()->Text(), SurfaceReadout(Td()));
    }

    std::unique_ptr<Tamrel> w;
};

TEST_F(BuoyancyPage, EnteringThePageLiftsTheStandardParcel) {
    // 333 reads 3.3 ºC because 33.3 − 30 = 3.3.
    EXPECT_EQ(Temp(), 450);  // 451 at design, the profile's 15.0 ºC on entry
    EXPECT_EQ(Td(), 333);
    EXPECT_EQ(w->SfcTempOutLabelD()->Text(), "15.0ºC");
    EXPECT_EQ(w->SfcTdOutLabelD()->Text(), "3.3ºC");
    EXPECT_EQ(Recomputations(), 1);
    ExpectParcelFollowsSliders();
}

TEST_F(BuoyancyPage, EveryProfileSetsTheSlidersAndResetsTheChallenges) {
    const int sliders[7][2] = {{450, 333}, {565, 512}, {510, 462}, {290, 254}, {440, 394}, {140, 113}, {-65, -107}};
    const long long surfaces[7] = {1013, 1013, 1013, 1018, 1010, 1013, 970};
    // The shuffled order makes each choice follow a different profile. The challenge popup is set
    // to 3 beforehand, so that choosing a profile can be seen to reset it to 0.
    for (int index : {3, 6, 1, 5, 2, 4, 0}) {
        SCOPED_TRACE(index);
        w->ChallengesPopupMenuD()->SetListIndex(3);
        const int before = Recomputations();
        w->AtmProfilePopupMenuD()->SetListIndex(index);
        EXPECT_EQ(Temp(), sliders[index][0]);
        EXPECT_EQ(Td(), sliders[index][1]);
        EXPECT_EQ(w->atm.iSfcP, surfaces[index]);
        // One recomputation for the profile, and one more is allowed because moving the sliders to
        // the profile's values can recompute too.
        EXPECT_GE(Recomputations(), before + 1);
        EXPECT_LE(Recomputations(), before + 2);
        EXPECT_EQ(w->ChallengesPopupMenuD()->ListIndex(), 0);
        ExpectParcelFollowsSliders();
        // Every profile must paint with only finite coordinates.
        RecordingGraphics g(717, 687);
        w->BuoyancyCanvasD_Paint(g);
        EXPECT_TRUE(g.AllFinite());
    }
}

TEST_F(BuoyancyPage, UnchangedSlidersStillRecomputeForTheNewProfile) {
    // Sliders already at the tropical profile's values: choosing it moves neither.
    w->SfcTempScrollBarD()->SetValue(565);
    w->SfcTdScrollBarD()->SetValue(512);
    const int before = Recomputations();
    const int refreshes = Refreshes();
    w->AtmProfilePopupMenuD()->SetListIndex(1);
    EXPECT_EQ(Recomputations(), before + 1);
    EXPECT_GT(Refreshes(), refreshes);
    ExpectParcelFollowsSliders();

    // Re-entering the page after another page lifted its own parcel.
    w->NavigationTabPanel()->SetValue(kCloudBasicsPage);
    // The cloud-basics page lifts its own parcel into the shared columns, so re-entering must lift
    // this page's parcel again.
    EXPECT_NE(w->atm.pT[1013], SurfaceCelsius(565));
    w->NavigationTabPanel()->SetValue(kBuoyancyPage);
    EXPECT_EQ(Recomputations(), before + 2);
    ExpectParcelFollowsSliders();
}

TEST_F(BuoyancyPage, DewPointStaysAtOrBelowTheTemperature) {
    struct Case {
        const char* what;
        bool moveTemp;
        int to;
        int endTemp, endTd;
    } const cases[] = {
        {"cooling below the dew point pulls it down", true, 300, 300, 300},
        {"raising the dew point above pushes the temperature", false, 500, 500, 500},
        {"drying", false, 100, 500, 100},
        {"cooling above the dew point", true, 295, 295, 100},
        {"dew point to the temperature", false, 295, 295, 295},
    };
    // The cases run in sequence from 450/333, each starting where the last ended. Coupling moves
    // the partner in the same change, and the whole change still counts as a single recomputation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Recomputations();
        (c.moveTemp ? w->SfcTempScrollBarD() : w->SfcTdScrollBarD())->SetValue(c.to);
        EXPECT_EQ(Temp(), c.endTemp);
        EXPECT_EQ(Td(), c.endTd);
        EXPECT_EQ(Recomputations(), before + 1);  // one change, one recomputation
        ExpectParcelFollowsSliders();
    }
    // The last temperature, 295, is half a degree below zero.
    EXPECT_EQ(w->SfcTempOutLabelD()->Text(), "-.5ºC");
}

TEST_F(BuoyancyPage, StepButtonsMoveOneUnitWithinTheRange) {
    Click(w->SfcTempIncreaseCanvasD());
    EXPECT_EQ(Temp(), 451);
    EXPECT_EQ(w->SfcTempOutLabelD()->Text(), "15.1ºC");
    Click(w->SfcTdDecreaseCanvasD());
    EXPECT_EQ(Td(), 332);
    Click(w->SfcTdIncreaseCanvasD());
    EXPECT_EQ(Td(), 333);
    Click(w->SfcTempDecreaseCanvasD());
    EXPECT_EQ(Temp(), 450);

    ScrollBar* temp = w->SfcTempScrollBarD();
    ScrollBar* td = w->SfcTdScrollBarD();
    temp->SetValue(temp->Maximum());
    int before = Recomputations();
    // At the maximum the increase button changes nothing and triggers no recomputation; the
    // decrease button at the minimum is checked the same way.
    Click(w->SfcTempIncreaseCanvasD());
    EXPECT_EQ(Temp(), temp->Maximum());
    EXPECT_EQ(Recomputations(), before);
    td->SetValue(td->Minimum());
    before = Recomputations();
    Click(w->SfcTdDecreaseCanvasD());
    EXPECT_EQ(Td(), td->Minimum());
    EXPECT_EQ(Recomputations(), before);
    // Raising the dew point past the temperature with a click couples as a drag does.
    temp->SetValue(10);
    td->SetValue(10);
    // Both sliders start at 10, so raising the dew point pushes the temperature up with it.
    Click(w->SfcTdIncreaseCanvasD());
    EXPECT_EQ(Temp(), 11);
    EXPECT_EQ(Td(), 11);
    ExpectParcelFollowsSliders();
}

TEST_F(BuoyancyPage, DisplayModesSetTheEnvironmentBox) {
    CheckBox* env = w->ShowAtmProfileCheckBoxD();
    CheckBox* altitudes = w->ShowIsobarsCheckBoxD();
    PopupMenu* modes = w->VariablesPopupMenuD();
    const int recomputations = Recomputations();

    int refreshes = Refreshes();
    // Density mode forces the environment box on. The box's own handler gives the single repaint.
    modes->SetListIndex(1);  // density checks the box, whose handler repaints
    EXPECT_TRUE(env->Value());
    EXPECT_FALSE(env->isHidden());
    EXPECT_EQ(env->Caption(), "Density Profile");
    EXPECT_EQ(Refreshes(), refreshes + 1);

    altitudes->SetValue(true);
    refreshes = Refreshes();
    // Buoyancy mode hides the box but keeps it checked, and clears the altitudes, for two
    // repaints.
    modes->SetListIndex(2);  // buoyancy hides the box and clears the altitudes
    EXPECT_TRUE(env->isHidden());
    EXPECT_TRUE(env->Value());
    EXPECT_FALSE(altitudes->Value());
    EXPECT_EQ(Refreshes(), refreshes + 2);

    altitudes->SetValue(true);  // the user may turn them on again in this mode
    RecordingGraphics g(717, 687);
    w->BuoyancyCanvasD_Paint(g);
    EXPECT_TRUE(std::any_of(g.ops.begin(), g.ops.end(), [](const auto& o) { return o.text == "19 km"; }));

    refreshes = Refreshes();
    // Returning to temperature shows the box again, changes its caption back, and leaves the
    // altitudes as the user set them.
    modes->SetListIndex(0);  // back to temperature: shown, its earlier state kept
    EXPECT_FALSE(env->isHidden());
    EXPECT_TRUE(env->Value());
    EXPECT_EQ(env->Caption(), "Temperature Profile");
    EXPECT_TRUE(altitudes->Value());
    EXPECT_EQ(Refreshes(), refreshes + 1);

    // Only density mode forces the box on. Passing through buoyancy mode leaves a cleared box
    // cleared.
    env->SetValue(false);
    modes->SetListIndex(1);
    EXPECT_TRUE(env->Value());
    modes->SetListIndex(0);
    env->SetValue(false);
    modes->SetListIndex(2);
    modes->SetListIndex(0);
    EXPECT_FALSE(env->Value());

    refreshes = Refreshes();
    // Each check-box toggle repaints once, and none of them recomputes the parcel.
    for (CheckBox* box : {env, altitudes, w->ShowCloudCheckBoxD()}) box->SetValue(!box->Value());
    EXPECT_EQ(Refreshes(), refreshes + 3);
    EXPECT_EQ(Recomputations(), recomputations);  // nothing is recomputed for the view
}

TEST_F(BuoyancyPage, PaintDrawsTheControlsStateAndKeepsTheLastArrow) {
    w->VariablesPopupMenuD()->SetListIndex(1);
    w->ShowIsobarsCheckBoxD()->SetValue(true);
    w->SfcTdScrollBarD()->SetValue(440);
    RecordingGraphics painted(800, 700);
    w->BuoyancyCanvasD_Paint(painted);

    // These inputs repeat the state set above: first profile, density mode, temperature 450 and
    // dew point 440, with environment and altitudes shown. The window's paint must draw exactly
    // what DrawBuoyancy draws from them.
    buoyancy::BuoyancyInputs in;
    in.profileIndex = 0;
    in.mode = 1;
    in.tempValue = 450;
    in.tdValue = 440;
    in.showEnvironment = true;
    in.showAltitudes = true;
    RecordingGraphics expected(800, 700);
    const buoyancy::BuoyancyDrawn drawn = buoyancy::DrawBuoyancy(expected, w->atm, w->style, in);
    ASSERT_EQ(DrawingDifference(painted, expected), "");
    ASSERT_GT(drawn.arrowHeadCalls, 0);
    // After painting, the window keeps the last arrow head drawn.
    EXPECT_DOUBLE_EQ(w->aX1, drawn.lastArrowHead.aX1);
    EXPECT_DOUBLE_EQ(w->aY2, drawn.lastArrowHead.aY2);
    // The real canvas paints through the same routine.
    w->show();
    // A real show and grab paints the live canvas as well.
    EXPECT_FALSE(w->BuoyancyCanvasD()->grab().isNull());
}

// Seeded random walk over the page's sliders, step buttons, popups and check boxes.
TEST_F(BuoyancyPage, RandomWalkKeepsThePageSound) {
    std::vector<Label*> labels;
    // Every label the catalogue places on this page is gathered, so the NaN check covers them all.
    for (const ControlSpec& design : ControlCatalogue())
        if (design.page() == kBuoyancyPage && design.kind == ControlKind::Label)
            labels.push_back(w->ControlAs<Label>(design.name));
    ASSERT_GE(labels.size(), 4u);
    ScrollBar* sliders[] = {w->SfcTempScrollBarD(), w->SfcTdScrollBarD()};
    Canvas* buttons[] = {w->SfcTempDecreaseCanvasD(), w->SfcTempIncreaseCanvasD(), w->SfcTdDecreaseCanvasD(),
                         w->SfcTdIncreaseCanvasD()};
    CheckBox* boxes[] = {w->ShowAtmProfileCheckBoxD(), w->ShowIsobarsCheckBoxD(), w->ShowCloudCheckBoxD()};

    // A fixed seed makes every run walk the same 3000 steps.
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int clouds = 0, coupled = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int temp = Temp(), td = Td();
        const int before = Recomputations();
        // Of the 20 kinds, 7 move a slider, 5 click a step button, 3 toggle a box, 2 change the
        // mode, 2 change the profile and 1 makes a round trip through another page.
        const int kind = pick(0, 19);
        bool slid = false;
        if (kind < 7) {
            ScrollBar* s = sliders[pick(0, 1)];
            // Mostly small moves, where the coupling lives; sometimes anywhere, even beyond the range.
            const int to = pick(0, 4) == 0 ? pick(s->Minimum() - 20, s->Maximum() + 20) : s->Value() + pick(-15, 15);
            s->SetValue(to);
            slid = true;
        } else if (kind < 12) {
            Click(buttons[pick(0, 3)]);
            slid = true;
        } else if (kind < 15) {
            CheckBox* b = boxes[pick(0, 2)];
            b->SetValue(!b->Value());
        } else if (kind < 17) {
            w->VariablesPopupMenuD()->SetListIndex(pick(0, 2));
        } else if (kind < 19) {
            w->AtmProfilePopupMenuD()->SetListIndex(pick(0, 6));
            ASSERT_EQ(w->ChallengesPopupMenuD()->ListIndex(), 0);
        } else {
            w->NavigationTabPanel()->SetValue(pick(0, 1) ? kCloudBasicsPage : kIdealGasLawPage);
            w->NavigationTabPanel()->SetValue(kBuoyancyPage);
        }

        for (Label* l : labels) {
            ASSERT_FALSE(ReadsNotANumber(l->Text())) << l->objectName().toStdString();
        }
        ASSERT_EQ(w->ShowAtmProfileCheckBoxD()->isHidden(), w->VariablesPopupMenuD()->ListIndex() == 2);
        // A slide that moved either value must recompute exactly once. A click at a limit moves
        // nothing, so it is not counted.
        if (slid && (Temp() != temp || Td() != td)) {
            ASSERT_EQ(Recomputations(), before + 1);
        }
        // A step counts as coupled when one slide moved both values.
        if (Temp() != temp && Td() != td && slid) ++coupled;
        ExpectParcelFollowsSliders();
        if (step % 10 == 0) {
            // Sizes from 417 x 487 to 1017 x 887 test that the layout stays finite away from the
            // design canvas.
            RecordingGraphics g(717 + pick(-300, 300), 687 + pick(-200, 200));
            w->BuoyancyCanvasD_Paint(g);
            ASSERT_TRUE(g.AllFinite());
            clouds += !g.All("DrawArcShape").empty() || std::any_of(g.ops.begin(), g.ops.end(), [](const auto& o) {
                return o.text == "Cloud Top";
            });
        }
    }
    // Both counts show the walk reached the cases it exists for: coupling across the dew point,
    // and drawn clouds.
    EXPECT_GT(coupled, 10);  // the walk crossed the dew point often enough to matter
    EXPECT_GT(clouds, 10);
}

}  // namespace
}  // namespace ostrevan
