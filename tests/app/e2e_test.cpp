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

// Xlib last: its macros (None, Bool, Status, ...) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace ostrevan {
namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::string> FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

// Starts a program with extra environment entries; its output goes to /dev/null
// unless keepOutput. Returns the child's pid or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, bool keepOutput) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& extra : extraEnv)
            if (entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0) replaced = true;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!keepOutput) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits for a child; its exit code, or nullopt when it did not end in time.
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!WaitFor(pid, std::chrono::seconds(5))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// An X server of our own, for the life of the object. The server picks a free
// display number itself and reports it on a pipe, so parallel tests never share one.
class OwnXServer {
public:
    bool Start() {
        const auto xvfb = FindInPath("Xvfb");
        if (!xvfb) return false;
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return false;
        pid_ = SpawnWithFd({*xvfb, "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, fds[1]);
        ::close(fds[1]);
        std::string number;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && Clock::now() < deadline && number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buf[32];
                const ssize_t n = ::read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                number.append(buf, static_cast<size_t>(n));
            }
        }
        ::close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) return false;
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    ~OwnXServer() { Stop(pid_); }
    const std::string& display() const { return display_; }

private:
    // Starts the server with `fd` as its descriptor 3 and its output discarded.
    static pid_t SpawnWithFd(const std::vector<std::string>& args, int fd) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fd, 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    pid_t pid_ = -1;
    std::string display_;
};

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
