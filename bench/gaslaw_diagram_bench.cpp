// The Ideal Gas Law diagram drawn whole into an 800 x 700 picture with the real
// QPainter surface, with the molecule lattice shown, beside a plain fill of the
// same picture.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "platform/qt_graphics.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_diagram.h"

namespace {

using namespace ostrevan;

// Fonts need a GUI application; the diagram benches share one binary.
void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "diagram_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void RenderGasLaw(benchmark::State& state, const gaslaw::GasLawInputs& in) {
    EnsureGuiApplication();
    Atmosphere atm;
    const gaslaw::SurfaceParcel p = gaslaw::EntryParcel(atm, 100, 100);
    gaslaw::LiftParcel(atm, p.T, p.Td);
    DiagramStyle style;
    style.WhiteBackground = true;
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter, image.width(), image.height());
        benchmark::DoNotOptimize(gaslaw::DrawGasLaw(g, atm, style, in));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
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

void BM_GasLawDiagram_FillOnly(benchmark::State& state) {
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

BENCHMARK(BM_GasLawDiagram_FillOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GasLawDiagram_Molecules)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GasLawDiagram_Composition)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
