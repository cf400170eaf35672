// The Overview and About pages drawn whole with the real QPainter surface into
// an 800 x 700 picture, beside a plain fill of the same picture.
#include <benchmark/benchmark.h>

#include "guidance/pages_about.h"
#include "guidance/pages_overview.h"
#include "platform/diagram_style.h"
#include "diagram_bench_support.h"

namespace {

using namespace ostrevan;

void BM_OverviewPage(benchmark::State& state) {
    DiagramStyle style;
    style.WhiteBackground = true;
    bench::RenderLoop(state, [&](Graphics& g) { benchmark::DoNotOptimize(pages::DrawOverviewPage(g, style, 0)); });
}

// Without the logo: the benchmark has no resources to open it from.
void BM_AboutPage(benchmark::State& state) {
    DiagramStyle style;
    bench::RenderLoop(state, [&](Graphics& g) { pages::DrawAboutPage(g, style, ""); });
}

void BM_Pages_FillOnly(benchmark::State& state) { bench::RenderLoop(state, bench::FillOnce); }

}  // namespace

BENCHMARK(BM_Pages_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OverviewPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AboutPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
