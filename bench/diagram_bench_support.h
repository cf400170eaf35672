// Shared by the diagram benchmarks: a GUI application for the fonts, and one
// loop that draws into an 800 x 700 picture with the real QPainter surface.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt_graphics.h"

namespace ostrevan::bench {

inline void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "diagram_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Runs `draw` on a fresh painter over the same picture once per iteration.
template <typename Draw>
void RenderLoop(benchmark::State& state, Draw draw) {
    EnsureGuiApplication();
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter, image.width(), image.height());
        draw(g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The floor under every diagram: one white fill of the picture.
inline void FillOnce(Graphics& g) {
    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
}

}  // namespace ostrevan::bench
