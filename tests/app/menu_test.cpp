/*
 * Checks the main menu bar and the actions behind it. The File and Edit menus must hold their
 * items in a fixed order, with fixed text and shortcuts, and each item must be reachable by name
 * through MainMenuBar::Item. The background toggle must flip the style and repaint only the page
 * on show. Exit, and closing the main window, must each end the event loop with code 0. The Edit
 * commands must work on the focused text area.
 */
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_menu_bar.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::WindowTest;

// One expected menu entry; a separator has empty text and an empty shortcut.
struct ItemCase {
    const char* name;
    const char* text;
    const char* shortcut;
    bool separator;
};

TEST_F(WindowTest, MenusHoldTheirItemsInOrderWithTheirShortcuts) {
    MainMenuBar& bar = MainMenuBar::Instance();
    const std::vector<ItemCase> file = {{"FileToogleBackgroundColor", "Toogle White Background", "Ctrl+T", false},
                                        {"FileSaveDiagram", "Save Diagram", "Ctrl+S", false},
                                        {"FileQuit", "E&xit", "", false}};
    const std::vector<ItemCase> edit = {{"EditUndo", "&Undo", "Ctrl+Z", false},
                                        {"EditSeparator1", "", "", true},
                                        {"EditCut", "Cu&t", "Ctrl+X", false},
                                        {"EditCopy", "&Copy", "Ctrl+C", false},
                                        {"EditPaste", "&Paste", "Ctrl+V", false},
                                        {"EditClear", "&Delete", "", false},
                                        {"EditSeparator2", "", "", true},
                                        {"EditSelmectAll", "Select &All", "Ctrl+A", false}};
    // The bar's own actions are its top-level menus, so exactly two means no other menu exists.
    const auto menus = bar.actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text().toStdString(), "&File");
    EXPECT_EQ(menus[1]->text().toStdString(), "&Edit");
    EXPECT_EQ(bar.Item("FileMenu"), menus[0]);
    // Each menu's submenu is paired with its expected list, and position i in one is compared with
    // position i in the other, so the order is checked as well as the content.
    for (const auto& [menu, items] : {std::make_pair(menus[0]->menu(), file), std::make_pair(menus[1]->menu(), edit)}) {
        ASSERT_NE(menu, nullptr);
        const auto actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            QAction* a = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(a->objectName().toStdString(), items[i].name);
            EXPECT_EQ(a->text().toStdString(), items[i].text);
            // An entry without a shortcut gives an empty string; the entry's name is streamed so
            // that a failure names the item.
            EXPECT_EQ(a->shortcut().toString().toStdString(), items[i].shortcut) << items[i].name;
            EXPECT_EQ(a->isSeparator(), items[i].separator);
            // Looking an item up by its object name must return the very action found in the menu.
            EXPECT_EQ(bar.Item(items[i].name), a);
        }
    }
}

TEST_F(WindowTest, ToggleFlipsTheBackgroundAndRepaintsOnlyTheCurrentPage) {
    w().activateWindow();
    // An off-screen platform may never activate the window; the real Ctrl+T key is used only when
    // it does, and the action is triggered directly otherwise.
    const bool active = QTest::qWaitForWindowActive(window.get());
    QAction* toggle = MainMenuBar::Instance().Item("FileToogleBackgroundColor");
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        w().NavigationTabPanel()->SetValue(page);
        std::vector<int> before;
        // Refresh counts of all eight page canvases are taken before the toggle, so only this
        // toggle's repaints are counted.
        for (int p = 0; p < 8; ++p) before.push_back(w().PageCanvas(p)->RefreshCount());
        const bool white = w().style.WhiteBackground;
        if (active)
            QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        else
            toggle->trigger();
        EXPECT_NE(w().style.WhiteBackground, white);
        for (int p = 0; p < 8; ++p)
            EXPECT_EQ(w().PageCanvas(p)->RefreshCount() - before[static_cast<size_t>(p)], p == page ? 1 : 0) << p;
    }
    EXPECT_FALSE(w().style.WhiteBackground);  // eight flips
    // Calling the handler directly returns true and flips the background once more, from tinted to
    // white.
    EXPECT_TRUE(w()._FileToogleBackgroundColor_Action());
    EXPECT_TRUE(w().style.WhiteBackground);
}

// Runs the event loop until it ends or five seconds pass; the exit code or -1.
int RunLoop(const std::function<void()>& inLoop) {
    // Local timers: none of them outlives this loop.
    QTimer start, guard;
    // Both timers fire once: start runs inLoop as soon as exec is running, and guard ends a loop
    // still running after 5000 ms with -1, so a hang fails the test instead of blocking it.
    start.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, inLoop);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    start.start(0);
    guard.start(5000);
    // Returns whatever code ends the loop: 0 from a normal quit, -1 from the guard.
    return QCoreApplication::exec();
}

TEST_F(WindowTest, ExitQuitsWithCodeZero) {
    QAction* quit = MainMenuBar::Instance().Item("FileQuit");
    // Exit must end the loop with 0 well before the five-second guard fires.
    EXPECT_EQ(RunLoop([quit] { quit->trigger(); }), 0);
}

TEST_F(WindowTest, ClosingTheMainWindowQuitsWhileTheSecondWindowShows) {
    // The second window is open while the main window closes; the loop must still end with 0, and
    // the second window must be hidden afterwards.
    BigIdeasWindow::Instance().show();
    EXPECT_EQ(RunLoop([this] { window->close(); }), 0);
    EXPECT_TRUE(BigIdeasWindow::Instance().isHidden());
}

TEST_F(WindowTest, EditCommandsActOnTheFocusedTextArea) {
    w().NavigationTabPanel()->SetValue(1);
    TextArea* area = w().ChallengeTextAreaA();
    area->SetText("Troposphere");
    area->setFocus();
    w().activateWindow();
    // Edit commands go to the focused widget, so the test is skipped when the area cannot take the
    // focus.
    if (!QTest::qWaitForWindowActive(window.get()) || QApplication::focusWidget() != area)
        GTEST_SKIP() << "the off-screen platform gave no keyboard focus";
    MainMenuBar& bar = MainMenuBar::Instance();
    // Select All then Cut empties the area and leaves "Troposphere" on the clipboard; two pastes
    // then give the doubled word.
    bar.Item("EditSelmectAll")->trigger();
    bar.Item("EditCut")->trigger();
    EXPECT_EQ(area->Text(), "");
    bar.Item("EditPaste")->trigger();
    bar.Item("EditPaste")->trigger();
    EXPECT_EQ(area->Text(), "TroposphereTroposphere");
    bar.Item("EditSelmectAll")->trigger();
    bar.Item("EditClear")->trigger();
    EXPECT_EQ(area->Text(), "");
    // One undo restores the whole doubled text, so Delete on a full selection is a single undo
    // step.
    bar.Item("EditUndo")->trigger();
    EXPECT_EQ(area->Text(), "TroposphereTroposphere");
}

}  // namespace
}  // namespace ostrevan
