// File > "Save Diagram" in the real main window, with stand-ins for the dialog
// and the message box.
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/window_fixture.h"
#include "app/main_menu_bar.h"
#include "app/tamrel.h"
#include "export/fakes.h"
#include "export/save_diagram.h"
#include "platform/qt_graphics.h"

namespace ostrevan {
namespace {

using testing::FakeExporter;
using testing::FakeMessages;

// Runs the real window with a FakeExporter and a FakeMessages that register themselves as the
// services, so each save's picture and message land in their vectors for the length of one test.
class SaveCommand : public testing::WindowTest {
protected:
    // The window palette's Window colour, which the tests use as the picture's background.
    Color Background() const {
        const QColor c = window->palette().color(QPalette::Window);
        return RGB(c.red(), c.green(), c.blue());
    }
    // The page's own paint routine on a fresh 800 x 700 picture of the page's background.
    QImage Expected(int page) {
        // Draws the reference with the very paint routine the page's canvas uses, on a surface
        // that is always 800 x 700, so it never depends on the canvas on screen.
        QImage picture = exporting::NewExportPicture(800, 700, Background());
        QPainter painter(&picture);
        QtGraphics g(painter, 800, 700);
        testing::PaintPage(*window, page, g);
        return picture;
    }
    // Refresh counts of all eight pages' canvases, indexes 0 to 7 as in PageName. Comparing them
    // before and after a save shows that saving triggers no on-screen repaint.
    std::vector<int> Refreshes() const {
        std::vector<int> counts;
        for (int p = 0; p < 8; ++p) counts.push_back(window->PageCanvas(p)->RefreshCount());
        return counts;
    }

    FakeExporter exporter;
    FakeMessages messages;
};

// Overview and About have no diagram: the action returns false, the exporter gets no picture, and
// one refusal message is shown.
TEST_F(SaveCommand, OverviewAndAboutRefuseWithoutADialog) {
    for (int page : {kOverviewPage, kAboutPage}) {
        SCOPED_TRACE(testing::PageName(page));
        window->NavigationTabPanel()->SetValue(page);
        messages.shown.clear();
        EXPECT_FALSE(window->_FileSaveDiagram_Action());
        EXPECT_TRUE(exporter.pictures.empty());
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture can't be saved from this tab panel."});
    }
    // The menu item reaches the same command.
    messages.shown.clear();
    // trigger runs the command synchronously, so the message is already recorded on the next line.
    MainMenuBar::Instance().Item("FileSaveDiagram")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture can't be saved from this tab panel."});
}

// One row per simulation page. Rows whose page still draws nothing (its diagram
// not yet built) skip themselves.
class SaveEachPage : public SaveCommand, public ::testing::WithParamInterface<int> {};

// The reference is computed once, before any resize. Each of the three content sizes must still
// export exactly that picture, so the export follows the fixed 800 x 700 surface and not the
// canvas.
TEST_P(SaveEachPage, ThePagesOwnDiagramAt800By700WhateverTheCanvasSize) {
    const int page = GetParam();
    window->NavigationTabPanel()->SetValue(page);
    const QImage expected = Expected(page);
    // Stops the row before the picture comparisons when the page draws nothing.
    ASSERT_FALSE(testing::DrawsNothing(*window, page)) << testing::PageName(page) << " draws nothing";
    // Without this check, a page that drew only background would make the equality below pass for
    // nothing.
    EXPECT_FALSE(expected == exporting::NewExportPicture(800, 700, Background())) << "bare background";
    for (const auto& [width, height] : {std::pair{1024, 700}, std::pair{1024, 756}, std::pair{1400, 950}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        ResizeContent(width, height);
        exporter.pictures.clear();
        messages.shown.clear();
        const std::vector<int> before = Refreshes();
        EXPECT_TRUE(window->_FileSaveDiagram_Action());
        ASSERT_EQ(exporter.pictures.size(), 1u);
        EXPECT_EQ(exporter.pictures[0].size(), QSize(800, 700));
        EXPECT_TRUE(exporter.pictures[0] == expected) << "not the page's own diagram at 800 x 700";
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture was saved"});
        EXPECT_EQ(Refreshes(), before) << "a save repaints no canvas";
    }
}

// Range(1, 7) covers pages 1 to 6, every page except Overview (0) and About (7); rows are named
// after PageName, for example ".../IdealGasLaw".
INSTANTIATE_TEST_SUITE_P(Pages, SaveEachPage, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(testing::PageName(info.param));
                         });

TEST_F(SaveCommand, TheMessageFollowsTheExportOutcome) {
    struct Case {
        const char* what;
        ExportOutcome outcome;
        const char* message;
    };
    // A reason follows the fixed sentence after two '\r' separators. An empty reason leaves the
    // sentence alone, so a cancel differs from a writer failure.
    const Case cases[] = {
        {"written", {true, ""}, "Picture was saved"},
        {"cancelled", {false, ""}, "Picture was not saved"},
        {"writer failure", {false, "The format \"tga\" is not known; save as PNG, BMP or JPEG."},
         "Picture was not saved\r\rThe format \"tga\" is not known; save as PNG, BMP or JPEG."},
    };
    window->NavigationTabPanel()->SetValue(kIdealGasLawPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exporter.outcome = c.outcome;
        messages.shown.clear();
        EXPECT_TRUE(window->_FileSaveDiagram_Action());
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    }
    // An export that throws ends in the message too, and the window lives on.
    exporter.onExport = [](const QImage&) -> ExportOutcome { throw std::runtime_error("device lost"); };
    messages.shown.clear();
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Picture was not saved\r\rThe picture could not be written: device lost"});
}

// The second picture must differ from the first and match a fresh reference, so a save reads the
// settings current at that moment. The corner pixel shows the background toggle from (255,255,240)
// to white.
TEST_F(SaveCommand, TwoSavesInARowShowTheSettingsOfTheirMoment) {
    window->NavigationTabPanel()->SetValue(kVerticalAtmospherePage);
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    // Flipping the value, rather than setting it, changes the grid whatever its starting state.
    window->GridCheckBoxA()->SetValue(!window->GridCheckBoxA()->Value());
    window->Variable2PopupMenuA()->SetListIndex(6);
    window->_FileToogleBackgroundColor_Action();
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    ASSERT_EQ(exporter.pictures.size(), 2u);
    EXPECT_FALSE(exporter.pictures[0] == exporter.pictures[1]);
    EXPECT_TRUE(exporter.pictures[1] == Expected(kVerticalAtmospherePage));
    EXPECT_EQ(exporter.pictures[0].pixelColor(0, 0), QColor(255, 255, 240));
    EXPECT_EQ(exporter.pictures[1].pixelColor(0, 0), QColor(255, 255, 255));
}

// The fields a page's drawing leaves in the window follow the 800 x 700 surface
// after a save, not the canvas on screen.
struct FieldRow {
    // The layout fields expected after a save; centerY is compared only when checkCenterY is set.
    int page;
    double centerX, centerY;
    bool checkCenterY;
};

// Lets gtest name a failing row by its page instead of printing the struct's raw bytes.
void PrintTo(const FieldRow& row, std::ostream* os) { *os << testing::PageName(row.page); }

class SaveLeavesFields : public SaveCommand, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(SaveLeavesFields, OfAn800By700Layout) {
    const FieldRow row = GetParam();
    window->NavigationTabPanel()->SetValue(row.page);
    ASSERT_FALSE(testing::DrawsNothing(*window, row.page)) << testing::PageName(row.page) << " draws nothing";
    ResizeContent(1300, 900);
    Canvas* canvas = window->PageCanvas(row.page);
    canvas->grab();  // one paint on screen, at the canvas's own size
    // Guards against a vacuous pass: on the 1300 x 900 canvas, centerX must start out different
    // from the 800-wide value.
    EXPECT_NE(window->centerX, row.centerX) << "the canvas should not be 800 wide here";
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    EXPECT_DOUBLE_EQ(window->centerX, row.centerX);
    if (row.checkCenterY) {
        EXPECT_DOUBLE_EQ(window->centerY, row.centerY);
    }
}

// 400 is half of 800 and 350 half of 700, the middle of the export surface.
INSTANTIATE_TEST_SUITE_P(Pages, SaveLeavesFields,
                         ::testing::Values(FieldRow{kIdealGasLawPage, 400, 0, false},
                                           FieldRow{kMountainsPage, 400, 350, true}),
                         [](const ::testing::TestParamInfo<FieldRow>& info) {
                             return std::string(testing::PageName(info.param.page));
                         });

}  // namespace
}  // namespace ostrevan
