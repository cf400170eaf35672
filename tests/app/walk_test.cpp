// The seeded random walk over the whole window. The number of events and the
// seed come from OSTREVAN_WALK_EVENTS and OSTREVAN_WALK_SEED (the presets set
// the count); a fault names the seed and the events that led to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "walk/random_walk.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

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

// The checks themselves catch what they are for: a read-out left behind by its
// slider, and a label that shows a value that is not a number.
TEST_F(WindowTest, TheWalksChecksCatchAStaleReadoutAndANotANumberLabel) {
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
    for (int page = 0; page < 8; ++page)
        if (!walk.PagesDrawn().count(page))
            std::cout << "page " << page << " drew nothing during the walk: its read-outs were not checked\n";
    // Every kind of event ran, so a silent generator does not pass for a sound window.
    if (count >= 1000) {
        for (const char* kind : {"tab", "slider-drag", "slider-click", "slider-step", "popup", "check", "canvas",
                                 "resize", "ctrl-t", "logo", "riz-close"}) {
            EXPECT_GT(walk.EventCounts().count(kind) ? walk.EventCounts().at(kind) : 0, 0) << kind;
        }
    }
}

}  // namespace
}  // namespace ostrevan
