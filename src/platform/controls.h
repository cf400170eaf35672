// The framework's controls over Qt widgets, with the event rules the program
// relies on:
//  - ScrollBar: ValueChanged runs only when the value really changes, whether the
//    user or the program changed it; a value set beyond Minimum or Maximum is
//    taken as that end.
//  - PopupMenu: Change runs when the selected index changes, also by the program.
//  - CheckBox: Action runs when the box's value changes, also by SetValue.
//  - Every key moves a ScrollBar the way it points (Right, Up and Page Up
//    toward the maximum), and its thumb is small, so that it travels most of
//    the bar's width.
//  - A PopupMenu shows its caption whole, descenders included, in a frame
//    barely taller than the font.
//  - A Label with no text paints nothing, not even an opaque background.
// Bind handlers only after the design values are set, so that creating a control
// runs none of them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"

namespace ostrevan {

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);
QColor ToQColor(const Color& color);
// A font size in whole pixels, rounded: at least 1 (also for a size that is not
// a number), at most 2000.
int PixelSize(double size);
// A font by name at a size in pixels.
QFont ControlFont(const std::string& family, double pixelSize, bool bold = false,
                  bool italic = false, bool underline = false);

class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int Minimum() const { return minimum(); }
    int Maximum() const { return maximum(); }
    void SetRange(int minimum, int maximum) { setRange(minimum, maximum); }

    void OnValueChanged(std::function<void()> handler);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The drawing and hit areas of the program's sliders; the window's other scroll
// bars keep the framework's look.
QStyle* SliderStyle();

class PopupMenu : public QComboBox {
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void SetItems(const std::vector<std::string>& items);
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }
    int ListCount() const { return count(); }
    std::string List(int index) const { return ToStdString(itemText(index)); }

    void OnChange(std::function<void()> handler);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }
    std::string Caption() const { return ToStdString(text()); }
    void SetCaption(const std::string& caption) { setText(ToQString(caption)); }

    void OnAction(std::function<void()> handler);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr);

    std::string Text() const { return ToStdString(text()); }
    void SetText(const std::string& text);
    void SetTextColor(const Color& color);
    // An opaque label paints the given background behind its text, and nothing
    // while it has no text.
    void SetOpaque(bool opaque, const Color& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool opaque_ = false;
};

}  // namespace ostrevan
