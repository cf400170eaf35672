// The Mountains page: the airflow model alone, and the diagram drawn whole into
// an 800 x 700 picture with the real QPainter surface, beside a plain fill.
#include <benchmark/benchmark.h>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/mountains/mountain_model.h"
#include "tabs/mountains/mountains_diagram.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void RunModel(benchmark::State& state, int height, int temp, int td) {
    Atmosphere atm;
    for (auto _ : state) benchmark::DoNotOptimize(mountains::RunMountainModel(atm, height, temp, td));
}

// 1 km, 15 ºC over 5 ºC: dry all the way.
void BM_MountainModel_Design(benchmark::State& state) { RunModel(state, 10, 450, 350); }
// 9 km of saturated air at 30 ºC: the most steps and the most rain.
void BM_MountainModel_HeaviestRain(benchmark::State& state) { RunModel(state, 90, 600, 600); }

void RenderMountains(benchmark::State& state, const mountains::MountainsInputs& in) {
    Atmosphere atm;
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state, [&](Graphics& g) { benchmark::DoNotOptimize(mountains::DrawMountains(g, atm, style, in)); });
}

void BM_MountainsDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

void BM_MountainsDiagram_Design(benchmark::State& state) { RenderMountains(state, mountains::MountainsInputs{}); }

mountains::MountainsInputs AllBoxes(int height, int temp, int td) {
    mountains::MountainsInputs in;
    in.heightValue = height;
    in.tempValue = temp;
    in.tdValue = td;
    in.showIsobars = true;
    in.showCloudBase = true;
    in.showMtnPosition = true;
    return in;
}

// Every box on, the heaviest rain: about 770 cloud puffs, isobars, streaks and values.
void BM_MountainsDiagram_HeaviestRain(benchmark::State& state) { RenderMountains(state, AllBoxes(90, 600, 600)); }

// Every box on, the most cloud with rain: 9 km of saturated air at -5.5 ºC, about 1400 puffs.
void BM_MountainsDiagram_Busiest(benchmark::State& state) { RenderMountains(state, AllBoxes(90, 245, 245)); }

}  // namespace

BENCHMARK(BM_MountainModel_Design)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MountainModel_HeaviestRain)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MountainsDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MountainsDiagram_Design)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MountainsDiagram_HeaviestRain)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MountainsDiagram_Busiest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
