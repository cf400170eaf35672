// The Ideal Gas Law diagram drawn whole into an 800 x 700 picture with the real
// QPainter surface, with the molecule lattice shown, beside a plain fill of the
// same picture.
#include <benchmark/benchmark.h>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_diagram.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void RenderGasLaw(benchmark::State& state, const gaslaw::GasLawInputs& in) {
    Atmosphere atm;
    const gaslaw::SurfaceParcel p = gaslaw::EntryParcel(atm, 100, 100);
    gaslaw::LiftParcel(atm, p.T, p.Td);
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state, [&](Graphics& g) { benchmark::DoNotOptimize(gaslaw::DrawGasLaw(g, atm, style, in)); });
}

// The cloud level, with the table, both arrow sets and the 1000 grey molecules.
void BM_GasLawDiagram_Molecules(benchmark::State& state) {
    gaslaw::GasLawInputs in;
    in.parcelLevel = 600;
    in.showAtmProperties = true;
    in.showExternalPressure = true;
    in.showParcelPressure = true;
    in.showMolecules = true;
    RenderGasLaw(state, in);
}

// The same with the coloured dots and the legend instead.
void BM_GasLawDiagram_Composition(benchmark::State& state) {
    gaslaw::GasLawInputs in;
    in.parcelLevel = 600;
    in.showAtmProperties = true;
    in.showExternalPressure = true;
    in.showParcelPressure = true;
    in.showComposition = true;
    RenderGasLaw(state, in);
}

void BM_GasLawDiagram_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_GasLawDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GasLawDiagram_Molecules)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GasLawDiagram_Composition)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
