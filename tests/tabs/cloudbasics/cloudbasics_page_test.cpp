// The Cloud Basics page driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "app/window_fixture.h"
#include "export/save_diagram.h"
#include "platform/text_fit.h"
#include "support/real_text.h"
#include "support/recording_graphics.h"
#include "tabs/cloudbasics/cloudbasics_diagram.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"
#include "tabs/cloudbasics/cloudbasics_table.h"

namespace ostrevan {
namespace {

using cloudbasics::SurfaceTemperature;
using testing::DrawingDifference;
using testing::DrawOp;
using testing::InkBox;
using testing::RealTextWidth;
using testing::ReadsNotANumber;
using testing::RecordingGraphics;

void Send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
void Press(QWidget* w, QPoint p) { Send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void DragTo(QWidget* w, QPoint p) { Send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
void Release(QWidget* w, QPoint p) { Send(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
void Click(Canvas* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

class CloudBasicsPage : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        w().NavigationTabPanel()->SetValue(kCloudBasicsPage);
    }
    int Temp() { return w().SfcTempScrollBarC()->Value(); }
    int Td() { return w().SfcTdScrollBarC()->Value(); }
    int Level() { return w().AltitudeScrollBarC()->Value(); }
    int Ascents() { return w().Calls().parcelAscents; }
    int Refreshes() { return w().CloudBasicsCanvasC()->RefreshCount(); }
    Canvas* canvas() { return w().CloudBasicsCanvasC(); }

    // The column's surface is the parcel the two sliders give.
    void ExpectParcelFollowsSliders() {
        EXPECT_EQ(w().atm.pT[1013], SurfaceTemperature(Temp()));
        EXPECT_EQ(w().atm.pTd[1013], SurfaceTemperature(Td()));
    }
};

TEST_F(CloudBasicsPage, EnteringThePageLiftsItsOwnParcel) {
    EXPECT_EQ(Ascents(), 1);
    EXPECT_EQ(w().AltitudeOutLabelC()->Text(), "1013 mb");
    EXPECT_EQ(w().SfcTempOutLabelC()->Text(), "20.0ºC");
    EXPECT_EQ(w().SfcTdOutLabelC()->Text(), "10.0ºC");
    ExpectParcelFollowsSliders();
    EXPECT_EQ(w().atm.iLCL, 874);

    // Page B overwrites the shared column; coming back lifts this page's parcel again.
    w().NavigationTabPanel()->SetValue(kIdealGasLawPage);
    ASSERT_NE(w().atm.pT[1013], 20.0);
    const int refreshes = Refreshes();
    w().NavigationTabPanel()->SetValue(kCloudBasicsPage);
    EXPECT_EQ(Ascents(), 3);
    EXPECT_GT(Refreshes(), refreshes);
    ExpectParcelFollowsSliders();
}

TEST_F(CloudBasicsPage, PaintDrawsTheControlsStateAndLeavesZP) {
    w().AltitudeScrollBarC()->SetValue(640);
    w().ShowAtmDataCheckBoxC()->SetValue(true);
    w().ShowCloudCheckBoxC()->SetValue(true);
    w().ShowIsobarsCheckBoxC()->SetValue(true);
    w().ShowParcelTemperatureCheckBoxC()->SetValue(false);
    RecordingGraphics painted(800, 700);
    w().CloudBasicsCanvasC_Paint(painted);
    EXPECT_EQ(w().zP, 640);

    cloudbasics::CloudBasicsInputs in;
    in.parcelLevel = 640;
    in.showAtmData = in.showCloud = in.showIsobars = true;
    in.showParcelTemperature = false;
    RecordingGraphics expected(800, 700);
    cloudbasics::DrawCloudBasics(expected, w().atm, w().style, in);
    ASSERT_EQ(DrawingDifference(painted, expected), "");
    // The canvas paints through the same routine.
    w().AltitudeScrollBarC()->SetValue(700);
    canvas()->grab();
    EXPECT_EQ(w().zP, 700);
}

struct Coupling {
    const char* what;
    int startTemp, startTd;
    bool moveTd;  // the dew-point slider is moved, else the temperature slider
    int to;
    int endTemp, endTd;
    const char *tempText, *tdText;
};

TEST_F(CloudBasicsPage, DewPointNeverPassesTheTemperature) {
    const Coupling cases[] = {
        {"cooling to the dew point's 9.9", 400, 300, false, 299, 299, 299, "9.9ºC", "9.9ºC"},
        {"moist to 20.1 warms the air", 400, 300, true, 401, 401, 401, "20.1ºC", "20.1ºC"},
        {"cooling above the dew point", 400, 300, false, 350, 350, 300, "15.0ºC", "10.0ºC"},
        {"drying", 400, 300, true, 0, 400, 0, "20.0ºC", "-20.0ºC"},
        {"freezing just below zero", 400, 195, false, 195, 195, 195, "-.5ºC", "-.5ºC"},
        {"saturating with equal values", 400, 300, true, 400, 400, 400, "20.0ºC", "20.0ºC"},
    };
    for (const Coupling& c : cases) {
        SCOPED_TRACE(c.what);
        // Reach the start state through the handlers, dew point low first.
        w().SfcTdScrollBarC()->SetValue(0);
        w().SfcTempScrollBarC()->SetValue(c.startTemp);
        w().SfcTdScrollBarC()->SetValue(c.startTd);
        ASSERT_EQ(Temp(), c.startTemp);
        ASSERT_EQ(Td(), c.startTd);
        const int ascents = Ascents();
        const int refreshes = Refreshes();
        (c.moveTd ? w().SfcTdScrollBarC() : w().SfcTempScrollBarC())->SetValue(c.to);
        EXPECT_EQ(Temp(), c.endTemp);
        EXPECT_EQ(Td(), c.endTd);
        EXPECT_EQ(w().SfcTempOutLabelC()->Text(), c.tempText);
        EXPECT_EQ(w().SfcTdOutLabelC()->Text(), c.tdText);
        EXPECT_EQ(Ascents(), ascents + 1);
        EXPECT_EQ(Refreshes(), refreshes + 1);
        ExpectParcelFollowsSliders();
    }
}

TEST_F(CloudBasicsPage, PressureSliderOnlyRelabelsAndRepaints) {
    const int ascents = Ascents();
    for (int p : {500, 200, 1013, 874}) {
        const int refreshes = Refreshes();
        w().AltitudeScrollBarC()->SetValue(p);
        EXPECT_EQ(w().AltitudeOutLabelC()->Text(), std::to_string(p) + " mb");
        EXPECT_EQ(Refreshes(), refreshes + 1);
    }
    EXPECT_EQ(Ascents(), ascents);
}

TEST_F(CloudBasicsPage, StepButtonsMoveOneUnitAndStopAtTheEnds) {
    // The pressure slider starts at 1013: increase does nothing.
    Click(w().AltitudeIncreaseCanvasC());
    EXPECT_EQ(Level(), 1013);
    EXPECT_EQ(w().HandlerRuns("AltitudeScrollBarC_ValueChanged"), 0);
    Click(w().AltitudeDecreaseCanvasC());
    EXPECT_EQ(Level(), 1012);
    EXPECT_EQ(w().AltitudeOutLabelC()->Text(), "1012 mb");
    w().AltitudeScrollBarC()->SetValue(201);
    Click(w().AltitudeDecreaseCanvasC());
    Click(w().AltitudeDecreaseCanvasC());
    EXPECT_EQ(Level(), 200);
    EXPECT_EQ(w().AltitudeOutLabelC()->Text(), "200 mb");

    // With the two equal, each slider's outward button pulls the other along.
    w().SfcTdScrollBarC()->SetValue(400);
    ASSERT_EQ(Temp(), 400);
    int ascents = Ascents();
    Click(w().SfcTempDecreaseCanvasC());
    EXPECT_EQ(Temp(), 399);
    EXPECT_EQ(Td(), 399);
    EXPECT_EQ(Ascents(), ascents + 1);
    Click(w().SfcTdIncreaseCanvasC());
    EXPECT_EQ(Temp(), 400);
    EXPECT_EQ(Td(), 400);
    // The other two move one slider only.
    Click(w().SfcTempIncreaseCanvasC());
    EXPECT_EQ(Temp(), 401);
    EXPECT_EQ(Td(), 400);
    Click(w().SfcTdDecreaseCanvasC());
    EXPECT_EQ(Temp(), 401);
    EXPECT_EQ(Td(), 399);
    ExpectParcelFollowsSliders();

    // At the ends of the range nothing runs.
    w().SfcTempScrollBarC()->SetValue(500);
    w().SfcTdScrollBarC()->SetValue(0);
    const int tempRuns = w().HandlerRuns("SfcTempScrollBarC_ValueChanged");
    const int tdRuns = w().HandlerRuns("SfcTdScrollBarC_ValueChanged");
    ascents = Ascents();
    Click(w().SfcTempIncreaseCanvasC());
    Click(w().SfcTdDecreaseCanvasC());
    EXPECT_EQ(Temp(), 500);
    EXPECT_EQ(Td(), 0);
    EXPECT_EQ(w().HandlerRuns("SfcTempScrollBarC_ValueChanged"), tempRuns);
    EXPECT_EQ(w().HandlerRuns("SfcTdScrollBarC_ValueChanged"), tdRuns);
    EXPECT_EQ(Ascents(), ascents);
}

TEST_F(CloudBasicsPage, EveryCheckBoxRepaintsOnce) {
    for (CheckBox* box : {w().ShowAtmDataCheckBoxC(), w().ShowParcelTemperatureCheckBoxC(),
                          w().ShowIsobarsCheckBoxC(), w().ShowCloudCheckBoxC(), w().ShowWarmingCheckBoxC()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const int refreshes = Refreshes();
        const int ascents = Ascents();
        box->SetValue(!box->Value());
        EXPECT_EQ(Refreshes(), refreshes + 1);
        EXPECT_EQ(Ascents(), ascents);
    }
}

TEST_F(CloudBasicsPage, PressAndDragOnThePressureAxisMoveTheParcel) {
    ASSERT_EQ(canvas()->width(), 700);
    ASSERT_EQ(canvas()->height(), 685);
    // The "500" tick stands at y 358.66: a press there selects the level drawn there.
    Press(canvas(), {70, 358});
    EXPECT_EQ(Level(), 499);
    EXPECT_EQ(w().AltitudeOutLabelC()->Text(), "499 mb");
    DragTo(canvas(), {60, 69});
    EXPECT_EQ(Level(), 200);
    DragTo(canvas(), {80, 580});
    EXPECT_EQ(Level(), cloudbasics::PressureAtY(700, 685, 580, w().atm.cLog10));
    // Beyond the bottom, still in the band: the slider takes its end.
    DragTo(canvas(), {70, 597});
    EXPECT_EQ(Level(), 1013);
    // Out of the band the level stays; back in, it follows again.
    DragTo(canvas(), {150, 300});
    EXPECT_EQ(Level(), 1013);
    DragTo(canvas(), {84, 300});
    EXPECT_EQ(Level(), cloudbasics::PressureAtY(700, 685, 300, w().atm.cLog10));
    Release(canvas(), {84, 300});

    // A press outside the band keeps nothing: no drag follows it.
    const int level = Level();
    const int drags = w().HandlerRuns("CloudBasicsCanvasC_MouseDrag");
    Press(canvas(), {85, 300});
    DragTo(canvas(), {70, 500});
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(w().HandlerRuns("CloudBasicsCanvasC_MouseDrag"), drags);
    Release(canvas(), {70, 500});
    EXPECT_TRUE(w().CloudBasicsCanvasC_MouseDown(56, 54));
    EXPECT_FALSE(w().CloudBasicsCanvasC_MouseDown(55, 54));
}

TEST_F(CloudBasicsPage, AQuickDragPastAnEndOfTheAxisTakesThatEnd) {
    auto at = [this](int y) { return cloudbasics::PressureAtY(700, 685, y, w().atm.cLog10); };
    struct Step {
        QPoint to;
        int level;
    };
    struct Drag {
        const char* what;
        QPoint press;
        std::vector<Step> steps;
    };
    const Drag drags[] = {
        // From far up the axis to well below its bottom end and a little aside,
        // back onto the axis, then past its top end.
        {"through both ends",
         {70, 300},
         {{{72, 560}, at(560)}, {{95, 640}, 1013}, {{70, 120}, at(120)}, {{65, 10}, 200}}},
        // Out sideways first: a later position past an end changes nothing.
        {"sideways first", {70, 400}, {{{120, 560}, at(400)}, {{120, 640}, at(400)}, {{70, 640}, at(400)}}},
        // A flick to the side and down leaves through the side, though it ends below the axis.
        {"out through a side on a slant", {70, 300}, {{{200, 650}, at(300)}}},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        Press(canvas(), d.press);
        for (const Step& s : d.steps) {
            DragTo(canvas(), s.to);
            EXPECT_EQ(Level(), s.level) << s.to.x() << " " << s.to.y();
            EXPECT_EQ(w().AltitudeOutLabelC()->Text(), cloudbasics::PressureReadout(s.level));
        }
        Release(canvas(), d.steps.back().to);
    }
}

TEST_F(CloudBasicsPage, TheBandFollowsTheResizedCanvas) {
    ResizeContent(1300, 900);
    const int W = canvas()->width();
    const int H = canvas()->height();
    ASSERT_GT(W, 700);
    ASSERT_GT(H, 685);
    // Where the design canvas had its axis there is nothing to hit now.
    const int level = Level();
    Press(canvas(), {70, 359});
    Release(canvas(), {70, 359});
    EXPECT_EQ(Level(), level);

    const cloudbasics::Scales s = cloudbasics::CloudScales(W, H, w().atm.cLog10);
    const int x = static_cast<int>(s.frame.plotLeft);
    const int y = static_cast<int>(std::lround(s.yOfPressure(400)));
    Press(canvas(), {x, y});
    Release(canvas(), {x, y});
    EXPECT_EQ(Level(), 400);
}

// Seeded random walk over the page's sliders, step buttons, boxes, and presses
// and drags anywhere on the canvas.
TEST_F(CloudBasicsPage, RandomWalkKeepsThePageSound) {
    std::vector<Label*> labels;
    for (const ControlSpec& design : ControlCatalogue())
        if (design.page() == kCloudBasicsPage && design.kind == ControlKind::Label)
            labels.push_back(w().ControlAs<Label>(design.name));
    ASSERT_GE(labels.size(), 6u);
    ScrollBar* sliders[] = {w().AltitudeScrollBarC(), w().SfcTempScrollBarC(), w().SfcTdScrollBarC()};
    Canvas* buttons[] = {w().AltitudeDecreaseCanvasC(), w().AltitudeIncreaseCanvasC(), w().SfcTempDecreaseCanvasC(),
                         w().SfcTempIncreaseCanvasC(),  w().SfcTdDecreaseCanvasC(),    w().SfcTdIncreaseCanvasC()};
    CheckBox* boxes[] = {w().ShowAtmDataCheckBoxC(), w().ShowParcelTemperatureCheckBoxC(), w().ShowIsobarsCheckBoxC(),
                         w().ShowCloudCheckBoxC(), w().ShowWarmingCheckBoxC()};

    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    bool pressed = false;
    int moves = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int level = Level();
        const int kind = pick(0, 19);
        if (kind < 5) {
            ScrollBar* s = sliders[pick(0, 2)];
            const int to = pick(0, 4) == 0 ? pick(s->Minimum() - 50, s->Maximum() + 50) : s->Value() + pick(-15, 15);
            s->SetValue(to);
        } else if (kind < 9) {
            Click(buttons[pick(0, 5)]);
        } else if (kind < 11) {
            CheckBox* b = boxes[pick(0, 4)];
            b->SetValue(!b->Value());
        } else if (kind < 19) {
            // Mostly near the axis, where the band is, sometimes anywhere or off the canvas.
            const QPoint p = pick(0, 2) == 0 ? QPoint(pick(-20, 720), pick(-20, 705))
                                             : QPoint(pick(50, 90), pick(40, 610));
            const int action = pick(0, 3);
            if (action == 0) {
                Press(canvas(), p);
                pressed = true;
            } else if (action == 3) {
                Release(canvas(), p);
                pressed = false;
            } else if (pressed) {
                DragTo(canvas(), p);
            }
        } else {
            w().NavigationTabPanel()->SetValue(pick(0, 1) ? kIdealGasLawPage : kVerticalAtmospherePage);
            w().NavigationTabPanel()->SetValue(kCloudBasicsPage);
        }

        for (Label* l : labels) ASSERT_FALSE(ReadsNotANumber(l->Text())) << l->objectName().toStdString();
        ASSERT_LE(Td(), Temp());
        ASSERT_GE(Level(), 200);
        ASSERT_LE(Level(), 1013);
        ASSERT_EQ(w().AltitudeOutLabelC()->Text(), cloudbasics::PressureReadout(Level()));
        ASSERT_EQ(w().SfcTempOutLabelC()->Text(), cloudbasics::TemperatureReadout(Temp()));
        ASSERT_EQ(w().SfcTdOutLabelC()->Text(), cloudbasics::TemperatureReadout(Td()));
        ExpectParcelFollowsSliders();
        if (Level() != level) ++moves;
        if (step % 10 == 0) {
            RecordingGraphics g(700, 685);
            w().CloudBasicsCanvasC_Paint(g);
            ASSERT_TRUE(g.AllFinite());
        }
        if (step % 250 == 0) canvas()->grab();
    }
    EXPECT_GT(moves, 300);
    EXPECT_GT(w().HandlerRuns("CloudBasicsCanvasC_MouseDrag"), 100);
}

// Where the Cloud Basics diagram is drawn: the canvas at the design size, at the
// smallest window and at 1600 x 1000, and the saved picture.
struct Surface {
    const char* name;
    int width, height;
};

class CloudBasicsTable : public CloudBasicsPage {
protected:
    void SetUp() override {
        CloudBasicsPage::SetUp();
        w().ShowAtmDataCheckBoxC()->SetValue(true);
    }
    std::vector<Surface> Surfaces() {
        const ControlSpec* canvas = FindControl("CloudBasicsCanvasC");
        EXPECT_NE(canvas, nullptr);
        if (!canvas) return {};
        const ControlRect design = LockedRect(*canvas, kDesignWindowWidth, kDesignWindowHeight);
        const ControlRect smallest = LockedRect(*canvas, w().MinWidth(), w().MinHeight());
        const ControlRect large = LockedRect(*canvas, 1600, 1000);
        return {{"design", design.width, design.height},
                {"smallest", smallest.width, smallest.height},
                {"1600x1000", large.width, large.height},
                {"picture", exporting::kPictureWidth, exporting::kPictureHeight}};
    }
    // Slider values of the surface temperature and dew point.
    void SetParcel(int temp, int td) {
        w().SfcTdScrollBarC()->SetValue(0);
        w().SfcTempScrollBarC()->SetValue(temp);
        w().SfcTdScrollBarC()->SetValue(td);
    }
    // The page's drawing at `level` on a surface, measured in the real fonts.
    RecordingGraphics Paint(const Surface& surface, int level) {
        w().AltitudeScrollBarC()->SetValue(level);
        RecordingGraphics g(surface.width, surface.height);
        real.MeasureFor(g);
        w().CloudBasicsCanvasC_Paint(g);
        return g;
    }
    // The table's texts at their places on a surface, at `level`.
    std::vector<cloudbasics::TableText> Table(const Surface& surface, int level) {
        return cloudbasics::PropertiesTable(w().atm, level, cloudbasics::CondensationWarming(w().atm, level),
                                            surface.width - 300, surface.height);
    }

    RealTextWidth real;
};

// The properties table is one block at the places the table gives its texts,
// moved left as a whole by an amount that depends on the surface alone: at one
// size it stands still while the parcel moves through every level and the
// sliders' extremes. Every label keeps a clear gap before its value, no text
// crosses the surface's edge less its margin, and where the block moves it moves
// just far enough for the widest text shown.
TEST_F(CloudBasicsTable, StandsStillAsOneBlockClearOfItsEdgeAndItsLabels) {
    const MeasureText width = real.AtSize(16);
    // Slider values: the design parcel, the coldest (three-digit temperatures),
    // the warmest and wettest (two-digit heights, water and warming), the driest.
    const std::pair<int, int> parcels[] = {{400, 300}, {0, 0}, {500, 500}, {500, 0}};
    constexpr double kLabelGap = 4;
    // The left edges each column takes at one size: the headings, the labels, the
    // values and the warming value (texts 0-1, 2-10, 11-19 less 18, 18).
    auto columnOf = [](size_t i) { return i < 2 ? 0 : i < 11 ? 1 : i == 18 ? 3 : 2; };

    // The table does not depend on the other boxes; without the traces each drawing is quicker.
    w().ShowParcelTemperatureCheckBoxC()->SetValue(false);
    w().ShowWarmingCheckBoxC()->SetValue(false);
    for (const Surface& surface : Surfaces()) {
        SCOPED_TRACE(::testing::Message() << surface.name << " " << surface.width << "x" << surface.height);
        const double right = surface.width - kRightEdgeMargin;
        std::set<double> edges[4];
        // Each kind of fault is told once, with the first place it showed.
        std::map<std::string, std::pair<int, std::string>> faults;
        auto fault = [&faults](const std::string& kind, const std::string& where) {
            auto& f = faults[kind];
            if (f.first++ == 0) f.second = where;
        };
        double farthest = -1e9;  // where the texts end at the most
        for (auto [temp, td] : parcels) {
            SetParcel(temp, td);
            for (int level = 1013; level >= 200; --level) {
                const RecordingGraphics g = Paint(surface, level);
                const std::vector<cloudbasics::TableText> table = Table(surface, level);
                const std::vector<DrawOp> texts = g.All("DrawString");
                ASSERT_GE(texts.size(), table.size());
                const std::vector<DrawOp> drawn(texts.end() - static_cast<long>(table.size()), texts.end());
                const std::string at = "sliders " + std::to_string(temp) + " " + std::to_string(td) + ", " +
                                       std::to_string(level) + " mb: ";
                for (size_t i = 0; i < table.size(); ++i) {
                    ASSERT_EQ(drawn[i].text, table[i].text);
                    ASSERT_DOUBLE_EQ(drawn[i].nums[1], table[i].y) << table[i].text;
                    edges[columnOf(i)].insert(drawn[i].nums[0]);
                    const double end = drawn[i].nums[0] + VisibleWidth(drawn[i].text, width);
                    if (end > right + 1e-9)
                        fault("crosses the edge", at + "\"" + drawn[i].text + "\" ends at " + std::to_string(end));
                    farthest = std::max(farthest, end);
                }
                // Texts 2-10 are the labels of rows 3 to 11, 11-19 their values.
                for (size_t row = 0; row < 9; ++row) {
                    const DrawOp& label = drawn[2 + row];
                    const DrawOp& value = drawn[11 + row];
                    const double gap = value.nums[0] - (label.nums[0] + VisibleWidth(label.text, width));
                    if (gap < kLabelGap)
                        fault("touches its label",
                              at + "\"" + label.text + value.text + "\", gap " + std::to_string(gap));
                }
            }
        }
        for (const auto& [kind, f] : faults) ADD_FAILURE() << f.first << " texts " << kind << ", first " << f.second;
        const char* names[4] = {"headings", "labels", "values", "warming value"};
        for (int c = 0; c < 4; ++c) EXPECT_EQ(edges[c].size(), 1u) << "the " << names[c] << " move";
        if (std::any_of(std::begin(edges), std::end(edges), [](const std::set<double>& e) { return e.size() != 1; }))
            continue;
        // One block at the table's places, moved left as far as the widest text
        // needs, or not at all.
        const std::vector<cloudbasics::TableText> places = Table(surface, 1013);
        const double shift = *edges[1].begin() - places[2].x;
        EXPECT_LE(shift, 0);
        EXPECT_DOUBLE_EQ(*edges[0].begin(), places[0].x + shift);
        EXPECT_DOUBLE_EQ(*edges[2].begin(), places[11].x + shift);
        EXPECT_DOUBLE_EQ(*edges[3].begin(), places[18].x + shift);
        if (shift < 0) {
            EXPECT_NEAR(farthest, right, 1e-9);
        }
    }
}

// No other text of the diagram meets the table, moved left as it is: the
// warming readout of a warm, wet parcel passes beside it, and so do the
// kilometre labels. Ink boxes in the real fonts, at least 2 px apart.
TEST_F(CloudBasicsTable, NoOtherTextMeetsIt) {
    constexpr double kClear = 2;
    // The ink of a text anchored at the origin, by text, font, size and turn: one
    // measurement each.
    std::map<std::tuple<std::string, std::string, std::string, double, bool, bool, double>, QRectF> inkAtOrigin;
    auto ink = [&inkAtOrigin](const DrawOp& o) {
        if ((o.op != "DrawString" && o.op != "DrawTextShape") || o.nums.size() < 3) return QRectF();
        auto [it, added] =
            inkAtOrigin.try_emplace({o.op, o.text, o.font, o.textSize, o.bold, o.italic, o.nums[2]});
        if (added) {
            DrawOp atOrigin = o;
            atOrigin.nums = {0, 0, o.nums[2]};
            it->second = InkBox(atOrigin);
        }
        return it->second.translated(o.nums[0], o.nums[1]);
    };
    w().ShowIsobarsCheckBoxC()->SetValue(true);
    ASSERT_TRUE(w().ShowWarmingCheckBoxC()->Value());
    int readouts = 0;
    for (const Surface& surface : Surfaces()) {
        SCOPED_TRACE(::testing::Message() << surface.name << " " << surface.width << "x" << surface.height);
        // The warmest parcel gives the longest readouts nearest the table; a
        // cooler, less humid one, more coarsely, its cloud base higher up.
        for (auto [temp, td, step] : {std::tuple{500, 500, 3}, {450, 420, 9}}) {
            SetParcel(temp, td);
            for (int level = 1013; level >= 200; level -= step) {
                const RecordingGraphics g = Paint(surface, level);
                // The table's twenty texts are drawn last.
                ASSERT_GE(g.ops.size(), 20u);
                const size_t first = g.ops.size() - 20;
                std::vector<QRectF> table;
                std::vector<std::pair<std::string, QRectF>> others;
                for (size_t k = 0; k < g.ops.size(); ++k) {
                    const DrawOp& o = g.ops[k];
                    const QRectF box = ink(o);
                    if (k >= first)
                        table.push_back(box);
                    else if (!box.isEmpty())
                        others.push_back({o.text, box.adjusted(-kClear, -kClear, kClear, kClear)});
                    if (k < first && o.op == "DrawString" && o.text.rfind("+", 0) == 0) ++readouts;
                }
                for (const auto& [text, box] : others)
                    for (const QRectF& t : table)
                        ASSERT_FALSE(box.intersects(t))
                            << temp << " " << td << ", " << level << " mb: \"" << text << "\" within " << kClear
                            << " px of the table text at " << t.left() << ", " << t.top();
            }
        }
    }
    EXPECT_GT(readouts, 1000);
}

}  // namespace
}  // namespace ostrevan
