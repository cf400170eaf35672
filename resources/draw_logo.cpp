// Draws the logo picture, 150 x 55, at scale 1 and at scale 2 ("@2x", for
// screens at a device pixel ratio of 2), from one drawing so both show the same.
// Build and run:  cmake --build --preset debug --target draw_logo
//                 QT_QPA_PLATFORM=offscreen build/debug/draw_logo resources
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Seven blades fanning from a mound, dark green on the left to light on the right.
void DrawGrass(QPainter& g) {
    for (int i = -3; i <= 3; ++i) {
        const double lean = (15.0 * i - 0.375 * i * std::abs(i)) * kPi / 180;
        const double length = 18.6 - 0.3 * std::abs(i);
        const QPointF base(20 + 1.4 * i, 48);
        const QPointF tip = base + QPointF(std::sin(lean), -std::cos(lean)) * length;
        const QPointF bend = (base + tip) / 2 + QPointF(std::cos(lean), std::sin(lean)) * (-0.4 * i);
        QPainterPath blade(base);
        blade.quadTo(bend, tip);
        const int k = i + 3;
        g.setPen(QPen(QColor(40 + 12 * k, 120 + 8 * k, 50), 2, Qt::SolidLine, Qt::FlatCap));
        g.setBrush(Qt::NoBrush);
        g.drawPath(blade);
    }
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(60, 110, 45));
    g.drawEllipse(QRectF(8, 48, 26, 7));
}

// Three puffs on a flat base, each a little translucent.
void DrawCloud(QPainter& g) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 236));
    g.drawEllipse(QRectF(104, 6, 22, 15.8));
    g.drawEllipse(QRectF(116.1, 2, 21.7, 19.3));
    g.drawEllipse(QRectF(126.4, 7.8, 17.6, 14.1));
    g.drawRoundedRect(QRectF(104, 13.5, 40, 8.5), 4, 4);
}

// Rising air: an arrow pointing up beside the name.
void DrawArrow(QPainter& g) {
    g.setPen(QPen(QColor(230, 120, 40), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    g.setBrush(Qt::NoBrush);
    g.drawLine(QPointF(124, 44.8), QPointF(124, 26));
    QPainterPath head(QPointF(119.4, 32.7));
    head.lineTo(124, 27.1);
    head.lineTo(128.6, 32.7);
    g.drawPath(head);
}

// The name as outlines, so that it scales without the font's hinting.
void DrawName(QPainter& g) {
    QFont font(QStringLiteral("Helvetica"));
    font.setBold(true);
    font.setPixelSize(17);
    QPainterPath name;
    name.addText(QPointF(39.9, 38.5), font, QStringLiteral("Quillmoss"));
    g.fillPath(name, QColor(25, 55, 95));
}

void DrawLogo(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, 149, 54), 9, 9);
    QLinearGradient sky(0, 0, 0, 55);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(215, 235, 250));
    g.fillPath(outline, sky);
    g.save();
    g.setClipPath(outline);
    DrawCloud(g);
    DrawGrass(g);
    DrawArrow(g);
    DrawName(g);
    g.restore();
    g.setPen(QPen(QColor(61, 96, 61, 160), 1));
    g.setBrush(Qt::NoBrush);
    g.drawPath(outline);
}

QImage Logo(int scale) {
    QImage picture(150 * scale, 55 * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.scale(scale, scale);
    DrawLogo(g);
    g.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (const auto& [scale, name] : {std::pair{1, "Quillmosssmall.png"}, {2, "Quillmosssmall@2x.png"}}) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        if (!Logo(scale).save(file)) {
            std::fprintf(stderr, "%s cannot be written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
