#include "platform/text_area.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/controls.h"

namespace ostrevan {

namespace {

// UTF-16 position of code point `index` in s (clamped to the end).
int Utf16Position(const QString& s, int index) {
    int pos = 0;
    for (int n = 0; n < index && pos < s.size(); ++n)
        pos += (s.at(pos).isHighSurrogate() && pos + 1 < s.size() && s.at(pos + 1).isLowSurrogate()) ? 2 : 1;
    return pos;
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void TextArea::SetText(const std::string& text) {
    QString s = ToQString(text);
    // One character 13 becomes one paragraph break, which also takes one position.
    s.replace(QChar('\r'), QChar('\n'));
    const QTextCharFormat base = currentCharFormat();
    setPlainText(s);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(base);
}

std::string TextArea::Text() const {
    QString s = toPlainText();
    s.replace(QChar('\n'), QChar('\r'));
    return ToStdString(s);
}

int TextArea::Length() const {
    const QString s = toPlainText();
    return static_cast<int>(s.toUcs4().size());
}

void TextArea::MergeFormat(int start, int length, const QTextCharFormat& format) {
    if (start < 0 || length <= 0) return;
    const QString s = toPlainText();
    const int from = Utf16Position(s, start);
    const int to = Utf16Position(s, start + length);
    if (from >= to) return;
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

void TextArea::SetTextSize(int start, int length, double pixelSize) {
    QTextCharFormat f;
    QFont font;
    font.setPixelSize(PixelSize(pixelSize));
    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    MergeFormat(start, length, f);
}

void TextArea::SetTextColor(int start, int length, const Color& color) {
    QTextCharFormat f;
    f.setForeground(ToQColor(color));
    MergeFormat(start, length, f);
}

void TextArea::SetTextFont(int start, int length, const std::string& family) {
    QTextCharFormat f;
    f.setFontFamilies({ToQString(family)});
    MergeFormat(start, length, f);
}

void TextArea::SetBold(int start, int length, bool bold) {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    MergeFormat(start, length, f);
}

void TextArea::SetDesignFont(const std::string& family, double pixelSize) {
    const QFont font = ControlFont(family, pixelSize);
    setFont(font);
    document()->setDefaultFont(font);
    QTextCharFormat f;
    f.setFont(font);
    setCurrentCharFormat(f);
}

void TextArea::SetColors(const Color& text, const Color& back) {
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(text));
    p.setColor(QPalette::Base, ToQColor(back));
    setPalette(p);
    setTextColor(ToQColor(text));
}

}  // namespace ostrevan
