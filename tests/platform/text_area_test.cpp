#include "platform/text_area.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrevan {
namespace {

// The character format of the n-th character (code point) of the document.
QTextCharFormat FormatAt(TextArea& area, int n) {
    const QString s = area.toPlainText();
    int pos = 0;
    for (int i = 0; i < n; ++i) pos += s.at(pos).isHighSurrogate() ? 2 : 1;
    QTextCursor c(area.document());
    c.setPosition(pos);
    c.setPosition(pos + (s.at(pos).isHighSurrogate() ? 2 : 1), QTextCursor::KeepAnchor);
    return c.charFormat();
}

class StyledText : public ::testing::Test {
protected:
    void SetUp() override {
        area.SetDesignFont("Helvetica", 18);
        area.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
    }
    TextArea area;
};

TEST_F(StyledText, CharacterThirteenBreaksLinesAndComesBack) {
    const std::string text = "Riz Uzure\r\rThe first idea.\rThe second.";
    area.SetText(text);
    EXPECT_EQ(area.Text(), text);
    EXPECT_EQ(area.document()->blockCount(), 4);
    EXPECT_EQ(area.Length(), 38);
}

TEST_F(StyledText, RangesCountCharactersAcrossBreaksAndWideCharacters) {
    // "º" is one character in two UTF-8 bytes; the clef is one character in two UTF-16 units.
    area.SetText("\xF0\x9D\x84\x9E" "ºx\ry" "z");
    ASSERT_EQ(area.Length(), 6);
    area.SetBold(2, 3, true);  // x, the break, y
    std::vector<bool> bold;
    for (int i = 0; i < 6; ++i) bold.push_back(FormatAt(area, i).fontWeight() == QFont::Bold);
    EXPECT_EQ(bold, (std::vector<bool>{false, false, true, true, true, false}));
}

TEST_F(StyledText, SizeColourAndFontLandOnTheirRangeOnly) {
    area.SetText("abcdef");
    area.SetTextSize(0, 6, 18);
    area.SetTextColor(0, 6, RGB(100, 100, 100));
    area.SetTextFont(0, 6, "Helvetica");
    area.SetTextSize(1, 2, 24);
    area.SetTextColor(4, 1, RGB(255, 0, 0));
    EXPECT_EQ(FormatAt(area, 0).font().pixelSize(), 18);
    EXPECT_EQ(FormatAt(area, 1).font().pixelSize(), 24);
    EXPECT_EQ(FormatAt(area, 2).font().pixelSize(), 24);
    EXPECT_EQ(FormatAt(area, 3).font().pixelSize(), 18);
    EXPECT_EQ(FormatAt(area, 4).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(area, 5).foreground().color(), QColor(100, 100, 100));
    EXPECT_TRUE(FormatAt(area, 5).fontFamilies().toStringList().contains("Helvetica"));
}

TEST_F(StyledText, RangesOutsideTheTextAreClippedOrIgnored) {
    area.SetText("abc");
    area.SetBold(-1, 2, true);
    area.SetBold(1, 0, true);
    area.SetBold(5, 3, true);
    for (int i = 0; i < 3; ++i) EXPECT_NE(FormatAt(area, i).fontWeight(), QFont::Bold) << i;
    area.SetBold(2, 100, true);
    EXPECT_EQ(FormatAt(area, 2).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(area, 1).fontWeight(), QFont::Bold);
}

TEST_F(StyledText, ReplacingTheTextDropsTheOldStyles) {
    area.SetText("abc");
    area.SetBold(0, 3, true);
    area.SetTextColor(0, 3, RGB(255, 0, 0));
    area.SetText("xyz");
    EXPECT_NE(FormatAt(area, 0).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(area, 1).foreground().color(), QColor(255, 0, 0));
}

}  // namespace
}  // namespace ostrevan
