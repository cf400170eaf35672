// How fast the real window answers. One user step on each simulation page: the
// page's first slider moved by one unit (the first popup other than the
// challenges where a page has no slider) through the window, its handler, the
// recomputation and the repaint, offscreen; beside it a bare repaint of the same
// canvas, and each step's ratio to it. Both at the design size and at 1600 x 1000.
//
// Before the benchmarks it prints the time from the start of main to the first
// painted window and the resident memory after every tab was shown once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabBar>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/big_ideas_window.h"
#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "app/tamrelo.h"
#include "platform/services.h"
#include "support/resident_memory.h"

namespace {

using namespace ostrevan;
using testing::ResidentMegabytes;
using Clock = std::chrono::steady_clock;

// No modal message box may stop a benchmark.
class QuietMessages : public MessageService {
public:
    void Show(const std::string&) override {}
};

struct Size {
    const char* name;
    int width;
    int height;  // content height, below the menu bar
};

const Size kSizes[] = {{"design", kDesignWindowWidth, kDesignWindowHeight}, {"1600x1000", 1600, 1000}};

// Runs the event loop until the canvas has painted `paints` times in all.
bool WaitForPaints(Tamrel& w, const std::string& canvas, int paints, int rounds = 1000) {
    for (int i = 0; i < rounds && w.HandlerRuns(canvas + "_Paint") < paints; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return w.HandlerRuns(canvas + "_Paint") >= paints;
}

// Milliseconds since the kernel started this process, to 10 ms (the clock tick).
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which ends with the last ')': field 22 is the start time.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (up - std::stod(field) / ticks) * 1000.0;
}

void ShowPage(Tamrel& w, int page, const Size& size) {
    w.NavigationTabPanel()->SetValue(page);
    w.resize(size.width, w.height());
    w.SetHeight(size.height);
    const std::string canvas = ToStdString(w.PageCanvas(page)->objectName());
    WaitForPaints(w, canvas, w.HandlerRuns(canvas + "_Paint") + 1);
}

// The control a user moves first on a page: its first shown slider with a
// read-out, else its first popup that is not the challenges list.
const ControlSpec* FirstControl(int page) {
    for (ControlKind kind : {ControlKind::ScrollBar, ControlKind::PopupMenu})
        for (const ControlSpec& c : ControlCatalogue())
            if (c.page() == page && c.kind == kind && c.visible && c.parent == "NavigationTabPanel" &&
                (kind == ControlKind::PopupMenu ? c.name.rfind("Challenges", 0) != 0 : !c.valueLabel.empty()))
                return &c;
    return nullptr;
}

// The mean time of a bare repaint of the page's canvas, measured on the spot
// (outside the benchmark's clock) so each step reports its ratio to it.
double BareRepaintMicroseconds(Tamrel& w, int page) {
    Canvas* canvas = w.PageCanvas(page);
    constexpr int kRounds = 200;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        canvas->update();
        QApplication::processEvents();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRounds;
}

void UserStep(benchmark::State& state, int page, Size size) {
    Tamrel& w = Tamrel::Instance();
    ShowPage(w, page, size);
    const ControlSpec* control = FirstControl(page);
    if (!control) {
        state.SkipWithError("no slider or popup on this page");
        return;
    }
    const std::string canvas = ToStdString(w.PageCanvas(page)->objectName());
    const int paintsBefore = w.HandlerRuns(canvas + "_Paint");
    int direction = 1;
    const auto loopStart = Clock::now();
    for (auto _ : state) {
        if (control->kind == ControlKind::ScrollBar) {
            ScrollBar* s = w.ControlAs<ScrollBar>(control->name);
            if (s->Value() + direction > s->Maximum() || s->Value() + direction < s->Minimum()) direction = -direction;
            s->SetValue(s->Value() + direction);
        } else {
            PopupMenu* p = w.ControlAs<PopupMenu>(control->name);
            p->SetListIndex(p->ListIndex() + direction);
            if (p->ListIndex() == 0 || p->ListIndex() == p->ListCount() - 1) direction = -direction;
        }
        QApplication::processEvents();
    }
    const double stepUs = std::chrono::duration<double, std::micro>(Clock::now() - loopStart).count() /
                          static_cast<double>(state.iterations());
    const double paints =
        static_cast<double>(w.HandlerRuns(canvas + "_Paint") - paintsBefore) / static_cast<double>(state.iterations());
    state.counters["ratio_to_bare"] = stepUs / BareRepaintMicroseconds(w, page);
    state.counters["paints_per_step"] = paints;
    // A page whose handlers are still stand-ins changes nothing and repaints nothing.
    state.SetLabel(control->name + (paints < 0.5 ? " (no repaint: stand-in page)" : ""));
}

void BareRepaint(benchmark::State& state, int page, Size size) {
    Tamrel& w = Tamrel::Instance();
    ShowPage(w, page, size);
    Canvas* canvas = w.PageCanvas(page);
    const std::string name = ToStdString(canvas->objectName());
    const int paintsBefore = w.HandlerRuns(name + "_Paint");
    for (auto _ : state) {
        canvas->update();
        QApplication::processEvents();
    }
    state.counters["paints_per_step"] =
        static_cast<double>(w.HandlerRuns(name + "_Paint") - paintsBefore) / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    Tamrelo app(qtArgc, argv);
    QuietMessages quiet;
    SetMessageService(&quiet);
    app.Event_Open();
    Tamrel& w = Tamrel::Instance();
    const int firstPage = w.NavigationTabPanel()->Value();
    const bool painted = WaitForPaints(w, ToStdString(w.PageCanvas(firstPage)->objectName()), 1);
    const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double processMs = MillisecondsSinceProcessStart();
    for (int page = 0; page < w.NavigationTabPanel()->PageCount(); ++page) ShowPage(w, page, kSizes[0]);
    ShowPage(w, firstPage, kSizes[0]);
    const double residentMb = ResidentMegabytes();
    std::printf("start to first painted window: %.1f ms from main, %.0f ms from process start%s\n", startMs,
                processMs, painted ? "" : " (no paint seen)");
    std::printf("resident memory after every tab: %.1f MB\n", residentMb);
    benchmark::AddCustomContext("start_to_first_paint_ms", std::to_string(startMs));
    benchmark::AddCustomContext("process_start_to_first_paint_ms", std::to_string(processMs));
    benchmark::AddCustomContext("resident_after_all_tabs_mb", std::to_string(residentMb));

    static const char* const kPageNames[] = {"Overview", "VerticalAtmosphere", "IdealGasLaw", "CloudBasics",
                                             "Buoyancy", "Mountains",          "Convergence", "About"};
    for (int page = kVerticalAtmospherePage; page <= kConvergencePage; ++page)
        for (const Size& size : kSizes) {
            const std::string suffix = std::string(kPageNames[page]) + "/" + size.name;
            benchmark::RegisterBenchmark(("UserStep/" + suffix).c_str(), UserStep, page, size)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BareRepaint/" + suffix).c_str(), BareRepaint, page, size)
                ->Unit(benchmark::kMicrosecond);
        }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Tamrel::ReleaseInstance();
    BigIdeasWindow::ReleaseInstance();
    return 0;
}
