/*
 * Checks the main window against the control catalogue. Each catalogued control is looked up by
 * name and checked for its kind, parent, tooltip, visibility and design values, and for its place
 * at several content sizes. Other tests cover that choosing a tab shows only that page's controls,
 * and that the hidden second window keeps its size, layout and text when it is closed and shown
 * again. Every test gets a new window from WindowTest, so no test depends on another. IsKind and
 * Expected turn a catalogue entry into the class and the rectangle its widget should have.
 */
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "app/control_catalogue.h"
#include "app/main_menu_bar.h"
#include "app/placement.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::WindowTest;

// Tests the widget's class with dynamic_cast, so a null widget or a widget of another class gives
// false; the last return is reached only for a kind value the switch does not list.
bool IsKind(QWidget* widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::TabPanel: return dynamic_cast<TabPanel*>(widget) != nullptr;
        case ControlKind::Canvas: return dynamic_cast<Canvas*>(widget) != nullptr;
        case ControlKind::Label: return dynamic_cast<Label*>(widget) != nullptr;
        case ControlKind::CheckBox: return dynamic_cast<CheckBox*>(widget) != nullptr;
        case ControlKind::PopupMenu: return dynamic_cast<PopupMenu*>(widget) != nullptr;
        case ControlKind::ScrollBar: return dynamic_cast<ScrollBar*>(widget) != nullptr;
        case ControlKind::TextArea: return dynamic_cast<TextArea*>(widget) != nullptr;
    }
    return false;
}

// Where a control should stand in a content area of the given size, in its parent's coordinates.
QRect Expected(const ControlSpec& design, int width, int height) {
    // LockedRect places the control for the given content size. A control inside another control,
    // not on a page, is then shifted by its parent's own locked corner. For example, a control
    // locked at (120, 90) inside a parent locked at (100, 60) is expected at (20, 30).
    ControlRect r = LockedRect(design, width, height);
    if (design.parent != "NavigationTabPanel" && !design.parent.empty()) {
        const ControlRect o = LockedRect(*FindControl(design.parent), width, height);
        r.left -= o.left;
        r.top -= o.top;
    }
    return QRect(r.left, r.top, r.width, r.height);
}

TEST_F(WindowTest, EveryControlIsFoundByNameAsItsKindOnItsPage) {
    // The catalogue size is pinned, so adding or removing a control means changing this count.
    ASSERT_EQ(ControlCatalogue().size(), 119u);
    for (const ControlSpec& design : ControlCatalogue()) {
        SCOPED_TRACE(design.name);
        QWidget* widget = w().Control(design.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName().toStdString(), design.name);
        EXPECT_TRUE(IsKind(widget, design.kind));
        // The tab panel gets only the name and kind checks, because the parent, tooltip and
        // visibility checks below assume a control that sits on a page or inside another control.
        if (design.kind == ControlKind::TabPanel) continue;
        // A control placed on the tab panel has the page widget as its parent, not the panel
        // itself; any other control has its named container as its parent.
        QWidget* expectedParent = design.parent == "NavigationTabPanel" ? w().NavigationTabPanel()->Page(design.page())
                                                                      : w().Control(design.parent);
        EXPECT_EQ(widget->parentWidget(), expectedParent);
        EXPECT_EQ(widget->toolTip().toStdString(), design.helpTag);
        EXPECT_EQ(!widget->isHidden(), design.visible);
    }
    // An unknown name gives null, while ControlAs with the wrong class throws instead of returning
    // null.
    EXPECT_EQ(w().Control("NoSuchControl"), nullptr);
    EXPECT_THROW(w().ControlAs<ScrollBar>("GasLawCanvasB"), std::logic_error);
    // Names as the controls are spelt, and the E-named label on the Buoyancy page.
    EXPECT_NE(w().AltltiudeLabelC(), nullptr);
    EXPECT_EQ(w().ZOutLabelE()->parentWidget(), w().NavigationTabPanel()->Page(kBuoyancyPage));
}

TEST_F(WindowTest, ControlsHoldTheirDesignValuesAndNoHandlerRanWhileTheyWereMade) {
    for (const ControlSpec& design : ControlCatalogue()) {
        SCOPED_TRACE(design.name);
        QWidget* widget = w().Control(design.name);
        if (auto* label = dynamic_cast<Label*>(widget)) {
            EXPECT_EQ(label->Text(), design.text);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(design.textColor));
            // Labels use a 16-pixel font and text areas use an 18-pixel font.
            EXPECT_EQ(label->font().pixelSize(), 16);
        } else if (auto* box = dynamic_cast<CheckBox*>(widget)) {
            EXPECT_EQ(box->Caption(), design.text);
            EXPECT_EQ(box->Value(), design.checked);
        } else if (auto* popup = dynamic_cast<PopupMenu*>(widget)) {
            ASSERT_EQ(popup->ListCount(), static_cast<int>(design.items.size()));
            for (int i = 0; i < popup->ListCount(); ++i) EXPECT_EQ(popup->List(i), design.items[static_cast<size_t>(i)]);
            EXPECT_EQ(popup->ListIndex(), design.listIndex);
        } else if (auto* slider = dynamic_cast<ScrollBar*>(widget)) {
            EXPECT_EQ(slider->Minimum(), design.minimum);
            EXPECT_EQ(slider->Maximum(), design.maximum);
            EXPECT_EQ(slider->Value(), design.value);
            EXPECT_EQ(slider->singleStep(), 1);
            EXPECT_EQ(slider->pageStep(), 10);
        } else if (auto* area = dynamic_cast<TextArea*>(widget)) {
            EXPECT_EQ(area->Text(), "");
            EXPECT_FALSE(area->isReadOnly());
            EXPECT_EQ(area->font().pixelSize(), 18);
        }
        // Paint is skipped because showing the window draws. Any other handler that ran at least
        // once means that setting design values fired an event.
        for (const std::string& event : design.events)
            if (event != "Paint") {
                EXPECT_EQ(w().HandlerRuns(HandlerName(design, event)), 0) << event;
            }
    }
    // A few design values read as the pages show them.
    EXPECT_EQ(w().PressureOutLabelB()->Text(), "1013 mb");
    // The out-labels start with their text already formatted, degree sign included, not an empty
    // text or a raw slider value.
    EXPECT_EQ(w().SfcTempOutLabelD()->Text(), "15.1ºC");
    EXPECT_EQ(w().Variable2PopupMenuA()->ListIndex(), 1);
    EXPECT_EQ(w().VariableDisplayPopupMenuE()->ListIndex(), 4);
    EXPECT_EQ(w().SfcTempScrollBarD()->Minimum(), -200);
    EXPECT_TRUE(w().ShowPrecipitationCheckBoxF()->Value());
}

TEST_F(WindowTest, OpensOnTheOverviewPageWithItsStyleAndTheHiddenSecondWindow) {
    EXPECT_EQ(w().windowTitle().toStdString(), "Quillmoss: Ostrevan");
    EXPECT_EQ(w().NavigationTabPanel()->Value(), 0);
    EXPECT_EQ(w().NavigationTabPanel()->PageCount(), 8);
    EXPECT_EQ(w().NavigationTabPanel()->Bar()->tabText(4).toStdString(), "Buoyancy");
    EXPECT_EQ(w().Width(), 1024);
    EXPECT_EQ(w().minimumWidth(), 1024);
    // The window's minimum height includes its frame, so the frame (outer height minus content
    // Height) is taken off before comparing with the 700 content minimum.
    EXPECT_EQ(w().minimumHeight() - (w().height() - w().Height()), 700);
    EXPECT_EQ(w().CR, "\r");
    EXPECT_FALSE(w().style.WhiteBackground);
    EXPECT_EQ(w().style.gColor, RGB(75, 75, 75));
    EXPECT_EQ(w().palette().color(QPalette::Window), QColor(255, 255, 240));
    EXPECT_EQ(&MainMenuBar::Instance(), w().menuBar());
    EXPECT_EQ(&Tamrel::Instance(), window.get());

    // The second window already exists before anyone asks for it, and it starts hidden at the main
    // window's height.
    BigIdeasWindow* riz = BigIdeasWindow::Current();
    ASSERT_NE(riz, nullptr);
    EXPECT_TRUE(riz->isHidden());
    EXPECT_EQ(riz->Height(), w().Height());
    EXPECT_EQ(riz->windowTitle().toStdString(), "Riz Uzure");

    // The seven logo buttons show the one logo picture.
    for (const char* logo : {"QuilmCanvas0", "QuilmCanvasA", "QuilmCanvasB", "QuilmCanvasC", "QuilmCanvasD",
                             "QuilmCanvasE", "QuilmCanvasF"})
        EXPECT_FALSE(w().ControlAs<Canvas>(logo)->Backdrop().isNull()) << logo;
}

TEST_F(WindowTest, OpensPlacedOnTheMainScreenWithTheSecondWindowAsHigh) {
    // The off-screen platform's screen decides which branch of the rule applies.
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // The expected values come from the placement rule at the screen's real size, not from fixed
    // numbers, so the test holds whichever branch of the rule that screen selects.
    const WindowPlacement p = PlaceMainWindow(s.width(), s.height(), 1024, 756, 700);
    EXPECT_EQ(w().Height(), p.height);
    EXPECT_EQ(w().Left(), p.left);
    EXPECT_EQ(w().Top(), p.top);
    ASSERT_NE(BigIdeasWindow::Current(), nullptr);
    EXPECT_EQ(BigIdeasWindow::Current()->Height(), p.height);
}

TEST_F(WindowTest, SelectingATabShowsExactlyThatPagesControls) {
    for (int page = 0; page < 8; ++page) {
        w().NavigationTabPanel()->SetValue(page);
        for (const ControlSpec& design : ControlCatalogue()) {
            if (design.kind == ControlKind::TabPanel) continue;
            // A nested control is never expected to be visible here, even on its own page, because
            // only controls placed straight on the page count as shown.
            const bool shown = design.page() == page && design.visible && design.parent == "NavigationTabPanel";
            EXPECT_EQ(w().Control(design.name)->isVisible(), shown) << design.name << " on page " << page;
        }
    }
    // Controls created invisible stay so on their page.
    EXPECT_FALSE(w().CriticalMixingRatioScrollBarE()->isVisible());
}

TEST_F(WindowTest, LockedEdgesKeepTheirDistanceWhenTheWindowIsResized) {
    // The designed size, the minimum height and a larger size, so that both shrinking and growing
    // are covered.
    for (const auto& size : {std::make_pair(1024, 756), std::make_pair(1024, 700), std::make_pair(1300, 900)}) {
        ResizeContent(size.first, size.second);
        ASSERT_EQ(w().Width(), size.first);
        ASSERT_EQ(w().Height(), size.second);
        EXPECT_EQ(w().NavigationTabPanel()->size(), QSize(size.first, size.second));
        for (const ControlSpec& design : ControlCatalogue()) {
            if (design.kind == ControlKind::TabPanel) continue;
            EXPECT_EQ(w().Control(design.name)->geometry(), Expected(design, size.first, size.second))
                << design.name << " at " << size.first << " x " << size.second;
        }
    }
    // The same rules spelt out at 1300 x 900 (276 wider, 144 taller than designed).
    EXPECT_EQ(w().GasLawCanvasB()->geometry(), QRect(20, 49, 976, 829));
    EXPECT_EQ(w().SfcTempScrollBarB()->geometry(), QRect(1136, 86, 65, 16));
    EXPECT_EQ(w().ChallengeTextAreaB()->geometry(), QRect(1008, 334, 280, 484));
    EXPECT_EQ(w().QuilmCanvasB()->geometry(), QRect(1078, 825, 150, 55));
    EXPECT_EQ(w().OverviewLabel()->geometry(), QRect(31, 783, 1238, 20));
    // The hidden slider keeps its place inside its text area.
    EXPECT_EQ(w().CriticalMixingRatioScrollBarE()->geometry(), QRect(67, 53, 80, 16));
}

TEST_F(WindowTest, TheSecondWindowHidesOnCloseAndStaysTheSameWindow) {
    BigIdeasWindow& riz = BigIdeasWindow::Instance();
    EXPECT_EQ(&riz, BigIdeasWindow::Current());
    // Its minimum is 1000 x 700, unlike the main window's 1024-wide minimum.
    EXPECT_EQ(riz.minimumSize(), QSize(1000, 700));
    EXPECT_EQ(riz.width(), 1000);
    riz.show();
    riz.BigIdeasTextArea()->SetText("Riz Uzure");
    // The Close button hides the window without destroying it; the text set just before it is read
    // back at the end.
    QTest::mouseClick(riz.BigIdeasClosePushButton(), Qt::LeftButton);
    EXPECT_TRUE(riz.isHidden());
    riz.show();
    riz.resize(1200, 800);
    QCoreApplication::processEvents();
    // At 1200 x 800 the text area keeps 20-pixel margins: 1200 - 40 = 1160 wide, and 800 - 68 =
    // 732 high, which leaves room for the button row. The button stays 100 from the right edge and
    // 36 from the bottom.
    EXPECT_EQ(riz.BigIdeasTextArea()->geometry(), QRect(20, 20, 1160, 732));
    EXPECT_EQ(riz.BigIdeasClosePushButton()->geometry(), QRect(1100, 764, 80, 20));
    riz.close();  // the close box
    EXPECT_TRUE(riz.isHidden());
    // Instance returns the same object after a hide, so no second window is ever made.
    EXPECT_EQ(&BigIdeasWindow::Instance(), &riz);
    EXPECT_EQ(riz.BigIdeasTextArea()->Text(), "Riz Uzure");
}

}  // namespace
}  // namespace ostrevan
