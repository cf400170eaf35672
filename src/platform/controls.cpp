#include "platform/controls.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/slider_geometry.h"

namespace ostrevan {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string ToStdString(const QString& text) { return text.toStdString(); }

QColor ToQColor(const Color& color) { return QColor(color.r, color.g, color.b); }

int PixelSize(double size) {
    if (!std::isfinite(size)) return 1;
    return static_cast<int>(std::lround(std::clamp(size, 1.0, 2000.0)));
}

QFont ControlFont(const std::string& family, double pixelSize, bool bold, bool italic, bool underline) {
    QFont font(ToQString(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PixelSize(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

namespace {

// The baseline that centres a one-line caption's ink, from the top of the
// capitals to the bottom of the descenders, in `box`. Qt centres the font's whole
// line, which at 16 pixels is taller than a 20-pixel control and loses the
// descenders' last row.
int CaptionBaseline(const QFontMetrics& metrics, const QRect& box) {
    const int ink = metrics.capHeight() + metrics.descent();
    return box.top() + (box.height() - ink + 1) / 2 + metrics.capHeight();
}

QRect ToQRect(const SliderSpan& span, const QRect& bar) {
    return QRect(bar.left() + span.left, bar.top(), span.width, bar.height());
}

SliderParts PartsOf(const QStyleOptionSlider& bar) {
    return SliderGeometry(bar.rect.width(), bar.rect.height(), bar.minimum, bar.maximum, bar.sliderPosition);
}

// Narrow arrows and a small dark thumb on a light track: the thumb is easy to
// see and to catch, and one pixel of drag is a small step.
class SliderProxyStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const SliderParts p = PartsOf(*bar);
        switch (part) {
            case SC_ScrollBarSubLine: return ToQRect(p.decrease, bar->rect);
            case SC_ScrollBarAddLine: return ToQRect(p.increase, bar->rect);
            case SC_ScrollBarGroove: return ToQRect(p.track, bar->rect);
            case SC_ScrollBarSlider: return ToQRect(p.thumb, bar->rect);
            case SC_ScrollBarSubPage:
                return ToQRect({p.track.left, p.thumb.left - p.track.left}, bar->rect);
            case SC_ScrollBarAddPage:
                return ToQRect({p.thumb.Right(), p.track.Right() - p.thumb.Right()}, bar->rect);
            default: return QRect();
        }
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& pos,
                                     const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
            return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
        for (SubControl part : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSubPage,
                                SC_ScrollBarAddPage})
            if (subControlRect(control, option, part, widget).contains(pos)) return part;
        return SC_None;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // A click on the track is one page step, never a jump to the pointer.
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_Transient) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const SliderParts p = PartsOf(*bar);
        const QRect r = bar->rect;
        const bool enabled = bar->state & State_Enabled;
        const auto pressed = [&](SubControl part) {
            return (bar->state & State_Sunken) && (bar->activeSubControls & part);
        };
        const QColor edge(150, 150, 150);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);

        painter->setPen(edge);
        painter->setBrush(QColor(228, 228, 228));
        painter->drawRect(ToQRect(p.track, r).adjusted(0, 0, -1, -1));

        const QColor arrowInk = enabled ? QColor(50, 50, 50) : QColor(160, 160, 160);
        for (const auto& [span, part, pointsLeft] :
             {std::make_tuple(p.decrease, SC_ScrollBarSubLine, true), std::make_tuple(p.increase, SC_ScrollBarAddLine, false)}) {
            const QRect a = ToQRect(span, r);
            painter->setPen(edge);
            painter->setBrush(pressed(part) ? QColor(200, 200, 200) : QColor(246, 246, 246));
            painter->drawRect(a.adjusted(0, 0, -1, -1));
            // A small solid triangle pointing outward.
            const double cx = a.left() + a.width() / 2.0, cy = a.top() + a.height() / 2.0;
            const double half = std::max(2.0, std::min(a.width(), a.height()) * 0.3);
            const double dir = pointsLeft ? -1.0 : 1.0;
            const QPointF tri[3] = {{cx + dir * half * 0.8, cy}, {cx - dir * half * 0.6, cy - half},
                                    {cx - dir * half * 0.6, cy + half}};
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(arrowInk);
            painter->drawPolygon(tri, 3);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }

        QColor thumb = enabled ? QColor(55, 85, 135) : QColor(170, 170, 170);
        if (pressed(SC_ScrollBarSlider)) thumb = thumb.darker(130);
        painter->setPen(thumb.darker(140));
        painter->setBrush(thumb);
        painter->drawRect(ToQRect(p.thumb, r).adjusted(0, 0, -1, -1));

        if (bar->state & State_HasFocus) {
            painter->setPen(bar->palette.color(QPalette::Highlight));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

}  // namespace

QStyle* SliderStyle() {
    // One style for all sliders, owned by the application.
    static QPointer<SliderProxyStyle> style;
    if (!style) {
        style = new SliderProxyStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // A scroll bar reverses the arrow keys; a slider follows them.
    setInvertedControls(false);
    setStyle(SliderStyle());
}

void ScrollBar::wheelEvent(QWheelEvent* event) {
    // A scroll bar turns a sideways scroll around to suit its reversed keys; the
    // slider follows its keys, so a scroll to the left lowers it, as the Left key does.
    const QPoint angle = event->angleDelta(), pixels = event->pixelDelta();
    QWheelEvent turned(event->position(), event->globalPosition(), QPoint(-pixels.x(), pixels.y()),
                       QPoint(-angle.x(), angle.y()), event->buttons(), event->modifiers(), event->phase(),
                       event->inverted(), event->source());
    QScrollBar::wheelEvent(&turned);
    event->setAccepted(turned.isAccepted());
}

void ScrollBar::OnValueChanged(std::function<void()> handler) {
    // QAbstractSlider emits only for a real change and bounds every value it is given.
    connect(this, &QAbstractSlider::valueChanged, this, [h = std::move(handler)](int) { h(); });
}

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {}

void PopupMenu::SetItems(const std::vector<std::string>& items) {
    clear();
    for (const auto& item : items) addItem(ToQString(item));
}

void PopupMenu::OnChange(std::function<void()> handler) {
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [h = std::move(handler)](int) { h(); });
}

void PopupMenu::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString caption = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (caption.isEmpty()) return;

    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics(font());
    const int baseline = CaptionBaseline(metrics, rect());
    const QRect clip(field.left(), 1, field.width(), height() - 2);
    painter.setClipRect(clip);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int inset = 2;
    painter.drawText(QPoint(clip.left() + inset, baseline),
                     metrics.elidedText(caption, Qt::ElideRight, clip.width() - 2 * inset));
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

// The style's own parts, with the caption placed as a popup's is.
void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    if (!option.text.isEmpty()) {
        const QRect box = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QPoint(box.left(), CaptionBaseline(QFontMetrics(font()), box)), option.text);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CheckBox::OnAction(std::function<void()> handler) {
    // toggled, not clicked: a change made by the program runs the handler too.
    connect(this, &QAbstractButton::toggled, this, [h = std::move(handler)](bool) { h(); });
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Plain text has no links to reach, so a label paints its own line until made selectable.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Label::paintEvent(QPaintEvent* event) {
    // A wrapped or selectable text is Qt's (a selection is its to highlight); one
    // line is placed as a popup's caption is.
    if (wordWrap() || text().isEmpty() || textInteractionFlags() != Qt::NoTextInteraction) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect box = contentsRect();
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(text());
    int x = box.left();
    if (alignment() & Qt::AlignHCenter) x += (box.width() - advance) / 2;
    if (alignment() & Qt::AlignRight) x = box.right() + 1 - advance;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(x, CaptionBaseline(metrics, box)), text());
}

void Label::SetTextColor(const Color& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void Label::SetText(const std::string& text) {
    setText(ToQString(text));
    setAutoFillBackground(opaque_ && !text.empty());
}

void Label::SetOpaque(bool opaque, const Color& background) {
    opaque_ = opaque;
    setAutoFillBackground(opaque && !text().isEmpty());
    if (opaque) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(background));
        setPalette(p);
    }
}

}  // namespace ostrevan
