#include "platform/qt_graphics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/vector_state.h"

namespace ostrevan {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Far beyond any surface; keeps the raster engine's fixed-point arithmetic in range.
constexpr double kCoordinateLimit = 1e6;

QColor ToQColorA(const Color& c, int alpha = 255) {
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255),
                  std::clamp(alpha, 0, 255));
}

// A drawing with a coordinate that is not a number is skipped, not handed to Qt.
bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double Limit(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// A box whose edges, not its size, are held within the limit, so a huge box
// still covers the surface.
QRectF Box(double x, double y, double w, double h, double inset = 0) {
    const double left = Limit(x) + inset;
    const double top = Limit(y) + inset;
    return QRectF(QPointF(left, top), QPointF(Limit(x + w) - inset, Limit(y + h) - inset));
}

constexpr double kMaxStampSize = 16;

// A filled dot drawn once into a small transparent picture, offset by a quarter
// pixel step inside it; kept for the life of the program.
const QImage& DotStamp(const Color& color, double w, double h, int quarterX, int quarterY, double dpr) {
    struct Key {
        int rgb, w8, h8, qx, qy, dpr100;
        bool operator==(const Key& o) const {
            return rgb == o.rgb && w8 == o.w8 && h8 == o.h8 && qx == o.qx && qy == o.qy && dpr100 == o.dpr100;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<int>()(k.rgb);
            for (int v : {k.w8, k.h8, k.qx, k.qy, k.dpr100}) h = h * 31 + std::hash<int>()(v);
            return h;
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> cache;
    const Key key{(color.r << 16) | (color.g << 8) | color.b, static_cast<int>(std::lround(w * 8)),
                  static_cast<int>(std::lround(h * 8)), quarterX, quarterY, static_cast<int>(std::lround(dpr * 100))};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() > 4096) cache.clear();

    const double ratio = key.dpr100 > 0 ? key.dpr100 / 100.0 : 1.0;
    QImage stamp(static_cast<int>(std::ceil((w + 1) * ratio)), static_cast<int>(std::ceil((h + 1) * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    stamp.setDevicePixelRatio(ratio);
    stamp.fill(Qt::transparent);
    QPainter p(&stamp);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColorA(color));
    p.drawEllipse(QRectF(quarterX / 4.0, quarterY / 4.0, w, h));
    p.end();
    return cache.emplace(key, std::move(stamp)).first->second;
}

constexpr double kMaxRunOvalSize = 400;

// How much of each device pixel an oval covers (0..255), drawn once at a quarter
// pixel offset into a small picture; kept for the life of the program.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;  // row by row
};

// dst[i] = max(dst[i], src[i]) for n bytes.
void MaxInto(unsigned char* dst, const unsigned char* src, int n) {
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_max_epu8(a, b));
    }
#endif
    for (; i < n; ++i) dst[i] = std::max(dst[i], src[i]);
}

const Coverage& OvalCoverage(double w, double h, int quarterX, int quarterY) {
    struct Key {
        int w8, h8, qx, qy;
        bool operator==(const Key& o) const { return w8 == o.w8 && h8 == o.h8 && qx == o.qx && qy == o.qy; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<int>()(k.w8);
            for (int v : {k.h8, k.qx, k.qy}) h = h * 31 + std::hash<int>()(v);
            return h;
        }
    };
    static std::unordered_map<Key, Coverage, KeyHash> cache;
    const Key key{static_cast<int>(std::lround(w * 8)), static_cast<int>(std::lround(h * 8)), quarterX, quarterY};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() > 512) cache.clear();

    QImage stamp(static_cast<int>(std::ceil(w + 1)), static_cast<int>(std::ceil(h + 1)),
                 QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter p(&stamp);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(quarterX / 4.0, quarterY / 4.0, w, h));
    p.end();
    Coverage c;
    c.width = stamp.width();
    c.height = stamp.height();
    c.alpha.resize(static_cast<size_t>(c.width) * c.height);
    for (int y = 0; y < c.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(stamp.constScanLine(y));
        for (int x = 0; x < c.width; ++x) c.alpha[static_cast<size_t>(y) * c.width + x] = qAlpha(row[x]);
    }
    return cache.emplace(key, std::move(c)).first->second;
}

int AlphaOf(double opacityPercent) {
    if (!std::isfinite(opacityPercent)) return 255;
    return static_cast<int>(std::lround(std::clamp(opacityPercent, 0.0, 100.0) * 2.55));
}

// Stamps a small filled oval as a cached picture placed to a quarter pixel;
// false when the oval is too large for a stamp or the painter is transformed.
bool StampOval(QPainter& painter, const Color& color, double x, double y, double w, double h) {
    if (!(w > 0 && h > 0 && w <= kMaxStampSize && h <= kMaxStampSize) ||
        painter.transform().type() != QTransform::TxNone)
        return false;
    const double fx = std::floor(x), fy = std::floor(y);
    const int qx = static_cast<int>(std::lround((x - fx) * 4));
    const int qy = static_cast<int>(std::lround((y - fy) * 4));
    const QImage& stamp = DotStamp(color, w, h, qx % 4, qy % 4, painter.device()->devicePixelRatioF());
    painter.drawImage(QPointF(fx + qx / 4, fy + qy / 4), stamp);
    return true;
}

// A label in one font on one kind of surface.
struct TextKey {
    std::string text;
    std::string family;
    int pixelSize;
    bool bold, italic;
    int dpi;
    bool operator==(const TextKey& o) const {
        return text == o.text && family == o.family && pixelSize == o.pixelSize && bold == o.bold &&
               italic == o.italic && dpi == o.dpi;
    }
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        size_t h = std::hash<std::string>()(k.text);
        h = h * 31 + std::hash<std::string>()(k.family);
        for (int v : {k.pixelSize, int(k.bold) * 2 + int(k.italic), k.dpi}) h = h * 31 + std::hash<int>()(v);
        return h;
    }
};

struct ShapedText {
    bool shaped = false;
    bool rightToLeft = false;  // the direction the text takes by itself
    QList<QGlyphRun> runs;     // left to right, baseline at y 0, the text starting at x 0
    double width = std::nan("");
};

// Shaping a label costs more than drawing it, and every repaint draws the same
// labels: what each label in each font shapes into is kept. The fonts behind the
// glyph runs go before the application does.
ShapedText& Shaped(const TextKey& key) {
    static std::unordered_map<TextKey, ShapedText, TextKeyHash>* cache = nullptr;
    if (!cache) {
        cache = new std::unordered_map<TextKey, ShapedText, TextKeyHash>;
        qAddPostRoutine([] {
            delete cache;
            cache = nullptr;
        });
    }
    if (cache->size() > 4096) cache->clear();
    return (*cache)[key];
}

// One line of plain text, which a text layout shapes as QPainter::drawText(QPointF,
// QString) does: no control characters, line or paragraph separators or objects.
bool PlainLine(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    for (const char* special : {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xBF\xBC"})
        if (text.find(special) != std::string::npos) return false;
    return true;
}

}  // namespace

QtGraphics::QtGraphics(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
    ClearUpperVectorState();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void QtGraphics::UseStroke() {
    if (mode_ == Mode::Stroke && modeColor_ == ForeColor && modeWidth_ == PenWidth) return;
    QPen pen(ToQColorA(ForeColor));
    pen.setWidth(std::max(PenWidth, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    mode_ = Mode::Stroke;
    modeColor_ = ForeColor;
    modeWidth_ = PenWidth;
}

void QtGraphics::UseFlatStroke() {
    if (mode_ == Mode::FlatStroke && modeColor_ == ForeColor && modeWidth_ == PenWidth) return;
    QPen pen(ToQColorA(ForeColor));
    pen.setWidth(std::max(PenWidth, 1));
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    mode_ = Mode::FlatStroke;
    modeColor_ = ForeColor;
    modeWidth_ = PenWidth;
}

void QtGraphics::UseFill() {
    if (mode_ == Mode::Fill && modeColor_ == ForeColor) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColorA(ForeColor));
    mode_ = Mode::Fill;
    modeColor_ = ForeColor;
}

void QtGraphics::UseFont() {
    if (!fontSet_ || fontFamily_ != TextFont || fontSize_ != TextSize || fontBold_ != Bold ||
        fontItalic_ != Italic) {
        painter_.setFont(ControlFont(TextFont, TextSize, Bold, Italic));
        fontSet_ = true;
        fontFamily_ = TextFont;
        fontSize_ = TextSize;
        fontBold_ = Bold;
        fontItalic_ = Italic;
    }
    if (mode_ == Mode::Text && modeColor_ == ForeColor) return;
    painter_.setPen(ToQColorA(ForeColor));
    painter_.setBrush(Qt::NoBrush);
    mode_ = Mode::Text;
    modeColor_ = ForeColor;
}

void QtGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    if (PenWidth <= 1 && (x1 == x2 || y1 == y2) && painter_.transform().type() == QTransform::TxNone) {
        // A thin level or upright line covers exactly this box; filling it is many
        // times faster than stroking, which matters for the thousands of grid dots.
        UseFill();
        painter_.drawRect(QRectF(QPointF(std::min(Limit(x1), Limit(x2)), std::min(Limit(y1), Limit(y2))),
                                 QPointF(std::max(Limit(x1), Limit(x2)) + 1, std::max(Limit(y1), Limit(y2)) + 1)));
        return;
    }
    // An odd pen width centred on a pixel row or column stays crisp.
    const double o = (std::max(PenWidth, 1) % 2 == 1) ? 0.5 : 0.0;
    const QPointF a(Limit(x1) + o, Limit(y1) + o), b(Limit(x2) + o, Limit(y2) + o);
    if (PenWidth > 1 && PenWidth <= kMaxStampSize && a != b && painter_.transform().type() == QTransform::TxNone) {
        // A round-capped stroke is a flat one with a disc at each end. Qt's round
        // caps cost several times more than stamped discs, which traces made of
        // hundreds of one-millibar segments feel.
        // A segment that goes on from the last one finds its first disc drawn.
        const bool continues = mode_ == Mode::FlatStroke && modeColor_ == ForeColor && modeWidth_ == PenWidth &&
                               a == lineEnd_;
        UseFlatStroke();
        painter_.drawLine(a, b);
        const double r = PenWidth / 2.0;
        if (!continues) StampOval(painter_, ForeColor, a.x() - r, a.y() - r, PenWidth, PenWidth);
        StampOval(painter_, ForeColor, b.x() - r, b.y() - r, PenWidth, PenWidth);
        lineEnd_ = b;
        return;
    }
    UseStroke();
    painter_.drawLine(a, b);
}

void QtGraphics::DrawPolyline(const std::vector<double>& points) {
    // Thin lines keep their exact pixel path; a chain with a gap in its numbers
    // draws the pieces it can, line by line.
    bool finite = true;
    for (double v : points) finite = finite && std::isfinite(v);
    if (PenWidth <= 1 || !finite || points.size() < 4) {
        Graphics::DrawPolyline(points);
        return;
    }
    // Stroking round caps costs a few arc evaluations per piece, and a long
    // chain stroked as one path is slower still. The same shape comes far
    // cheaper as flat-ended pieces with a dot of the pen's width on every point,
    // just as the pieces drawn one by one: where two flat ends meet inside a pixel
    // their partial coverages fall short of the full colour, and the dot restores
    // it, however short the pieces and however straight the run.
    const double o = (PenWidth % 2 == 1) ? 0.5 : 0.0;
    const size_t n = points.size() / 2;
    auto px = [&](size_t i) { return Limit(points[2 * i]) + o; };
    auto py = [&](size_t i) { return Limit(points[2 * i + 1]) + o; };
    QVector<QLineF> pieces;
    pieces.reserve(static_cast<int>(n));
    for (size_t i = 0; i + 1 < n; ++i) pieces << QLineF(px(i), py(i), px(i + 1), py(i + 1));
    UseFlatStroke();
    painter_.drawLines(pieces);
    const double d = PenWidth;
    for (size_t i = 0; i < n; ++i) FillOval(px(i) - d / 2, py(i) - d / 2, d, d);
    lineEnd_ = QPointF(px(n - 1), py(n - 1));  // a line that goes on from here finds its disc drawn
}

void QtGraphics::DrawRect(double x, double y, double w, double h) {
    if (!AllFinite({x, y, w, h})) return;
    UseStroke();
    const double p = std::max(PenWidth, 1);
    // The outline lies inside the rectangle.
    painter_.drawRect(Box(x, y, w, h, p / 2));
}

void QtGraphics::FillRect(double x, double y, double w, double h) {
    if (!AllFinite({x, y, w, h})) return;
    UseFill();
    painter_.drawRect(Box(x, y, w, h));
}

void QtGraphics::DrawOval(double x, double y, double w, double h) {
    if (!AllFinite({x, y, w, h})) return;
    UseStroke();
    const double p = std::max(PenWidth, 1);
    painter_.drawEllipse(Box(x, y, w, h, p / 2));
}

void QtGraphics::FillOval(double x, double y, double w, double h) {
    if (!AllFinite({x, y, w, h})) return;
    // Small dots come by the thousand (the molecule lattice).
    if (StampOval(painter_, ForeColor, x, y, w, h)) return;
    UseFill();
    painter_.drawEllipse(Box(x, y, w, h));
}

void QtGraphics::FillOvals(const std::vector<double>& boxes) {
    const double dpr = painter_.device()->devicePixelRatioF();
    bool plain = painter_.transform().type() == QTransform::TxNone && dpr > 0;
    for (size_t i = 0; plain && i + 3 < boxes.size(); i += 4) {
        const double w = boxes[i + 2] * dpr, h = boxes[i + 3] * dpr;
        plain = AllFinite({boxes[i], boxes[i + 1], w, h}) && w > 0 && h > 0 && w <= kMaxRunOvalSize &&
                h <= kMaxRunOvalSize;
    }
    if (!plain) {
        Graphics::FillOvals(boxes);
        return;
    }
    // Cloud puffs come by the hundred, each mostly covering the one before: gather
    // their coverage in one mask (the larger of the overlapping coverages) and
    // paint the colour through it once.
    struct Placed {
        const Coverage* coverage;
        int left, top;
    };
    const int deviceW = static_cast<int>(std::ceil(width_ * dpr));
    const int deviceH = static_cast<int>(std::ceil(height_ * dpr));
    std::vector<Placed> placed;
    int minX = deviceW, minY = deviceH, maxX = 0, maxY = 0;
    for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
        const double x = boxes[i] * dpr, y = boxes[i + 1] * dpr, w = boxes[i + 2] * dpr, h = boxes[i + 3] * dpr;
        if (x + w + 1 < 0 || y + h + 1 < 0 || x > deviceW || y > deviceH) continue;  // wholly off the surface
        const double fx = std::floor(x), fy = std::floor(y);
        const int qx = static_cast<int>(std::lround((x - fx) * 4));
        const int qy = static_cast<int>(std::lround((y - fy) * 4));
        const Coverage& c = OvalCoverage(w, h, qx % 4, qy % 4);
        const Placed p{&c, static_cast<int>(fx) + qx / 4, static_cast<int>(fy) + qy / 4};
        placed.push_back(p);
        minX = std::min(minX, std::max(p.left, 0));
        minY = std::min(minY, std::max(p.top, 0));
        maxX = std::max(maxX, std::min(p.left + c.width, deviceW));
        maxY = std::max(maxY, std::min(p.top + c.height, deviceH));
    }
    if (minX >= maxX || minY >= maxY) return;

    // The mask and the picture are kept between runs: fresh memory for a picture
    // of the whole cloud would cost more than painting it.
    static std::vector<unsigned char> mask;
    static QImage picture;
    const int maskW = maxX - minX, maskH = maxY - minY;
    mask.assign(static_cast<size_t>(maskW) * maskH, 0);
    std::vector<int> rowFrom(maskH, maskW), rowTo(maskH, 0);  // covered columns of each row
    for (const Placed& p : placed) {
        const int x0 = std::max(p.left, minX), x1 = std::min(p.left + p.coverage->width, maxX);
        const int y0 = std::max(p.top, minY), y1 = std::min(p.top + p.coverage->height, maxY);
        for (int y = y0; y < y1; ++y) {
            const unsigned char* src = p.coverage->alpha.data() + static_cast<size_t>(y - p.top) * p.coverage->width +
                                       (x0 - p.left);
            unsigned char* dst = mask.data() + static_cast<size_t>(y - minY) * maskW + (x0 - minX);
            MaxInto(dst, src, x1 - x0);
            rowFrom[y - minY] = std::min(rowFrom[y - minY], x0 - minX);
            rowTo[y - minY] = std::max(rowTo[y - minY], x1 - minX);
        }
    }

    QRgb shade[256];
    const QColor c = ToQColorA(ForeColor);
    for (int a = 0; a < 256; ++a) shade[a] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), a));
    if (picture.width() < maskW || picture.height() < maskH)
        picture = QImage(std::max(picture.width(), maskW), std::max(picture.height(), maskH),
                         QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < maskH; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const int from = std::min(rowFrom[y], rowTo[y]), to = rowTo[y];
        std::fill(row, row + from, 0u);
        const unsigned char* m = mask.data() + static_cast<size_t>(y) * maskW;
        for (int x = from; x < to; ++x) row[x] = shade[m[x]];
        std::fill(row + to, row + maskW, 0u);
    }
    // Blending costs by the pixel, covered or not: paint bands of rows, each only
    // as wide as its covered columns.
    constexpr int kBand = 32;
    for (int y0 = 0; y0 < maskH; y0 += kBand) {
        const int y1 = std::min(y0 + kBand, maskH);
        int from = maskW, to = 0;
        for (int y = y0; y < y1; ++y) {
            from = std::min(from, rowFrom[y]);
            to = std::max(to, rowTo[y]);
        }
        if (from >= to) continue;
        painter_.drawImage(QRectF((minX + from) / dpr, (minY + y0) / dpr, (to - from) / dpr, (y1 - y0) / dpr), picture,
                           QRectF(from, y0, to - from, y1 - y0));
    }
}

void QtGraphics::DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH) {
    if (!AllFinite({x, y, w, h, arcW, arcH})) return;
    UseStroke();
    const double p = std::max(PenWidth, 1);
    painter_.drawRoundedRect(Box(x, y, w, h, p / 2), Limit(arcW) / 2, Limit(arcH) / 2);
}

void QtGraphics::FillRoundRect(double x, double y, double w, double h, double arcW, double arcH) {
    if (!AllFinite({x, y, w, h, arcW, arcH})) return;
    UseFill();
    painter_.drawRoundedRect(Box(x, y, w, h), Limit(arcW) / 2, Limit(arcH) / 2);
}

void QtGraphics::FillPolygon(const std::vector<double>& points) {
    QPolygonF polygon;
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        if (!AllFinite({points[i], points[i + 1]})) return;
        polygon << QPointF(Limit(points[i]), Limit(points[i + 1]));
    }
    if (polygon.size() < 3) return;
    UseFill();
    painter_.drawPolygon(polygon);
}

void QtGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth) {
    if (!AllFinite({x, y, wrapWidth}) || text.empty()) return;
    UseFont();
    if (wrapWidth <= 0 && PlainLine(text) && painter_.transform().type() == QTransform::TxNone &&
        DrawLabel(text, x, y))
        return;
    QString s = ToQString(text);
    if (wrapWidth > 0) {
        s.replace(QChar('\r'), QChar('\n'));
        const double ascent = QFontMetricsF(painter_.font(), painter_.device()).ascent();
        painter_.drawText(QRectF(Limit(x), Limit(y) - ascent, Limit(wrapWidth), kCoordinateLimit),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
    } else {
        painter_.drawText(QPointF(Limit(x), Limit(y)), s);
    }
}

int QtGraphics::Dpi() const {
    if (dpi_ == 0) dpi_ = painter_.device()->logicalDpiY();
    return dpi_;
}

bool QtGraphics::DrawLabel(const std::string& text, double x, double y) {
    if (painter_.layoutDirection() == Qt::RightToLeft) return false;
    ShapedText& shaped = Shaped(TextKey{text, TextFont, PixelSize(TextSize), Bold, Italic, Dpi()});
    if (!shaped.shaped) {
        const QString s = ToQString(text);
        QTextLayout layout(s, painter_.font(), painter_.device());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) line.setPosition(QPointF(0, -line.ascent()));
        shaped.runs = layout.glyphRuns();
        shaped.rightToLeft = s.isRightToLeft();
        shaped.shaped = true;
    }
    // A painter that leaves the direction to the text (a picture's does) sets
    // such a text right to left.
    if (painter_.layoutDirection() != Qt::LeftToRight && shaped.rightToLeft) return false;
    for (const QGlyphRun& run : shaped.runs) painter_.drawGlyphRun(QPointF(Limit(x), Limit(y)), run);
    return true;
}

double QtGraphics::StringWidth(const std::string& text) const {
    return LabelWidth(text, TextFont, TextSize, Bold, Italic);
}

double QtGraphics::LabelWidth(const std::string& text, const std::string& family, double size, bool bold,
                              bool italic) const {
    ShapedText& shaped = Shaped(TextKey{text, family, PixelSize(size), bold, italic, Dpi()});
    if (std::isnan(shaped.width)) {
        QFontMetricsF metrics(ControlFont(family, size, bold, italic), painter_.device());
        shaped.width = metrics.horizontalAdvance(ToQString(text));
    }
    return shaped.width;
}

double QtGraphics::TextDescent() const {
    return QFontMetricsF(ControlFont(TextFont, TextSize, Bold, Italic), painter_.device()).descent();
}

double QtGraphics::TextCapHeight() const {
    return QFontMetricsF(ControlFont(TextFont, TextSize, Bold, Italic), painter_.device()).capHeight();
}

void QtGraphics::DrawPicture(const std::string& name, double x, double y, double w, double h) {
    if (!AllFinite({x, y, w, h})) return;
    QImage picture = OpenPicture(name);
    if (picture.isNull()) return;
    painter_.drawImage(Box(x, y, w, h), picture);
}

void QtGraphics::DrawTextShape(const TextShape& shape, double x, double y) {
    if (!AllFinite({x, y, shape.Rotation}) || shape.Text.empty()) return;
    const QFont font = ControlFont(shape.TextFont, shape.TextSize, shape.Bold, false);
    const QString s = ToQString(shape.Text);
    const double width = LabelWidth(shape.Text, shape.TextFont, shape.TextSize, shape.Bold, false);
    painter_.save();
    painter_.translate(Limit(x), Limit(y));
    painter_.rotate(shape.Rotation * 180.0 / kPi);  // clockwise on screen, as Qt turns
    painter_.setFont(font);
    painter_.setPen(ToQColorA(shape.FillColor));
    painter_.drawText(QPointF(-width / 2, 0), s);
    painter_.restore();
}

void QtGraphics::DrawArcShape(const ArcShape& shape, double x, double y) {
    if (!AllFinite({x, y, shape.StartAngle, shape.ArcAngle, shape.Width, shape.Height, shape.BorderWidth}))
        return;
    const QRectF box(Limit(x) - Limit(shape.Width) / 2, Limit(y) - Limit(shape.Height) / 2,
                     Limit(shape.Width), Limit(shape.Height));
    // Qt counts angles in degrees counter-clockwise; the shape counts radians clockwise.
    const double start = -shape.StartAngle * 180.0 / kPi;
    const double sweep = -shape.ArcAngle * 180.0 / kPi;

    painter_.save();
    QPainterPath wedge;
    wedge.moveTo(box.center());
    wedge.arcTo(box, start, sweep);
    wedge.closeSubpath();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColorA(shape.FillColor, AlphaOf(shape.FillOpacity)));
    painter_.drawPath(wedge);

    if (shape.BorderWidth > 0) {
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, sweep);
        QPen pen(ToQColorA(shape.BorderColor, AlphaOf(shape.BorderOpacity)));
        pen.setWidthF(std::min(shape.BorderWidth, 1000.0));
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(arc);
    }
    painter_.restore();
}

}  // namespace ostrevan
