#include "platform/text_area.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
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

// Character 13 (and 10) ends a line; one break takes one document position.
QString DocumentText(const std::string& text) {
    QString s = ToQString(text);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QTextCharFormat SizeFormat(double pixelSize) {
    QTextCharFormat f;
    QFont font;
    font.setPixelSize(PixelSize(pixelSize));
    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return f;
}

QTextCharFormat ColorFormat(const Color& color) {
    QTextCharFormat f;
    f.setForeground(ToQColor(color));
    return f;
}

QTextCharFormat FontFormat(const std::string& family) {
    QTextCharFormat f;
    f.setFontFamilies({ToQString(family)});
    return f;
}

QTextCharFormat BoldFormat(bool bold) {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// What a paste or a drop brings into an area that takes no rich text.
QString PastedText(const QMimeData* source) {
    if (!source) return {};
    // Some programs offer an empty plain text beside the HTML that holds the words.
    const QString text = source->hasText() ? source->text() : QString();
    if (text.isEmpty() && source->hasHtml()) return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    return text;
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Typing, undoing or styling, by the user or the program, ends the claim that
    // the document is what the last styled replacement left.
    watchedDocument_ = document();
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) { shownUntouched_ = false; });
}

void TextArea::SetText(const std::string& text) {
    const QTextCharFormat base = currentCharFormat();
    setPlainText(DocumentText(text));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(base);
}

void TextArea::SetStyledText(const std::string& text, const TextRunStyle& style) {
    const QString s = DocumentText(text);
    // The new text takes the format at the cursor, then each style merged over
    // it in the order of the separate calls.
    const QTextCharFormat base = currentCharFormat();
    QTextCharFormat format = base;
    format.merge(SizeFormat(style.size));
    format.merge(ColorFormat(style.color));
    format.merge(FontFormat(style.font));
    format.merge(BoldFormat(style.bold));
    if (shownUntouched_ && document() == watchedDocument_ && s == shownText_ && format == shownFormat_) {
        // A replacement would leave the same document; what it also does is put
        // the cursor, with no selection and the format it had, at the start and
        // scroll to the top.
        QTextCursor start(document());
        start.setCharFormat(base);
        setTextCursor(start);
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
        return;
    }
    // Five changes of the document would lay out the visible text five times.
    setPlainText(s);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
    shownText_ = s;
    shownFormat_ = format;
    shownUntouched_ = document() == watchedDocument_;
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
    MergeFormat(start, length, SizeFormat(pixelSize));
}

void TextArea::SetTextColor(int start, int length, const Color& color) {
    MergeFormat(start, length, ColorFormat(color));
}

void TextArea::SetTextFont(int start, int length, const std::string& family) {
    MergeFormat(start, length, FontFormat(family));
}

void TextArea::SetBold(int start, int length, bool bold) { MergeFormat(start, length, BoldFormat(bold)); }

bool TextArea::canInsertFromMimeData(const QMimeData* source) const { return !PastedText(source).isEmpty(); }

void TextArea::insertFromMimeData(const QMimeData* source) {
    // Qt 6.4 reads the first of the formats without checking that there is one,
    // which kills the program on a clipboard nobody owns. It gets plain text only.
    const QString text = PastedText(source);
    if (text.isEmpty()) return;
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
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
