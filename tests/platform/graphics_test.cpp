#include "platform/qt_graphics.h"

#include <QFontInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/controls.h"
#include "platform/pictures.h"

namespace ostrevan {
namespace {

constexpr QRgb kWhite = 0xffffffff;

// Draws on a white picture and hands it back.
QImage Render(int w, int h, const std::function<void(QtGraphics&)>& draw) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtGraphics g(painter, w, h);
    draw(g);
    painter.end();
    return image;
}

// A surface that paints nothing and keeps the furthest coordinate handed to it,
// to see what reaches the painter when the picture itself cannot show it.
class ReachRecorder : public QPaintDevice {
public:
    double farthest = 0;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: case PdmHeight: return 50;
            case PdmWidthMM: case PdmHeightMM: return 13;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return 0;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(ReachRecorder& owner) : QPaintEngine(QPaintEngine::AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Reach(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Reach(r); }
        void drawLines(const QLineF* lines, int n) override {
            for (int i = 0; i < n; ++i) Reach(QRectF(lines[i].p1(), lines[i].p2()));
        }
        void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
            for (int i = 0; i < n; ++i) Reach(QRectF(points[i], points[i]));
        }
        void drawEllipse(const QRectF& r) override { Reach(r); }
        void drawPath(const QPainterPath& path) override { Reach(path.boundingRect()); }

    private:
        void Reach(const QRectF& r) {
            for (double v : {r.left(), r.right(), r.top(), r.bottom()})
                owner_.farthest = std::max(owner_.farthest, std::abs(v));
        }
        ReachRecorder& owner_;
    };
    mutable Engine engine_{*this};
};

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == kWhite; }

// The bounding box of every non-white pixel.
QRect Ink(const QImage& image) {
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y)) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return QRect();
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

// Small dots are stamped from a cached picture; they must land where an ellipse
// drawn directly lands, to within antialiasing, at every fractional position and
// in every colour, size and order.
TEST(QtGraphics, SmallDotsMatchDirectlyDrawnEllipses) {
    struct Dot { double x, y, w, h; Color c; };
    const std::vector<Dot> dots = {{3, 3, 6, 6, RGB(255, 0, 0)},        {10.25, 3.5, 6, 6, RGB(0, 0, 255)},
                                   {20.6, 4.9, 6, 6, RGB(255, 0, 0)},   {3.1, 14.74, 4, 7, RGB(0, 150, 0)},
                                   {12.875, 15.125, 9.5, 3, RGB(75, 75, 75)}, {25, 14, 16, 16, RGB(255, 0, 255)}};
    QImage stamped = Render(48, 36, [&](QtGraphics& g) {
        for (const Dot& d : dots) {
            g.ForeColor = d.c;
            g.FillOval(d.x, d.y, d.w, d.h);
        }
    });
    QImage direct(48, 36, QImage::Format_ARGB32);
    direct.fill(Qt::white);
    QPainter p(&direct);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const Dot& d : dots) {
        p.setBrush(QColor(d.c.r, d.c.g, d.c.b));
        p.drawEllipse(QRectF(d.x, d.y, d.w, d.h));
    }
    p.end();
    int worst = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x) {
            const QRgb a = stamped.pixel(x, y), b = direct.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    // A quarter-pixel placement shifts an edge pixel's coverage by at most about an eighth.
    EXPECT_LE(worst, 80);
    EXPECT_EQ(stamped.pixel(6, 6), qRgb(255, 0, 0));
    EXPECT_EQ(stamped.pixel(33, 22), qRgb(255, 0, 255));
    EXPECT_TRUE(IsWhite(stamped, 0, 0));
}

// A run of ovals (the cloud puffs) is painted as one shape; it must cover what
// the ovals drawn one by one cover, to within antialiasing at the edges.
TEST(QtGraphics, OvalRunCoversWhatSingleOvalsCover) {
    std::vector<double> boxes;
    for (int i = 0; i < 40; ++i) boxes.insert(boxes.end(), {20 + 1.3 * i, 150 - 2.7 * i, 100, 40});
    boxes.insert(boxes.end(), {60.25, 20.5, 150, 50});   // the summit cap
    boxes.insert(boxes.end(), {-30.6, 170.1, 100, 40});  // partly off the left edge
    boxes.insert(boxes.end(), {5000, 5000, 100, 40});    // wholly off the surface
    const Color blue = RGB(0, 0, 255);
    const QImage run = Render(240, 220, [&](QtGraphics& g) {
        g.ForeColor = blue;
        g.FillOvals(boxes);
    });
    QImage single(240, 220, QImage::Format_ARGB32);
    single.fill(Qt::white);
    QPainter p(&single);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    for (size_t i = 0; i < boxes.size(); i += 4) p.drawEllipse(QRectF(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]));
    p.end();
    int worst = 0, edge = 0, covered = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 240; ++x) {
            const QRgb a = run.pixel(x, y), b = single.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, d);
            edge += d > 8;
            covered += b == qRgb(0, 0, 255);
        }
    // Overlapping edges do not darken each other in a run: two half-covered
    // edges make three quarters one by one, a half in the run.
    EXPECT_LE(worst, 72);
    EXPECT_LT(edge, covered / 20);
    // Against the ovals merged by the larger coverage, what is left is the
    // quarter-pixel placement: up to an eighth of a pixel across and down, which
    // moves an edge pixel's coverage by about a sixth (a quarter-pixel slip reaches 100).
    QImage merged(240, 220, QImage::Format_Alpha8);
    merged.fill(0);
    for (size_t i = 0; i < boxes.size(); i += 4) {
        QImage one(240, 220, QImage::Format_Alpha8);
        one.fill(0);
        QPainter q(&one);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        q.drawEllipse(QRectF(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]));
        q.end();
        for (int y = 0; y < 220; ++y) {
            uchar* to = merged.scanLine(y);
            const uchar* from = one.constScanLine(y);
            for (int x = 0; x < 240; ++x) to[x] = std::max(to[x], from[x]);
        }
    }
    int placement = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 240; ++x) {
            const int coverage = 255 - qRed(run.pixel(x, y));  // blue over white
            placement = std::max(placement, std::abs(coverage - merged.constScanLine(y)[x]));
        }
    EXPECT_LE(placement, 48);
    const QRect inkRun = Ink(run), inkSingle = Ink(single);
    EXPECT_LE(std::abs(inkRun.left() - inkSingle.left()), 1);
    EXPECT_LE(std::abs(inkRun.right() - inkSingle.right()), 1);
    EXPECT_LE(std::abs(inkRun.top() - inkSingle.top()), 1);
    EXPECT_LE(std::abs(inkRun.bottom() - inkSingle.bottom()), 1);
    EXPECT_EQ(run.pixel(100, 120), qRgb(0, 0, 255));
    EXPECT_EQ(run.pixel(0, 190), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(run, 235, 215));

    // A run with a box that is not a number falls back to the ovals one by one,
    // which skip it; a huge oval is drawn as it stands.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QImage mixed = Render(60, 60, [&](QtGraphics& g) {
        g.ForeColor = blue;
        g.FillOvals({nan, 0, 10, 10, 5, 5, 20, 20});
        g.FillOvals({-1e300, 50, 2000, 20});
    });
    EXPECT_EQ(mixed.pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(mixed, 45, 20));
}

// Level and upright thin lines (the dotted grids) are filled as boxes.
TEST(QtGraphics, ThinLevelAndUprightSegmentsCoverTheirPixels) {
    QImage image = Render(20, 20, [](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 255);
        g.PenWidth = 1;
        g.DrawLine(2, 2, 3, 2);    // one dot of a dotted line
        g.DrawLine(10, 12, 10, 5);  // drawn upward
    });
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(3, 2), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(image, 4, 2));
    EXPECT_TRUE(IsWhite(image, 2, 3));
    EXPECT_EQ(Ink(image).united(QRect(2, 2, 1, 1)), QRect(QPoint(2, 2), QPoint(10, 12)));
    for (int y = 5; y <= 12; ++y) EXPECT_EQ(image.pixel(10, y), qRgb(0, 0, 255)) << y;
}

// Thick lines are flat strokes with stamped round ends; chains of short
// segments (the parcel traces) and single lines must land where Qt's own
// round-capped strokes land, to within antialiasing.
TEST(QtGraphics, ThickLinesMatchRoundCappedStrokes) {
    std::vector<QLineF> lines;
    QPointF p(60, 70);
    for (int i = 0; i < 60; ++i) {  // a trace: one short step at a time
        const QPointF q(p.x() - 0.3 - 0.01 * i, p.y() - 0.9);
        lines.emplace_back(p, q);
        p = q;
    }
    lines.emplace_back(QPointF(5, 5), QPointF(70, 30));
    lines.emplace_back(QPointF(10, 60), QPointF(30, 60));
    lines.emplace_back(QPointF(75, 75), QPointF(75, 75));  // no length: a dot
    for (int pen : {2, 3, 5}) {
        SCOPED_TRACE(pen);
        QImage stamped = Render(80, 80, [&](QtGraphics& g) {
            g.ForeColor = RGB(255, 0, 255);
            g.PenWidth = pen;
            for (const QLineF& l : lines) g.DrawLine(l.x1(), l.y1(), l.x2(), l.y2());
        });
        QImage direct(80, 80, QImage::Format_ARGB32);
        direct.fill(Qt::white);
        {
            QPainter painter(&direct);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QPen stroke(QColor(255, 0, 255));
            stroke.setWidth(pen);
            stroke.setCapStyle(Qt::RoundCap);
            painter.setPen(stroke);
            const double o = pen % 2 == 1 ? 0.5 : 0.0;
            for (const QLineF& l : lines) painter.drawLine(l.translated(o, o));
        }
        int worst = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                worst = std::max(worst, std::abs(qGreen(stamped.pixel(x, y)) - qGreen(direct.pixel(x, y))));
        EXPECT_LE(worst, 110);
        const QRect ink = Ink(stamped), want = Ink(direct);
        EXPECT_LE(std::abs(ink.left() - want.left()), 1);
        EXPECT_LE(std::abs(ink.top() - want.top()), 1);
        EXPECT_LE(std::abs(ink.right() - want.right()), 1);
        EXPECT_LE(std::abs(ink.bottom() - want.bottom()), 1);
        // No gap along the chain: the pixel under every joint is inked.
        for (int i = 1; i < 60; ++i) {
            const QPointF j = lines[static_cast<size_t>(i)].p1();
            const double o = pen % 2 == 1 ? 0.5 : 0.0;
            EXPECT_LE(qGreen(stamped.pixel(static_cast<int>(j.x() + o), static_cast<int>(j.y() + o))), 40) << i;
        }
    }
}

// A thick chain is drawn by a faster route than its pieces one by one; it must
// cover the same pixels, round ends and bends included, and skip nothing.
TEST(QtGraphics, ThickPolylineLooksLikeItsRoundCappedPieces) {
    const std::vector<double> bent = {5, 50, 12, 44.5, 20.3, 40, 26, 20, 27, 19.2, 45, 8, 52, 30};
    // A smooth curve of short pieces, as the profile curves are drawn.
    std::vector<double> smooth;
    for (int i = 0; i <= 80; ++i) {
        smooth.push_back(30 + 22 * std::sin(i * 0.05));
        smooth.push_back(55 - i * 0.6);
    }
    // A gentle one across the picture, in pieces under two pixels long.
    std::vector<double> shallow;
    for (int i = 0; i <= 40; ++i) {
        shallow.push_back(4 + i * 1.3);
        shallow.push_back(30 + 8 * std::sin(i * 0.1));
    }
    for (const auto& [pen, chain] :
         {std::pair{1, bent}, {3, bent}, {4, bent}, {3, smooth}, {2, smooth}, {3, shallow}, {4, shallow}}) {
        SCOPED_TRACE(::testing::Message() << pen << " " << chain.size());
        auto draw = [&](bool asChain) {
            return Render(60, 60, [&](QtGraphics& g) {
                g.ForeColor = RGB(255, 0, 255);
                g.PenWidth = pen;
                if (asChain) {
                    g.DrawPolyline(chain);
                } else {
                    for (size_t i = 0; i + 3 < chain.size(); i += 2)
                        g.DrawLine(chain[i], chain[i + 1], chain[i + 2], chain[i + 3]);
                }
            });
        };
        const QImage fast = draw(true);
        const QImage pieces = draw(false);
        int far = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const QColor a = fast.pixelColor(x, y), b = pieces.pixelColor(x, y);
                // Antialiased edges may differ a little where pieces overlap.
                if (std::abs(a.green() - b.green()) > 100) ++far;
            }
        EXPECT_LE(far, 2);
        EXPECT_EQ(Ink(fast), Ink(pieces));
        // The line's centre keeps the full colour along the whole chain: the darkest
        // pixel of every row and column matches the one the pieces leave.
        for (int across = 0; across < 2; ++across)
            for (int i = 0; i < 60; ++i) {
                int inkFast = 255, inkPieces = 255;
                for (int j = 0; j < 60; ++j) {
                    const int x = across ? i : j, y = across ? j : i;
                    inkFast = std::min(inkFast, fast.pixelColor(x, y).green());
                    inkPieces = std::min(inkPieces, pieces.pixelColor(x, y).green());
                }
                EXPECT_NEAR(inkFast, inkPieces, 10) << (across ? "column " : "row ") << i;
            }
    }
}

TEST(QtGraphics, OnePixelLineCoversExactlyItsRowInTheForeColour) {
    QImage image = Render(40, 20, [](QtGraphics& g) {
        g.ForeColor = RGB(255, 0, 0);
        g.PenWidth = 1;
        g.DrawLine(5, 10, 30, 10);
    });
    EXPECT_EQ(image.pixel(15, 10), qRgb(255, 0, 0));
    EXPECT_TRUE(IsWhite(image, 15, 9));
    EXPECT_TRUE(IsWhite(image, 15, 11));
}

TEST(QtGraphics, FilledAndOutlinedRectanglesStayInsideTheirBox) {
    QImage image = Render(60, 60, [](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 255);
        g.FillRect(10, 10, 20, 20);
        g.ForeColor = RGB(0, 150, 0);
        g.PenWidth = 1;
        g.DrawRect(35, 10, 20, 20);
    });
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(29, 29), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(image, 30, 20));
    EXPECT_TRUE(IsWhite(image, 9, 20));
    // Outline: first and last column of the box, nothing beyond it.
    EXPECT_EQ(image.pixel(35, 20), qRgb(0, 150, 0));
    EXPECT_EQ(image.pixel(54, 20), qRgb(0, 150, 0));
    EXPECT_TRUE(IsWhite(image, 55, 20));
    EXPECT_TRUE(IsWhite(image, 45, 20));
}

TEST(QtGraphics, TextStandsOnItsBaselineFromItsLeftEnd) {
    QImage image = Render(120, 60, [](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 0);
        g.TextSize = 20;
        g.DrawString("xxx", 30, 40, 0);
    });
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(ink.bottom(), 41);  // "x" has no descender: nothing below the baseline
    EXPECT_GE(ink.bottom(), 37);
    EXPECT_GE(ink.left(), 29);
    EXPECT_LE(ink.left(), 33);
    EXPECT_LT(ink.top(), 40 - 6);  // the glyphs rise above the baseline
}

// Labels are drawn from glyphs shaped once and kept. They must come out pixel for
// pixel as QPainter::drawText draws them: at fractional positions, in several
// fonts and sizes, with characters the font may lack, drawn again from what was
// kept, on a picture and in a widget placed inside another.
const struct LabelCase {
    const char* text;
    const char* family;
    double size;
    bool bold;
    bool italic;
    double x, y;
} kLabels[] = {
    {"1000 mb", "Helvetica", 12, false, false, 3, 20},
    {"30\xC2\xBA" "C  Td: -5.25", "Helvetica", 14, true, false, 10.3, 45.6},
    {"Temperature (\xC2\xB0" "C)", "Arial", 18, false, true, 2.875, 80.125},
    {"\xE2\x80\x9Cquoted\xE2\x80\x9D \xF0\x9D\x84\x9E tail ", "Helvetica", 16, false, false, 40.49, 110.51},
    {"1000 mb", "Helvetica", 12, false, false, 120.7, 20.2},  // the kept glyphs elsewhere
    {"Wide labels at 24", "Times", 24, true, true, 0.5, 150.5},
    {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12", "Helvetica", 14, false, false, 150.25, 45},  // right to left
};

void DrawLabels(QPainter& painter, int w, int h, bool direct) {
    QtGraphics g(painter, w, h);
    for (const LabelCase& c : kLabels) {
        g.TextFont = c.family;
        g.TextSize = c.size;
        g.Bold = c.bold;
        g.Italic = c.italic;
        g.ForeColor = RGB(40, 60, 200);
        if (!direct) {
            g.DrawString(c.text, c.x, c.y);
            continue;
        }
        painter.setFont(ControlFont(c.family, c.size, c.bold, c.italic));
        painter.setPen(QColor(40, 60, 200));
        painter.drawText(QPointF(c.x, c.y), QString::fromUtf8(c.text));
    }
}

class LabelWidget : public QWidget {
public:
    LabelWidget(QWidget* parent, bool direct) : QWidget(parent), direct_(direct) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawLabels(painter, width(), height(), direct_);
    }

private:
    bool direct_;
};

TEST(QtGraphics, KeptLabelsDrawAsQtDrawsText) {
    auto picture = [](bool direct) {
        QImage image(260, 170, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawLabels(painter, image.width(), image.height(), direct);
        return image;
    };
    const QImage direct = picture(true);
    EXPECT_NE(Ink(direct), QRect());
    EXPECT_TRUE(picture(false) == direct);
    EXPECT_TRUE(picture(false) == direct);  // again, from the kept glyphs

    auto widget = [](bool direct) {
        QWidget outer;
        outer.resize(300, 200);
        outer.setStyleSheet("background: white");
        LabelWidget inner(&outer, direct);
        inner.setGeometry(17, 23, 260, 170);
        return outer.grab().toImage();
    };
    EXPECT_TRUE(widget(false) == widget(true));
}

TEST(QtGraphics, TextSizeIsInPixelsAndWidthFollowsIt) {
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    QtGraphics g(painter, 10, 10);
    g.TextSize = 10;
    const double small = g.StringWidth("MMMM");
    g.TextSize = 20;
    const double large = g.StringWidth("MMMM");
    EXPECT_NEAR(large / small, 2.0, 0.15);
    const double regular = g.StringWidth("rift");
    g.Bold = true;
    EXPECT_GT(g.StringWidth("rift"), regular);
    EXPECT_EQ(g.StringWidth(""), 0.0);
    // "Helvetica" resolves to an installed sans font, at the asked pixel size.
    const QFont font = ControlFont("Helvetica", 16);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

// What the diagrams fit texts by, in every size and weight they use: the painted
// ink of the deepest glyphs ends within the descent (what rises a line to keep
// its descenders on the surface), and capitals and digits rise to the cap height,
// give or take the pixel of their antialiased edge (what keeps one text clear of
// another above or below it).
TEST(QtGraphics, DescentAndCapHeightBoundTheInk) {
    for (double size : {12.0, 14.0, 16.0, 18.0, 20.0})
        for (bool bold : {false, true}) {
            SCOPED_TRACE(::testing::Message() << size << (bold ? " bold" : ""));
            double descent = 0;
            double capHeight = 0;
            auto ink = [&](const std::string& text) {
                return Ink(Render(300, 60, [&](QtGraphics& g) {
                    g.ForeColor = RGB(0, 0, 0);
                    g.TextSize = size;
                    g.Bold = bold;
                    descent = g.TextDescent();
                    capHeight = g.TextCapHeight();
                    g.DrawString(text, 5, 30, 0);
                }));
            };
            const QRect low = ink("pgjyq[]()|");
            ASSERT_FALSE(low.isNull());
            EXPECT_GT(low.bottom() + 1, 30);  // the glyphs do reach below the baseline
            EXPECT_LE(low.bottom() + 1, 30 + descent);
            EXPECT_LT(descent, size / 2);
            const QRect caps = ink("CEHWZ0123456789");
            ASSERT_FALSE(caps.isNull());
            EXPECT_NEAR(30 - caps.top(), capHeight, 1.0);
        }
}

TEST(QtGraphics, RotatedTextShapeIsCentredOnItsAnchorWithBaselineThroughIt) {
    TextShape shape;
    shape.Text = "Air Pressure";
    shape.TextSize = 16;
    shape.FillColor = RGB(75, 75, 75);
    shape.Rotation = -1.57;  // a quarter turn counter-clockwise: reads upward
    QImage image = Render(80, 200, [&](QtGraphics& g) { g.DrawTextShape(shape, 50, 100); });
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 3 * ink.width());  // stands upright
    EXPECT_LE(ink.right(), 51);                // the glyphs lie left of the baseline
    EXPECT_NEAR(ink.center().y(), 100, 6);     // centred along its length on the anchor
}

TEST(QtGraphics, ArcShapeFromPiOverPiIsTheUpperHalfCentredOnItsAnchor) {
    ArcShape arc;
    arc.StartAngle = 3.141592654;
    arc.ArcAngle = 3.141592654;
    arc.Width = 80;
    arc.Height = 40;
    arc.FillColor = RGB(255, 0, 0);
    arc.BorderColor = RGB(0, 0, 0);
    arc.BorderWidth = 1;
    QImage image = Render(120, 80, [&](QtGraphics& g) { g.DrawArcShape(arc, 60, 40); });
    EXPECT_EQ(image.pixel(60, 30), qRgb(255, 0, 0));  // inside, above the centre
    EXPECT_EQ(image.pixel(35, 38), qRgb(255, 0, 0));
    EXPECT_TRUE(IsWhite(image, 60, 50));               // below the centre: nothing
    EXPECT_TRUE(IsWhite(image, 60, 15));               // outside the ellipse
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.left(), 20, 2);
    EXPECT_NEAR(ink.right(), 100, 2);
    EXPECT_NEAR(ink.top(), 20, 2);
}

TEST(QtGraphics, PolygonTakesVerticesFromIndexOne) {
    QImage image = Render(60, 60, [](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 255);
        // Index 0 is unused; a stray value there must not become a vertex.
        g.FillPolygon({999, 10, 10, 50, 10, 10, 50});
    });
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(image, 45, 45));
}

TEST(QtGraphics, NonFiniteNumbersDrawNothingAndDoNotCrash) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QImage image = Render(50, 50, [&](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 0);
        g.DrawLine(nan, 1, 20, 20);
        g.DrawLine(0, 0, inf, 20);
        g.FillRect(0, 0, nan, 10);
        g.DrawRect(0, 0, 10, inf);
        g.FillOval(nan, nan, 10, 10);
        g.DrawOval(0, 0, -inf, 10);
        g.DrawRoundRect(0, 0, 10, 10, nan, 4);
        g.FillRoundRect(0, 0, 10, 10, 4, inf);
        g.FillPolygon({0, 0, 0, nan, 10, 10, 0});
        g.DrawString("NaN", nan, 10, 0);
        g.DrawPicture("Quillmosssmall.png", 0, 0, inf, 10);
        TextShape t;
        t.Text = "x";
        t.Rotation = nan;
        g.DrawTextShape(t, 10, 10);
        ArcShape a;
        a.Width = inf;
        a.Height = 10;
        a.ArcAngle = 3;
        g.DrawArcShape(a, 10, 10);
    });
    EXPECT_TRUE(Ink(image).isNull());
}

TEST(QtGraphics, HugeCoordinatesAreDrawnWithoutTrouble) {
    QImage image = Render(50, 50, [](QtGraphics& g) {
        g.ForeColor = RGB(0, 0, 0);
        g.DrawLine(-1e300, 25, 1e300, 25);
        g.FillRect(-1e18, 0, 2e18, 10);
    });
    EXPECT_FALSE(IsWhite(image, 25, 5));
}

TEST(QtGraphics, ThickChainWithFarPointsDrawsOnlyItsVisiblePart) {
    // Points far off the picture are taken at the drawing limit, dots as well as pieces.
    const std::vector<std::vector<double>> chains = {
        {10, 25, 1e10, 25},
        {-1e10, 40, 30, 40, 30, -3e9},
        {10, 10, 4e9, 4e9},
        {-1e300, 30, 20, 30, 20, 1e300},
    };
    for (const auto& chain : chains) {
        for (int pen : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << pen << " " << chain[0] << " " << chain[1]);
            auto draw = [&](const std::vector<double>& points) {
                return Render(50, 50, [&](QtGraphics& g) {
                    g.ForeColor = RGB(0, 0, 0);
                    g.PenWidth = pen;
                    g.DrawPolyline(points);
                });
            };
            std::vector<double> limited = chain;
            for (double& v : limited) v = std::clamp(v, -1e6, 1e6);
            EXPECT_EQ(draw(chain), draw(limited));
            // Nothing beyond the limit (and a dot's size) reaches the painter.
            ReachRecorder surface;
            {
                QPainter painter(&surface);
                QtGraphics g(painter, 50, 50);
                g.ForeColor = RGB(0, 0, 0);
                g.PenWidth = pen;
                g.DrawPolyline(chain);
            }
            EXPECT_GT(surface.farthest, 0);
            EXPECT_LE(surface.farthest, 1e6 + 20);
        }
    }
}

TEST(QtGraphics, MissingPictureDrawsNothingAndIsTriedAgain) {
    EXPECT_TRUE(OpenPicture("no-such-picture.png").isNull());
    EXPECT_TRUE(OpenPicture("no-such-picture.png").isNull());
    QImage image = Render(20, 20, [](QtGraphics& g) { g.DrawPicture("no-such-picture.png", 0, 0, 20, 20); });
    EXPECT_TRUE(Ink(image).isNull());
}

TEST(QtGraphics, NewPictureIsWhiteAndThirtyTwoBitsDeep) {
    const QImage picture = NewPicture(800, 700);
    EXPECT_EQ(picture.size(), QSize(800, 700));
    EXPECT_EQ(picture.depth(), 32);
    EXPECT_EQ(picture.pixel(0, 0), kWhite);
    EXPECT_EQ(picture.pixel(799, 699), kWhite);
}

}  // namespace
}  // namespace ostrevan
