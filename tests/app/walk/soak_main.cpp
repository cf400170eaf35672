// The long walk: `ostrevan_soak SEED COUNT` walks COUNT events over the real
// window (offscreen) and prints the events per second and the resident memory
// before and after; exit code 1 on a fault.
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/big_ideas_window.h"
#include "app/tamrel.h"
#include "support/resident_memory.h"
#include "walk/random_walk.h"

using ostrevan::testing::ResidentMegabytes;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ostrevan_soak SEED COUNT\n";
        return 2;
    }
    const auto seed = static_cast<uint64_t>(std::strtoull(argv[1], nullptr, 10));
    const long count = std::strtol(argv[2], nullptr, 10);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    int code = 0;
    {
        ostrevan::Tamrel window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::cerr << "the window was not shown\n";
            return 1;
        }
        ostrevan::testing::RandomWalk walk(window, seed);
        const double residentBefore = ResidentMegabytes();
        const auto start = std::chrono::steady_clock::now();
        long done = 0;
        for (; done < count; ++done) {
            const auto faults = walk.Step();
            if (faults.empty()) continue;
            std::cerr << "seed " << seed << ", event " << done + 1 << ":\n";
            for (const auto& f : faults) std::cerr << "  " << f << "\n";
            std::cerr << "after:\n" << walk.RecentEvents();
            code = 1;
            ++done;
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%ld events, seed %llu, %.1f s, %.0f events per second\n", done,
                    static_cast<unsigned long long>(seed), seconds, seconds > 0 ? done / seconds : 0.0);
        // Memory that keeps growing over a long walk is kept somewhere it should not be.
        std::printf("resident memory %.1f MB before, %.1f MB after\n", residentBefore, ResidentMegabytes());
        for (const auto& [kind, n] : walk.EventCounts()) std::printf("  %-13s %ld\n", kind.c_str(), n);
    }
    ostrevan::BigIdeasWindow::ReleaseInstance();
    return code;
}
