// Pastes and drops into the window's own text areas, the six guidance areas and
// the Riz Uzure area, by every route a person has, the Edit menu's Paste among them.
#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include "app/main_menu_bar.h"
#include "support/paste_routes.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::Clip;
using testing::PasteRoute;
using testing::WindowTest;

// Shows the area's page or window and gives the area the keyboard focus; false
// when the platform gives none, so the Edit menu would not reach the area.
bool FocusOn(Tamrel& w, TextArea* area, int page) {
    if (page >= 0) {
        w.NavigationTabPanel()->SetValue(page);
    } else {
        BigIdeasWindow::Instance().ShowInFront();
    }
    QWidget* window = area->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    area->setFocus();
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == area;
}

TEST_F(WindowTest, EveryTextAreaTakesTextFromEveryRouteAndLivesThroughAnEmptyOrForeignClipboard) {
    struct Target {
        TextArea* area;
        int page;  // -1: the Riz Uzure window
    };
    std::vector<Target> targets;
    for (const ControlSpec& c : ControlCatalogue())
        if (c.kind == ControlKind::TextArea) targets.push_back({w().ControlAs<TextArea>(c.name), c.page()});
    ASSERT_EQ(targets.size(), 6u);
    targets.push_back({BigIdeasWindow::Instance().BigIdeasTextArea(), -1});
    QAction* editPaste = MainMenuBar::Instance().Item("EditPaste");
    ASSERT_NE(editPaste, nullptr);

    for (const Target& t : targets) {
        SCOPED_TRACE(t.area->objectName().toStdString());
        if (!FocusOn(w(), t.area, t.page)) GTEST_SKIP() << "the off-screen platform gave no keyboard focus";
        for (PasteRoute route : {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::EditMenu,
                                 PasteRoute::MiddleClick, PasteRoute::Drop}) {
            for (Clip clip : {Clip::Empty, Clip::Image, Clip::Foreign, Clip::Text}) {
                SCOPED_TRACE(std::string(testing::RouteName(route)) + " with " + testing::ClipName(clip));
                t.area->SetText("Guidance");
                t.area->moveCursor(QTextCursor::End);
                testing::PasteInto(t.area, route, clip, editPaste);
                const bool reaches = testing::RouteReaches(route);
                EXPECT_EQ(t.area->Text(), std::string("Guidance") + (reaches ? testing::ClipText(clip) : ""));
            }
        }
    }
}

}  // namespace
}  // namespace ostrevan
