#include "platform/text_area.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "support/paste_routes.h"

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

// What a replacement leaves that the user can see or reach: the text, every run's
// format, each paragraph's formats, the format the next typed character takes,
// the cursor and the scrolling.
struct Shown {
    QString text;
    std::vector<QTextFormat> formats;
    std::string runs;  // readable: where each run starts, and its look
    int cursor = -1;
    int anchor = -1;
    int scroll = -1;
};

std::string Look(const QTextCharFormat& f) {
    return std::to_string(f.font().pixelSize()) + "px " + f.foreground().color().name().toStdString() + " " +
           f.fontFamilies().toStringList().join(",").toStdString() + (f.fontWeight() > QFont::Normal ? " bold" : "") +
           (f.fontItalic() ? " italic" : "");
}

Shown Snapshot(TextArea& area) {
    Shown s;
    s.text = area.toPlainText();
    for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next()) {
        s.formats.push_back(b.blockFormat());
        s.formats.push_back(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            s.formats.push_back(it.fragment().charFormat());
            s.runs += std::to_string(it.fragment().position()) + ":" + Look(it.fragment().charFormat()) + "; ";
        }
    }
    s.formats.push_back(area.currentCharFormat());
    s.runs += "typing " + Look(area.currentCharFormat());
    s.cursor = area.textCursor().position();
    s.anchor = area.textCursor().anchor();
    s.scroll = area.verticalScrollBar()->value();
    return s;
}

// A styled replacement leaves the area exactly as the replacement and the four
// style calls over the whole text do, whatever the user did in between: typed,
// styled, moved the cursor, selected, scrolled or set the format for typing.
TEST(StyledReplacement, LeavesWhatTheSeparateCallsLeave) {
    std::string longText = "Notes";
    for (int i = 0; i < 30; ++i) longText += "\rLine " + std::to_string(i) + " of the guidance, 30\xC2\xBA" "C.";
    const std::string shortText = "Short \xF0\x9D\x84\x9E text\r\rwith a break.";
    const TextRunStyle style{18, RGB(100, 100, 100), "Helvetica", false};

    TextArea separate, styled;
    for (TextArea* area : {&separate, &styled}) {
        area->SetDesignFont("Helvetica", 16);
        area->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
        area->resize(220, 120);
        area->show();
    }
    auto replaceSeparately = [&](const std::string& text) {
        const int length = static_cast<int>(QString::fromStdString(text).toUcs4().size());
        separate.SetText(text);
        separate.SetTextSize(0, length, style.size);
        separate.SetTextColor(0, length, style.color);
        separate.SetTextFont(0, length, style.font);
        separate.SetBold(0, length, style.bold);
    };
    const struct {
        const char* what;
        std::function<void(TextArea&)> act;
        const std::string* text;
    } steps[] = {
        {"first text", [](TextArea&) {}, &longText},
        {"the same again", [](TextArea&) {}, &longText},
        {"cursor at the end, scrolled down",
         [](TextArea& a) {
             a.moveCursor(QTextCursor::End);
             a.verticalScrollBar()->setValue(a.verticalScrollBar()->maximum());
         },
         &longText},
        {"a selection",
         [](TextArea& a) {
             QTextCursor c = a.textCursor();
             c.setPosition(3);
             c.setPosition(40, QTextCursor::KeepAnchor);
             a.setTextCursor(c);
         },
         &longText},
        {"typed in bold at the start",
         [](TextArea& a) {
             a.moveCursor(QTextCursor::Start);
             a.setFontWeight(QFont::Bold);
             a.insertPlainText("My notes ");
         },
         &longText},
        {"a range coloured", [](TextArea& a) { a.SetTextColor(2, 5, RGB(255, 0, 0)); }, &longText},
        {"a range coloured, then undone",
         [](TextArea& a) {
             a.SetTextColor(2, 5, RGB(255, 0, 0));
             a.document()->undo();
         },
         &longText},
        {"italic chosen for typing", [](TextArea& a) { a.setFontItalic(true); }, &longText},
        {"italic again, and the same text", [](TextArea&) {}, &longText},
        {"another text", [](TextArea& a) { a.setFontItalic(false); }, &shortText},
        {"back to the first", [](TextArea&) {}, &longText},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(separate);
        step.act(styled);
        replaceSeparately(*step.text);
        styled.SetStyledText(*step.text, style);
        const Shown a = Snapshot(separate), b = Snapshot(styled);
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.runs, a.runs);
        EXPECT_TRUE(b.formats == a.formats);
        EXPECT_EQ(b.cursor, a.cursor);
        EXPECT_EQ(b.anchor, a.anchor);
        EXPECT_EQ(b.scroll, a.scroll);
    }
    EXPECT_EQ(styled.Text(), longText);
}

// Showing the text it already shows does not touch the document (nor lay it out
// again); anything done to the document since makes it a full replacement.
TEST(StyledReplacement, RepeatsChangeNothingUntilTheDocumentChanges) {
    TextArea area;
    area.SetDesignFont("Helvetica", 18);
    const TextRunStyle style{18, RGB(100, 100, 100), "Helvetica", false};
    area.SetStyledText("One\rtwo", style);
    QSignalSpy changes(area.document(), &QTextDocument::contentsChange);
    area.SetStyledText("One\rtwo", style);
    EXPECT_EQ(changes.count(), 0);

    area.SetStyledText("One\rtwo", TextRunStyle{18, RGB(100, 100, 100), "Helvetica", true});
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(FormatAt(area, 0).fontWeight(), QFont::Bold);

    area.SetBold(0, 3, false);
    changes.clear();
    area.SetStyledText("One\rtwo", TextRunStyle{18, RGB(100, 100, 100), "Helvetica", true});
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(FormatAt(area, 1).fontWeight(), QFont::Bold);

    // A document given to the area later is not watched: each replacement is whole.
    auto* other = new QTextDocument(&area);
    area.setDocument(other);
    area.SetStyledText("One\rtwo", style);
    other->setPlainText("typed over");
    area.SetStyledText("One\rtwo", style);
    EXPECT_EQ(area.Text(), "One\rtwo");
}

// Whatever the clipboard or a drag holds, every route into the area leaves the
// program alive and adds the clipboard's text, if it has any, as plain text:
// nothing for no formats (which Qt 6.4 alone would crash on), an image or a
// foreign type; the text of HTML, also beside an empty plain text.
using testing::Clip;
using testing::PasteRoute;

class PasteIntoArea : public ::testing::TestWithParam<std::tuple<PasteRoute, Clip>> {};

TEST_P(PasteIntoArea, AddsTheTextItBringsAndNothingElse) {
    const auto [route, clip] = GetParam();
    TextArea area;
    area.SetDesignFont("Helvetica", 16);
    area.resize(220, 120);
    area.show();
    area.SetText("Cloud");
    area.moveCursor(QTextCursor::End);
    testing::PasteInto(&area, route, clip);
    const std::string expected = std::string("Cloud") + (testing::RouteReaches(route) ? testing::ClipText(clip) : "");
    EXPECT_EQ(area.Text(), expected);
    for (int i = 0; i < area.Length(); ++i) EXPECT_NE(FormatAt(area, i).fontWeight(), QFont::Bold) << i;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRouteAndClipboard, PasteIntoArea,
    ::testing::Combine(::testing::Values(PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::MiddleClick,
                                         PasteRoute::Drop),
                       ::testing::Values(Clip::Empty, Clip::Image, Clip::Foreign, Clip::Text, Clip::Html,
                                         Clip::HtmlBesideEmptyText)),
    [](const auto& info) {
        std::string name = std::string(testing::RouteName(std::get<0>(info.param))) + "_" +
                           testing::ClipName(std::get<1>(info.param));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace ostrevan
