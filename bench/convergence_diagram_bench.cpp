// The Convergence page: the circulation model for each scenario, and the diagram
// drawn whole into an 800 x 700 picture with the real QPainter surface for each
// check box, beside a plain fill of the same picture.
#include <benchmark/benchmark.h>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/convergence/circulation.h"
#include "tabs/convergence/convergence_diagram.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

// Argument: the scenario, 0 Average .. 4 October.
void BM_Convergence_ComputeCirculation(benchmark::State& state) {
    const int scenario = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(convergence::ComputeCirculation(scenario));
}

// Argument: 0 no box, 1 convergence, 2 precipitation, 3 climate regimes.
void BM_ConvergenceDiagram(benchmark::State& state) {
    const Atmosphere atm;
    DiagramStyle style;
    style.WhiteBackground = true;
    convergence::ConvergenceInputs in;
    in.showConvergence = state.range(0) == 1;
    in.showPrecipitation = state.range(0) == 2;
    in.showClimateRegimes = state.range(0) == 3;
    bench::RenderLoop(state, [&](Graphics& g) { benchmark::DoNotOptimize(convergence::DrawConvergence(g, atm, style, in)); });
}

void BM_ConvergenceDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_Convergence_ComputeCirculation)->DenseRange(0, 4)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvergenceDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvergenceDiagram)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
