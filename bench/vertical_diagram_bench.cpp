// The Vertical Atmosphere diagram drawn whole into an 800 x 700 picture with the
// real QPainter surface, beside a plain fill of the same picture.
#include <benchmark/benchmark.h>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/vertical/vertical_diagram.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void RenderVertical(benchmark::State& state, const VerticalSelection& sel) {
    const Atmosphere atm;
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state, [&](Graphics& g) { DrawVerticalAtmosphere(g, atm, style, sel); });
}

void BM_VerticalDiagram_DesignState(benchmark::State& state) { RenderVertical(state, VerticalSelection{}); }

// The busiest drawing: grid, two temperature curves of the 109-level sounding,
// two tropopause markers.
void BM_VerticalDiagram_GridSoundingTwice(benchmark::State& state) {
    VerticalSelection sel;
    sel.profile1Index = 6;
    sel.profile2Index = 6;
    sel.variable2Index = 0;
    sel.grid = true;
    RenderVertical(state, sel);
}

void BM_VerticalDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_VerticalDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalDiagram_DesignState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalDiagram_GridSoundingTwice)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
