// A styled, multi-line text area. Its text breaks lines with the single
// character 13; positions and lengths of style ranges count characters (Unicode
// code points), and both map one-for-one onto the document.
#pragma once

#include <QTextEdit>
#include <string>

#include "platform/color.h"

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

    // Design settings of the area as a whole.
    void SetDesignFont(const std::string& family, double pixelSize);
    void SetColors(const Color& text, const Color& back);

private:
    void MergeFormat(int start, int length, const QTextCharFormat& format);
};

}  // namespace ostrevan
