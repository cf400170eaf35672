// The Convergence page driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "platform/arrow_head.h"
#include "support/guidance_rebuild.h"
#include "support/recording_graphics.h"
#include "tabs/convergence/convergence_diagram.h"

namespace ostrevan {
namespace {

using testing::DrawingDifference;
using testing::ReadsNotANumber;
using testing::RecordingGraphics;

// Each test gets a fresh main window switched to the convergence page, so every test starts from
// the page's opening state.
class ConvergencePage : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Tamrel>();
        w->NavigationTabPanel()->SetValue(kConvergencePage);
    }
    void TearDown() override { w.reset(); }

    // Convergence, precipitation, climate regimes.
    std::string Boxes() const {
        // Returns one '0' or '1' per box, in the order convergence, precipitation, climate
        // regimes.
        std::string s;
        for (CheckBox* b : {w->ShowConvergenceCheckBoxF(), w->ShowPrecipitationCheckBoxF(),
                            w->ShowClimateRegimesCheckBoxF()})
            s += b->Value() ? '1' : '0';
        return s;
    }
    // Repaints are found by comparing this count before and after a change.
    int Refreshes() const { return w->ConvergenceCanvasF()->RefreshCount(); }

    std::unique_ptr<Tamrel> w;
};

TEST_F(ConvergencePage, OpensWithPrecipitationOverTheAverageWinds) {
    EXPECT_EQ(Boxes(), "010");
    EXPECT_EQ(w->ScenarioPopupMenuF()->ListIndex(), 0);
    const char* items[] = {"Average Global Winds", "January Global Winds", "April Global Winds",
                           "July Global Winds", "October Global Winds"};
    ASSERT_EQ(w->ScenarioPopupMenuF()->ListCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->ScenarioPopupMenuF()->List(i), items[i]);
}

// Each step checks or unchecks one box; the boxes then read convergence,
// precipitation, climate regimes.
TEST_F(ConvergencePage, CheckBoxesExcludeEachOtherAndMayAllBeOff) {
    struct Step {
        int box;  // 0 convergence, 1 precipitation, 2 climate regimes
        bool check;
        const char* after;
    };
    const Step steps[] = {
        {2, true, "001"},   // climate regimes replaces precipitation
        {0, true, "100"},
        {1, true, "010"},
        {1, false, "000"},  // unchecking the only box leaves none
        {0, true, "100"},
        {0, false, "000"},
        {2, true, "001"},
        {2, false, "000"},
        {1, true, "010"},
    };
    CheckBox* boxes[] = {w->ShowConvergenceCheckBoxF(), w->ShowPrecipitationCheckBoxF(),
                         w->ShowClimateRegimesCheckBoxF()};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        // A change may refresh more than once, so the test requires only an increase.
        const int refreshes = Refreshes();
        boxes[s.box]->SetValue(s.check);
        EXPECT_EQ(Boxes(), s.after);
        EXPECT_GT(Refreshes(), refreshes);
    }
    // A click by the person does the same as a change by the program.
    QTest::mouseClick(w->ShowConvergenceCheckBoxF(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_EQ(Boxes(), "100");
}

TEST_F(ConvergencePage, ClimateRegimesRepaintShowsDryAndWet) {
    w->ShowClimateRegimesCheckBoxF()->SetValue(true);
    RecordingGraphics g(717, 687);
    w->ConvergenceCanvasF_Paint(g);
    int dry = 0, wet = 0, other = 0;
    // The four Dry and three Wet labels match the diagram's odd and even boundaries.
    for (const auto& op : g.All("DrawTextShape")) (op.text == "Dry" ? dry : op.text == "Wet" ? wet : other)++;
    EXPECT_EQ(dry, 4);
    EXPECT_EQ(wet, 3);
    EXPECT_EQ(other, 0);
}

TEST_F(ConvergencePage, EachScenarioChangeRepaintsOnce) {
    for (int scenario : {3, 1, 0, 4, 2}) {
        SCOPED_TRACE(scenario);
        const int refreshes = Refreshes();
        const int runs = w->HandlerRuns("ScenarioPopupMenuF_Change");
        w->ScenarioPopupMenuF()->SetListIndex(scenario);
        // Each index change runs the handler once and refreshes exactly once, and it leaves the
        // boxes untouched.
        EXPECT_EQ(w->HandlerRuns("ScenarioPopupMenuF_Change"), runs + 1);
        EXPECT_EQ(Refreshes(), refreshes + 1);
        EXPECT_EQ(Boxes(), "010");
    }
}

// The guidance text is rebuilt from the unchanged challenge choice before the repaint.
TEST_F(ConvergencePage, ScenarioRebuildsTheGuidanceTextBeforeTheRepaint) {
    testing::ExpectGuidanceRebuiltBeforeRepaint(
        w->ChallengeTextAreaF(), w->ChallengesPopupMenuF(), {0, 2}, w->ScenarioPopupMenuF(), {3, 1, 0}, "scenario",
        [this] { w->InfoTextF(); }, [this] { return Refreshes(); });
}

TEST_F(ConvergencePage, PaintDrawsTheControlsAndLeavesTheWindFields) {
    // Cd stays 0 until the page has painted once.
    EXPECT_EQ(w->Cd, 0);  // before the first drawing
    w->ScenarioPopupMenuF()->SetListIndex(3);
    w->ShowConvergenceCheckBoxF()->SetValue(true);
    RecordingGraphics painted(800, 700);
    w->ConvergenceCanvasF_Paint(painted);
    RecordingGraphics expected(800, 700);
    convergence::ConvergenceInputs in;
    in.scenario = 3;
    in.showConvergence = true;
    in.showPrecipitation = false;
    // Drawing the same inputs straight through DrawConvergence, with the window's atmosphere and
    // style, must match the window's paint exactly.
    convergence::DrawConvergence(expected, w->atm, w->style, in);
    ASSERT_EQ(DrawingDifference(painted, expected), "");

    // The export's picture size: the centre, the drag and the last band's wind stay in the window.
    EXPECT_EQ(w->centerX, 352.5);
    EXPECT_EQ(w->centerY, 350);
    EXPECT_EQ(w->Cd, 0.02);
    const convergence::Circulation july = convergence::ComputeCirculation(3);
    // The window keeps band 18's wind for the July scenario (index 3).
    EXPECT_EQ(w->Ufinal, july.bandWind[18].Ufinal);
    EXPECT_EQ(w->Vfinal, july.bandWind[18].Vfinal);
    EXPECT_EQ(w->Fc, july.bandWind[18].Fc);
    EXPECT_EQ(w->Wgeo, july.bandWind[18].Wgeo);
    EXPECT_EQ(w->Density, july.bandWind[18].Density);
    EXPECT_TRUE(w->WindIterationConverged);
    const ArrowHead last = CalculateArrowHead(180, w->atm.DtR);
    EXPECT_EQ(w->aX1, last.aX1);
    EXPECT_EQ(w->aY1, last.aY1);
    EXPECT_EQ(w->aX2, last.aX2);
    EXPECT_EQ(w->aY2, last.aY2);

    // The real canvas paints through the same routine.
    w->show();
    // grab paints the real canvas, after which the centre follows that canvas's own size rather
    // than 800x700.
    w->ConvergenceCanvasF()->grab();
    const convergence::ConvergenceLayout L =
        convergence::ConvergenceLayoutFor(w->ConvergenceCanvasF()->width(), w->ConvergenceCanvasF()->height());
    EXPECT_EQ(w->centerX, L.centerX);
    EXPECT_EQ(w->centerY, L.centerY);
}

TEST_F(ConvergencePage, EnteringThePageRepaints) {
    w->NavigationTabPanel()->SetValue(kMountainsPage);
    const int refreshes = Refreshes();
    // Coming back from another page refreshes the canvas once.
    w->NavigationTabPanel()->SetValue(kConvergencePage);
    EXPECT_EQ(Refreshes(), refreshes + 1);
}

// Checks each number the window keeps after painting.
bool FieldsFinite(const Tamrel& t) {
    for (double v : {t.centerX, t.centerY, t.Cd, t.Fc, t.Wgeo, t.Density, t.Ufinal, t.Vfinal, t.aX1, t.aY1, t.aX2,
                     t.aY2})
        if (!std::isfinite(v)) return false;
    return true;
}

// Seeded random walk over the page's popup and check boxes, the background and
// the window's size, painting on the real canvas and on recording surfaces.
TEST_F(ConvergencePage, RandomWalkKeepsThePageSound) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    CheckBox* boxes[] = {w->ShowConvergenceCheckBoxF(), w->ShowPrecipitationCheckBoxF(),
                         w->ShowClimateRegimesCheckBoxF()};
    std::vector<QWidget*> texts;
    for (const ControlSpec& design : ControlCatalogue())
        if (design.page() == kConvergencePage) texts.push_back(w->Control(design.name));

    // The fixed seed makes the walk the same on every run.
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int painted = 0;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // Kinds 0-4 toggle a box, 5-7 change the scenario, 8 toggles the background and 9 resizes
        // the window.
        const int kind = pick(0, 9);
        if (kind < 5) {
            CheckBox* b = boxes[pick(0, 2)];
            if (pick(0, 1))
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
            else
                b->SetValue(!b->Value());
        } else if (kind < 8) {
            // Now and then an index the popup does not hold, which leaves it without a selection.
            w->ScenarioPopupMenuF()->SetListIndex(pick(0, 9) == 0 ? pick(-1, 6) : pick(0, 4));
        } else if (kind < 9) {
            w->_FileToogleBackgroundColor_Action();
        } else {
            w->resize(pick(900, 1400), pick(650, 1000));
        }
        // Queued repaints and resizes run before the checks.
        QCoreApplication::processEvents();

        int checked = 0;
        for (CheckBox* b : boxes) checked += b->Value();
        ASSERT_LE(checked, 1);
        // Reads each control's visible text according to its type, and no control on the page may
        // read as not-a-number.
        for (QWidget* control : texts) {
            std::string text;
            if (auto* label = dynamic_cast<Label*>(control)) text = label->Text();
            if (auto* area = dynamic_cast<TextArea*>(control)) text = area->Text();
            if (auto* box = dynamic_cast<CheckBox*>(control)) text = box->Caption();
            if (auto* popup = dynamic_cast<PopupMenu*>(control))
                for (int i = 0; i < popup->ListCount(); ++i) text += popup->List(i) + " ";
            ASSERT_FALSE(ReadsNotANumber(text)) << control->objectName().toStdString();
        }
        // Steps 0, 3, ..., 597 give the 200 recorded paints that are checked at the end.
        if (step % 3 == 0) {
            RecordingGraphics g(w->ConvergenceCanvasF()->width(), w->ConvergenceCanvasF()->height());
            w->ConvergenceCanvasF_Paint(g);
            ASSERT_TRUE(g.AllFinite());
            // The six cells are drawn in every state the walk can reach.
            ASSERT_EQ(g.All("DrawRoundRect").size(), 6u);
            ++painted;
        }
        // Every 25th step also paints the real canvas.
        if (step % 25 == 0) w->ConvergenceCanvasF()->grab();
        ASSERT_TRUE(FieldsFinite(*w));
    }
    EXPECT_EQ(painted, 200);
}

}  // namespace
}  // namespace ostrevan
