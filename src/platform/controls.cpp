#include "platform/controls.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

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

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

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

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::OnAction(std::function<void()> handler) {
    // toggled, not clicked: a change made by the program runs the handler too.
    connect(this, &QAbstractButton::toggled, this, [h = std::move(handler)](bool) { h(); });
}

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetTextColor(const Color& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void Label::SetOpaque(bool opaque, const Color& background) {
    setAutoFillBackground(opaque);
    if (opaque) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(background));
        setPalette(p);
    }
}

}  // namespace ostrevan
