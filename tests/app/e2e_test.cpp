// End to end under a real X display: the real program opens its window and
// quits cleanly when the window is closed; and, in a child process of this
// test, the application runs on that display and every tab is selected.
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/tamrel.h"
#include "app/tamrelo.h"
#include "x_session.h"

// Xlib last: its macros (None, Bool, Status, ...) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace ostrevan {
namespace {

using namespace e2e;

std::string WindowName(Display* d, Window w) {
    char* name = nullptr;
    std::string out;
    if (XFetchName(d, w, &name) && name) out = name;
    if (name) XFree(name);
    return out;
}

// A viewable top-level window with that title, or 0.
Window FindViewable(Display* d, const std::string& title) {
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                WindowName(d, children[i]) == title)
                found = children[i];
        }
        if (children) XFree(children);
    }
    return found;
}

TEST(EndToEnd, TheRealProgramShowsItsWindowAndQuitsWithCodeZeroWhenClosed) {
    OwnXServer x;
    if (!x.Start()) GTEST_SKIP() << "no Xvfb to run the program on";
    const pid_t program = Spawn({OSTREVAN_EXECUTABLE}, {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}, true);
    ASSERT_GT(program, 0);

    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);
    Window main = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!main && Clock::now() < deadline) {
        main = FindViewable(d, "Quillmoss: Ostrevan");
        if (!main) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!main) {
        XCloseDisplay(d);
        Stop(program);
        FAIL() << "the main window did not appear";
    }
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, main, &a));
    EXPECT_EQ(a.width, 1024);
    EXPECT_EQ(a.x, 128);  // (1280 - 1024) / 2 on the 1280 x 1024 screen
    EXPECT_EQ(FindViewable(d, "Riz Uzure"), 0u);

    // The close box: the window manager's delete request.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = main;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, main, False, NoEventMask, &close);
    XFlush(d);
    XCloseDisplay(d);

    const auto code = WaitFor(program, std::chrono::seconds(30));
    if (!code) Stop(program);
    ASSERT_TRUE(code.has_value()) << "the program did not end";
    EXPECT_EQ(*code, 0);
}

TEST(EndToEnd, EveryTabIsSelectedOnARealDisplayAndTheProgramQuitsCleanly) {
    OwnXServer x;
    if (!x.Start()) GTEST_SKIP() << "no Xvfb to run the program on";
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const pid_t child = Spawn({self, "--e2e-child"}, {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}, true);
    ASSERT_GT(child, 0);
    const auto code = WaitFor(child, std::chrono::seconds(90));
    if (!code) Stop(child);
    ASSERT_TRUE(code.has_value()) << "the application did not end";
    EXPECT_EQ(*code, 0) << "1: no window, 10 + n: n tabs not selected";
}

}  // namespace
}  // namespace ostrevan

// The child of the second test: the application as main() runs it, driven by
// clicks on each tab, then closed by its main window.
int RunEndToEndChild(int argc, char** argv) {
    using namespace ostrevan;
    int frameworkArgc = argc > 0 ? 1 : 0;
    Tamrelo app(frameworkArgc, argv);
    int failures = 0;
    QTimer::singleShot(0, [&failures] {
        Tamrel& w = Tamrel::Instance();
        if (!QTest::qWaitForWindowExposed(&w, 20000)) {
            failures = -1;
        } else {
            QTabBar* bar = w.NavigationTabPanel()->Bar();
            for (int i : {1, 2, 3, 4, 5, 6, 7, 0, 4}) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                QTest::qWait(30);
                if (w.NavigationTabPanel()->Value() != i) ++failures;
            }
            MainMenuBar::Instance().Item("FileToogleBackgroundColor")->trigger();
            QTest::qWait(30);
            BigIdeasWindow::Instance().show();
        }
        w.close();
    });
    const int code = app.Run();
    if (failures < 0) return 1;
    return failures > 0 ? 10 + failures : code;
}
