// The Buoyancy diagram drawn whole into an 800 x 700 picture with the real
// QPainter surface: the design state, and each view at its busiest (the winter
// sounding, the profile with the most levels, with altitude lines, the
// environment and the cloud dome), a state whose panel wraps, beside a plain
// fill of the same picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/buoyancy/buoyancy_controls.h"
#include "tabs/buoyancy/buoyancy_diagram.h"
#include "tabs/buoyancy/buoyancy_layout.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void RenderBuoyancy(benchmark::State& state, const buoyancy::BuoyancyInputs& in) {
    auto atm = std::make_unique<Atmosphere>();
    const int p = in.profileIndex + 1;
    atm->ConvertAtmProfileToPressureLevels(p);
    atm->CalculateParcelAscent(atm->atmVariable(p, 1, 1), buoyancy::SurfaceCelsius(in.tempValue),
                               buoyancy::SurfaceCelsius(in.tdValue), buoyancy::kAscentTop);
    atm->CalculateBuoyancyProfile(p, buoyancy::kAscentTop);
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state,
                      [&](Graphics& g) { benchmark::DoNotOptimize(buoyancy::DrawBuoyancy(g, *atm, style, in)); });
}

// The page as it opens: standard atmosphere, 15.0 and 3.3 ºC, temperature view.
void BM_BuoyancyDiagram_Design(benchmark::State& state) {
    buoyancy::BuoyancyInputs in;
    in.tempValue = 450;
    RenderBuoyancy(state, in);
}

void BM_BuoyancyDiagram_Busiest(benchmark::State& state) {
    buoyancy::BuoyancyInputs in;
    in.profileIndex = 6;  // 109 stored levels
    in.mode = static_cast<int>(state.range(0));
    in.tempValue = 600;   // a warm, moist parcel builds a deep cloud in the winter air
    in.tdValue = 590;
    in.showEnvironment = true;
    in.showAltitudes = true;
    in.showCloud = true;
    RenderBuoyancy(state, in);
}

// Mid-Latitude Winter at 14.6 and -4.6 ºC: a cloud of droplets, whose panel
// paragraphs are too wide for the room and are wrapped.
void BM_BuoyancyDiagram_Wrapped(benchmark::State& state) {
    buoyancy::BuoyancyInputs in;
    in.profileIndex = 3;
    in.tempValue = 446;
    in.tdValue = 254;
    RenderBuoyancy(state, in);
}

void BM_BuoyancyDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_BuoyancyDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuoyancyDiagram_Design)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuoyancyDiagram_Wrapped)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuoyancyDiagram_Busiest)
    ->ArgName("mode")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
