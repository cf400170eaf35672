// The Vertical Atmosphere diagram drawn whole into an 800 x 700 picture with the
// real QPainter surface, beside a plain fill of the same picture.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "platform/qt_graphics.h"
#include "tabs/vertical/vertical_diagram.h"

namespace {

using namespace ostrevan;

// Fonts need a GUI application; the diagram benches share one binary, so
// create it only if no other file has.
void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "diagram_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void RenderVertical(benchmark::State& state, const VerticalSelection& sel) {
    EnsureGuiApplication();
    const Atmosphere atm;
    DiagramStyle style;
    style.WhiteBackground = true;
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter, image.width(), image.height());
        DrawVerticalAtmosphere(g, atm, style, sel);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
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

void BM_VerticalDiagram_FillOnly(benchmark::State& state) {
    EnsureGuiApplication();
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter, image.width(), image.height());
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, g.Width(), g.Height());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(BM_VerticalDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalDiagram_DesignState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalDiagram_GridSoundingTwice)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
