// A styled, multi-line text area. Its text breaks lines with the single
// character 13; positions and lengths of style ranges count characters (Unicode
// code points), and both map one-for-one onto the document.
#pragma once

#include <QMimeData>
#include <QPointer>
#include <QTextEdit>
#include <string>

#include "platform/color.h"
#include "platform/text_run_style.h"

namespace ostrevan {

class TextArea : public QTextEdit {
public:
    explicit TextArea(QWidget* parent = nullptr);

    // Replaces the whole text; character 13 (and 10) ends a line.
    void SetText(const std::string& text);
    // The whole text, lines ended by character 13.
    std::string Text() const;
    // Length in characters.
    int Length() const;

    // Styles over the characters start .. start + length - 1 (0 is the first).
    void SetTextSize(int start, int length, double pixelSize);
    void SetTextColor(int start, int length, const Color& color);
    void SetTextFont(int start, int length, const std::string& family);
    void SetBold(int start, int length, bool bold);

    // The same as SetText followed by SetTextSize, SetTextColor, SetTextFont and
    // SetBold over every character, made as one change of the document. When
    // the area still shows exactly that, changed by nobody since, the document
    // is kept and only the cursor and the scrolling go back to the start.
    void SetStyledText(const std::string& text, const TextRunStyle& style);

    // Design settings of the area as a whole.
    void SetDesignFont(const std::string& family, double pixelSize);
    void SetColors(const Color& text, const Color& back);

protected:
    // A paste or a drop takes plain text, or the text of HTML, and nothing else:
    // no formats, an image or a foreign type insert nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void MergeFormat(int start, int length, const QTextCharFormat& format);

    // What the last styled replacement left; cleared by any change of the document.
    QPointer<QTextDocument> watchedDocument_;  // the one whose changes clear it
    bool shownUntouched_ = false;
    QString shownText_;
    QTextCharFormat shownFormat_;
};

}  // namespace ostrevan
