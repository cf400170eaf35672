// Every text of every page keeps its ink on the surface it is drawn on: the
// canvases at the window's design size, at its smallest and at a large size, and
// the exported picture, measured in the real fonts.
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "export/save_diagram.h"
#include "support/real_text.h"
#include "support/recording_graphics.h"

namespace ostrevan {
namespace {

using testing::InkBox;
using testing::RealTextWidth;
using testing::RecordingGraphics;

// One page in one state: its canvas, the routine that paints it, and what the
// user set after opening the page.
struct PageState {
    const char* name;
    int page;
    const char* canvas;
    Tamrel::PaintHandler paint;
    std::function<void(Tamrel&)> set;  // nothing: the page as it opens
};

void Check(std::initializer_list<CheckBox*> boxes) {
    for (CheckBox* box : boxes) box->SetValue(true);
}

void BuoyancyBusiest(Tamrel& w, int mode) {
    w.VariablesPopupMenuD()->SetListIndex(mode);
    w.AtmProfilePopupMenuD()->SetListIndex(6);  // the sounding, 109 levels
    w.SfcTempScrollBarD()->SetValue(600);
    w.SfcTdScrollBarD()->SetValue(590);
    Check({w.ShowAtmProfileCheckBoxD(), w.ShowIsobarsCheckBoxD(), w.ShowCloudCheckBoxD()});
}

const std::vector<PageState>& States() {
    static const std::vector<PageState> states = {
        {"Overview", kOverviewPage, "IntroductionCanvas", &Tamrel::IntroductionCanvas_Paint, nullptr},
        {"Vertical Atmosphere", kVerticalAtmospherePage, "VerticalAtmosphereCanvasA",
         &Tamrel::VerticalAtmosphereCanvasA_Paint, nullptr},
        {"Vertical Atmosphere, grid and the sounding twice", kVerticalAtmospherePage, "VerticalAtmosphereCanvasA",
         &Tamrel::VerticalAtmosphereCanvasA_Paint,
         [](Tamrel& w) {
             w.Profile1PopupMenuA()->SetListIndex(6);
             w.Profile2PopupMenuA()->SetListIndex(6);
             w.Variable2PopupMenuA()->SetListIndex(0);
             Check({w.GridCheckBoxA()});
         }},
        {"Ideal Gas Law", kIdealGasLawPage, "GasLawCanvasB", &Tamrel::GasLawCanvasB_Paint, nullptr},
        {"Ideal Gas Law, 600 mb with every box and the composition", kIdealGasLawPage, "GasLawCanvasB",
         &Tamrel::GasLawCanvasB_Paint,
         [](Tamrel& w) {
             w.PressureScrollBarB()->SetValue(600);
             Check({w.ShowAtmPropertiesCheckBoxB(), w.ShowExternalPressureCheckBoxB(),
                    w.ShowParcelPressureCheckBoxB(), w.ChemicalCompositionCheckBoxB()});
         }},
        {"Cloud Basics", kCloudBasicsPage, "CloudBasicsCanvasC", &Tamrel::CloudBasicsCanvasC_Paint, nullptr},
        {"Cloud Basics, 200 mb with every box", kCloudBasicsPage, "CloudBasicsCanvasC",
         &Tamrel::CloudBasicsCanvasC_Paint,
         [](Tamrel& w) {
             w.AltitudeScrollBarC()->SetValue(200);
             Check({w.ShowAtmDataCheckBoxC(), w.ShowIsobarsCheckBoxC(), w.ShowCloudCheckBoxC(),
                    w.ShowParcelTemperatureCheckBoxC(), w.ShowWarmingCheckBoxC()});
         }},
        {"Buoyancy", kBuoyancyPage, "BuoyancyCanvasD", &Tamrel::BuoyancyCanvasD_Paint, nullptr},
        {"Buoyancy, busiest temperature view", kBuoyancyPage, "BuoyancyCanvasD", &Tamrel::BuoyancyCanvasD_Paint,
         [](Tamrel& w) { BuoyancyBusiest(w, 0); }},
        {"Buoyancy, busiest density view", kBuoyancyPage, "BuoyancyCanvasD", &Tamrel::BuoyancyCanvasD_Paint,
         [](Tamrel& w) { BuoyancyBusiest(w, 1); }},
        {"Buoyancy, busiest buoyancy view", kBuoyancyPage, "BuoyancyCanvasD", &Tamrel::BuoyancyCanvasD_Paint,
         [](Tamrel& w) { BuoyancyBusiest(w, 2); }},
        {"Mountains", kMountainsPage, "MechanicalLiftingCanvasE", &Tamrel::MechanicalLiftingCanvasE_Paint, nullptr},
        {"Mountains, 9 km of saturated air with every box", kMountainsPage, "MechanicalLiftingCanvasE",
         &Tamrel::MechanicalLiftingCanvasE_Paint,
         [](Tamrel& w) {
             w.MtnHeightScrollBarE()->SetValue(90);
             w.SfcTempScrollBarE()->SetValue(245);
             w.SfcTdScrollBarE()->SetValue(245);
             Check({w.ShowIsobarsCheckBoxE(), w.ShowCloudBaseCheckBoxE(), w.ShowMtnPositionCheckBoxE()});
         }},
        {"Convergence", kConvergencePage, "ConvergenceCanvasF", &Tamrel::ConvergenceCanvasF_Paint, nullptr},
        {"Convergence, every box", kConvergencePage, "ConvergenceCanvasF", &Tamrel::ConvergenceCanvasF_Paint,
         [](Tamrel& w) {
             Check({w.ShowConvergenceCheckBoxF(), w.ShowPrecipitationCheckBoxF(), w.ShowClimateRegimesCheckBoxF()});
         }},
        {"About", kAboutPage, "AboutCanvas", &Tamrel::AboutCanvas_Paint, nullptr},
    };
    return states;
}

// How far the ink passes each edge of a W x H surface; "" when it passes none,
// and also when it lies wholly beyond one: such a text shows nothing, as the
// isobar it names (the Mountains' 100 and 200 mb above a 9 km mountain's scale).
std::string Overflow(const QRectF& ink, int W, int H) {
    if (!ink.intersects(QRectF(0, 0, W, H))) return "";
    std::ostringstream out;
    if (ink.left() < 0) out << " left by " << -ink.left();
    if (ink.top() < 0) out << " top by " << -ink.top();
    if (ink.right() > W) out << " right by " << ink.right() - W;
    if (ink.bottom() > H) out << " bottom by " << ink.bottom() - H;
    return out.str();
}

TEST(TextInk, EveryPageKeepsEveryTextOnItsSurfaceAtEveryWindowSizeAndInThePicture) {
    RealTextWidth real;
    int texts = 0;
    for (const PageState& state : States()) {
        SCOPED_TRACE(state.name);
        auto window = std::make_unique<Tamrel>();
        Tamrel& w = *window;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_FALSE(w.style.WhiteBackground);
        w.NavigationTabPanel()->SetValue(state.page);
        if (state.set) state.set(w);
        QCoreApplication::processEvents();

        // The canvas at the design size, at the smallest window and at a large one;
        // the six simulations also in the saved picture.
        const ControlSpec* canvas = FindControl(state.canvas);
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(w.PageCanvas(state.page), w.Control(state.canvas));
        // The smallest window, asked for smaller still, is the design width by 700
        // below the menu bar, and its canvas the catalogue's.
        w.resize(800, 500);
        QCoreApplication::processEvents();
        ASSERT_EQ(QSize(w.Width(), w.Height()), QSize(kDesignWindowWidth, 700));
        const ControlRect smallest = LockedRect(*canvas, w.MinWidth(), w.MinHeight());
        ASSERT_EQ(w.PageCanvas(state.page)->size(), QSize(smallest.width, smallest.height));
        std::vector<std::pair<std::string, ControlRect>> surfaces;
        for (auto [W, H] : {std::pair{kDesignWindowWidth, kDesignWindowHeight}, {w.MinWidth(), w.MinHeight()},
                            {1600, 1000}})
            surfaces.push_back({"window " + std::to_string(W) + "x" + std::to_string(H), LockedRect(*canvas, W, H)});
        if (state.page != kOverviewPage && state.page != kAboutPage)
            surfaces.push_back({"picture", {0, 0, exporting::kPictureWidth, exporting::kPictureHeight}});

        for (const auto& [where, rect] : surfaces) {
            SCOPED_TRACE(where + ", surface " + std::to_string(rect.width) + "x" + std::to_string(rect.height));
            RecordingGraphics g(rect.width, rect.height);
            real.MeasureFor(g);
            (w.*state.paint)(g);
            for (const auto& o : g.ops) {
                const QRectF ink = InkBox(o);
                if (ink.isEmpty()) continue;
                ++texts;
                EXPECT_EQ(Overflow(ink, rect.width, rect.height), "")
                    << "\"" << o.text << "\" at " << o.nums[0] << ", " << o.nums[1];
            }
        }
    }
    EXPECT_GT(texts, 1000);
    BigIdeasWindow::ReleaseInstance();
}

}  // namespace
}  // namespace ostrevan
