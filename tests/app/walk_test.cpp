// The seeded random walk over the whole window. The number of events and the
// seed come from OSTREVAN_WALK_EVENTS and OSTREVAN_WALK_SEED (the presets set
// the count); a fault names the seed and the events that led to it.
#include <QMessageBox>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>
#include <iostream>
#include <string>

#include "walk/random_walk.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::CheckingGraphics;
using testing::RandomWalk;
using testing::ReadoutNumber;
using testing::WindowTest;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end && *end == '\0' && v >= 0 ? v : fallback;
}

TEST(ReadoutNumber, ReadsTheFirstNumberOfAReadout) {
    struct Case {
        const char* text;
        bool found;
        double number;
    };
    const Case cases[] = {
        {"1013 mb", true, 1013},  {"-3.5ºC", true, -3.5}, {".50%", true, 0.5},   {"-.5ºC", true, -0.5},
        {"2.5 g/kg", true, 2.5},  {"0.0ºC", true, 0},     {"nan mb", false, 0},  {"", false, 0},
        {"1 km", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double n = 0;
        ASSERT_EQ(ReadoutNumber(c.text, n), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(n, c.number);
        }
    }
}

TEST(CheckingGraphics, KeepsTheFirstCallWithANumberThatIsNotFinite) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"finite calls", [](Graphics& g) { g.DrawLine(0, 1, 2, 3); g.DrawString("1013 mb", 4, 5); }, true},
        {"a line to nan", [&](Graphics& g) { g.DrawLine(0, nan, 2, 3); }, false},
        {"an oval of infinite width", [&](Graphics& g) { g.FillOval(0, 0, inf, 3); }, false},
        {"polygon slot 0 is unused", [&](Graphics& g) { g.FillPolygon({nan, 1, 2, 3, 4, 5, 6}); }, true},
        {"a polygon vertex at -inf", [&](Graphics& g) { g.FillPolygon({0, 1, 2, -inf, 4, 5, 6}); }, false},
        {"a text reading nan", [](Graphics& g) { g.DrawString("nan km", 1, 2); }, false},
        {"a text size that is not a number", [&](Graphics& g) { g.TextSize = nan; g.DrawString("1", 1, 2); }, false},
        {"a rotated text turned by nan",
         [&](Graphics& g) {
             TextShape s;
             s.Rotation = nan;
             g.DrawTextShape(s, 1, 2);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckingGraphics g(100, 100);
        c.draw(g);
        EXPECT_EQ(g.bad.empty(), c.sound) << g.bad;
        EXPECT_GT(g.calls, 0);
    }
}

// The checks themselves catch what they are for: a read-out left behind by its
// slider, a label that shows a value that is not a number, and a stray modal box.
TEST_F(WindowTest, TheWalksChecksCatchAStaleReadoutANotANumberLabelAndAStrayModalBox) {
    RandomWalk walk(w(), 1);
    w().NavigationTabPanel()->SetValue(kIdealGasLawPage);  // a page that is built
    ASSERT_TRUE(walk.Check().empty());
    ScrollBar* pressure = w().PressureScrollBarB();
    {
        const QSignalBlocker quiet(pressure);  // the handler does not run: the label stays
        pressure->SetValue(pressure->Value() - 1);
    }
    EXPECT_FALSE(walk.Check().empty());
    pressure->SetValue(pressure->Value() - 1);  // the handler relabels
    EXPECT_TRUE(walk.Check().empty());
    w().OverviewLabel()->SetText("Height: NaN km");
    EXPECT_FALSE(walk.Check().empty());
    w().OverviewLabel()->SetText("");
    // A handler that opens a modal box of its own would stop a class; the walk closes it and says so.
    QMessageBox::information(&w(), "Stray", "A box nobody asked for");
    const auto faults = walk.Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Stray"), std::string::npos);
}

TEST_F(WindowTest, ARandomWalkOverTheWholeWindowKeepsTextsDrawingsAndReadoutsSound) {
    const long count = EnvNumber("OSTREVAN_WALK_EVENTS", 2000);
    const auto seed = static_cast<uint64_t>(EnvNumber("OSTREVAN_WALK_SEED", 15));
    RandomWalk walk(w(), seed);
    std::vector<std::string> faults = walk.Check();
    ASSERT_TRUE(faults.empty()) << faults.front();
    for (long i = 1; i <= count; ++i) {
        faults = walk.Step();
        if (faults.empty()) continue;
        std::string all;
        for (const auto& f : faults) all += "  " + f + "\n";
        FAIL() << "seed " << seed << ", event " << i << ":\n" << all << "after:\n" << walk.RecentEvents();
    }
    // Every page drew at some check, so every read-out was checked.
    if (count >= 1000) {
        for (int page = 0; page < 8; ++page) EXPECT_TRUE(walk.PagesDrawn().count(page)) << "page " << page << " drew nothing";
    }
    // Every kind of event ran, so a silent generator does not pass for a sound window.
    if (count >= 1000) {
        for (const char* kind : {"tab", "slider-drag", "slider-click", "slider-step", "slider-key", "popup", "check",
                                 "canvas", "resize", "ctrl-t", "logo", "riz-close", "paste-key", "paste-menu",
                                 "paste-middle", "drop"}) {
            EXPECT_GT(walk.EventCounts().count(kind) ? walk.EventCounts().at(kind) : 0, 0) << kind;
        }
    }
}

}  // namespace
}  // namespace ostrevan
