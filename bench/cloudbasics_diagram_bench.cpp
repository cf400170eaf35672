// The Cloud Basics diagram drawn whole into an 800 x 700 picture with the real
// QPainter surface, in the design state and in its busiest state, beside a plain
// fill of the same picture.
#include <benchmark/benchmark.h>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/cloudbasics/cloudbasics_diagram.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void RenderCloudBasics(benchmark::State& state, const cloudbasics::CloudBasicsInputs& in) {
    Atmosphere atm;
    atm.CalculateParcelAscent(1013, 20, 10, 198);
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state,
                      [&](Graphics& g) { benchmark::DoNotOptimize(cloudbasics::DrawCloudBasics(g, atm, style, in)); });
}

// The page as it opens: parcel at the surface, traces and warming on.
void BM_CloudBasicsDiagram_DesignState(benchmark::State& state) { RenderCloudBasics(state, {}); }

// Every box checked, the parcel at the top of its range, 200 mb: the longest
// traces, the dome, the warming with the dry adiabat, the kilometre lines and the table.
void BM_CloudBasicsDiagram_Busiest(benchmark::State& state) {
    cloudbasics::CloudBasicsInputs in;
    in.parcelLevel = 200;
    in.showAtmData = true;
    in.showParcelTemperature = true;
    in.showIsobars = true;
    in.showCloud = true;
    in.showWarming = true;
    RenderCloudBasics(state, in);
}

void BM_CloudBasicsDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_CloudBasicsDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CloudBasicsDiagram_DesignState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CloudBasicsDiagram_Busiest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
