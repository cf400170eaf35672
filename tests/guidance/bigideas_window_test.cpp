// The logo buttons driven through the real main window and the Riz Uzure window.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/control_catalogue.h"
#include "app/window_fixture.h"
#include "guidance/bigideas_compose.h"
#include "guidance/bigideas_logo.h"
#include "platform/controls.h"

namespace ostrevan {
namespace {

using bigideas::ComposeRizUzure;

// Maps each page constant to its logo canvas and its Challenges popup. Both switches fall through
// to the last page's control, so a page with no popup, such as the Overview, must never be passed
// to Challenges.
class LogoButtons : public testing::WindowTest {
protected:
    Canvas* Logo(int page) {
        switch (page) {
            case kOverviewPage: return w().QuilmCanvas0();
            case kVerticalAtmospherePage: return w().QuilmCanvasA();
            case kIdealGasLawPage: return w().QuilmCanvasB();
            case kCloudBasicsPage: return w().QuilmCanvasC();
            case kBuoyancyPage: return w().QuilmCanvasD();
            case kMountainsPage: return w().QuilmCanvasE();
            default: return w().QuilmCanvasF();
        }
    }
    PopupMenu* Challenges(int page) {
        switch (page) {
            case kVerticalAtmospherePage: return w().ChallengesPopupMenuA();
            case kIdealGasLawPage: return w().ChallengesPopupMenuB();
            case kCloudBasicsPage: return w().ChallengesPopupMenuC();
            case kBuoyancyPage: return w().ChallengesPopupMenuD();
            case kMountainsPage: return w().ChallengesPopupMenuE();
            default: return w().ChallengesPopupMenuF();
        }
    }
    // Sets the same index on every page's popup, from the first simulation page to
    // kConvergencePage, relying on those page constants being contiguous.
    void SelectEveryChallenge(int item) {
        for (int page = kVerticalAtmospherePage; page <= kConvergencePage; ++page)
            Challenges(page)->SetListIndex(item);
    }
    // Shows the page and clicks its logo as the user would.
    void ClickLogo(int page) {
        // QTest sends the press and the release at (75, 27) in the logo canvas's own coordinates.
        w().NavigationTabPanel()->SetValue(page);
        QTest::mouseClick(Logo(page), Qt::LeftButton, {}, QPoint(75, 27));
    }
    // Tests compare these pointers to prove that a click reuses the existing window instead of
    // making a new one.
    BigIdeasWindow* Riz() { return BigIdeasWindow::Current(); }
    std::string Shown() { return Riz()->BigIdeasTextArea()->Text(); }
};

TEST_F(LogoButtons, EachLogoShowsItsPagesAnswerAndKeyIdeas) {
    struct Case {
        int page;
        int item;
    };
    const Case cases[] = {
        {kOverviewPage, 0},  {kVerticalAtmospherePage, 0}, {kVerticalAtmospherePage, 9},
        {kIdealGasLawPage, 14}, {kCloudBasicsPage, 10}, {kBuoyancyPage, 3},
        {kMountainsPage, 4}, {kMountainsPage, 5}, {kConvergencePage, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << " item " << c.item);
        // The Overview has no Challenges popup, so its case keeps item 0 and the popup is left
        // untouched.
        if (c.page != kOverviewPage) Challenges(c.page)->SetListIndex(c.item);
        ClickLogo(c.page);
        ASSERT_NE(Riz(), nullptr);
        EXPECT_TRUE(Riz()->isVisible());
        EXPECT_EQ(Shown(), ComposeRizUzure(c.page, c.item, "\r").text);
        EXPECT_EQ(Shown().rfind(c.item > 0 ? "Answer: " : "Riz Uzure\r\r", 0), 0u);
    }
}

TEST_F(LogoButtons, HandlersLeaveTheMouseAlone) {
    // A click at (1, 1) is sent to each of the seven handlers directly; every one must return
    // false.
    const std::vector<bool> results = {
        w().QuilmCanvas0_MouseDown(1, 1), w().QuilmCanvasA_MouseDown(1, 1), w().QuilmCanvasB_MouseDown(1, 1),
        w().QuilmCanvasC_MouseDown(1, 1), w().QuilmCanvasD_MouseDown(1, 1), w().QuilmCanvasE_MouseDown(1, 1),
        w().QuilmCanvasF_MouseDown(1, 1)};
    EXPECT_EQ(results, std::vector<bool>(7, false));
}

TEST_F(LogoButtons, EachPageReadsOnlyItsOwnChallenges) {
    // With every popup on item 1, a page that read another page's popup would show an answer where
    // its own popup, set to 0 just before the click, gives none.
    SelectEveryChallenge(1);
    ClickLogo(kOverviewPage);
    // The Overview's expected text is composed with item -1, an index that no popup can hold.
    EXPECT_EQ(Shown(), ComposeRizUzure(kOverviewPage, -1, "\r").text);
    for (int page = kVerticalAtmospherePage; page <= kConvergencePage; ++page) {
        SCOPED_TRACE(page);
        Challenges(page)->SetListIndex(0);
        ClickLogo(page);
        EXPECT_EQ(Shown(), ComposeRizUzure(page, 0, "\r").text);
        // The page's popup goes back to 1, so the next page sees every popup but its own still on
        // item 1.
        Challenges(page)->SetListIndex(1);
    }
}

TEST_F(LogoButtons, AnItemPastTheLastAnswerShowsNone) {
    // As a list that ends with an empty item after its last caption.
    PopupMenu* popup = w().ChallengesPopupMenuC();
    std::vector<std::string> items;
    for (int i = 0; i < popup->ListCount(); ++i) items.push_back(popup->List(i));
    // Adds an empty caption after the real ones, then selects it, so the index lies one past the
    // last answer.
    items.push_back("");
    popup->SetItems(items);
    popup->SetListIndex(popup->ListCount() - 1);
    ClickLogo(kCloudBasicsPage);
    // The result must match item 0, that is, the page's key ideas with no answer.
    EXPECT_EQ(Shown(), ComposeRizUzure(kCloudBasicsPage, 0, "\r").text);
}

// One visible character's style: the first listed font family (or empty when none is listed), the
// pixel size, and whether the weight is exactly bold.
struct CharStyle {
    QString family;
    int pixelSize;
    bool bold;
};

// The style of every character that is not a line break, in order.
std::vector<CharStyle> Styles(const QTextDocument& doc) {
    // Block separators are not fragments, so line breaks get no entry; the test below numbers only
    // the non-"\r" characters of the expected text to match this.
    std::vector<CharStyle> styles;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat fmt = f.charFormat();
            const QStringList families = fmt.fontFamilies().toStringList();
            // Every character of a fragment shares the fragment's format, so one entry is pushed
            // per unit of its length.
            for (int i = 0; i < f.length(); ++i)
                styles.push_back({families.isEmpty() ? QString() : families.front(), fmt.font().pixelSize(),
                                  fmt.fontWeight() == QFont::Bold});
        }
    return styles;
}

TEST_F(LogoButtons, WholeTextInHelvetica20AndOnlyTheHeadingBoldAfterUserEdits) {
    Challenges(kBuoyancyPage)->SetListIndex(2);  // a three-paragraph answer leads
    ClickLogo(kBuoyancyPage);
    TextArea* area = Riz()->BigIdeasTextArea();

    // The user restyles everything in a bold, large, other font and types into it.
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    QTextCharFormat userFormat;
    userFormat.setFontWeight(QFont::Bold);
    userFormat.setFontFamilies({QStringLiteral("Courier")});
    QFont big;
    big.setPixelSize(31);
    // FontPropertiesSpecifiedOnly merges only what was set on big, which is the pixel size; the
    // family set just above is therefore not reset by QFont's default family.
    userFormat.setFont(big, QTextCharFormat::FontPropertiesSpecifiedOnly);
    all.mergeCharFormat(userFormat);
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, "my notes");
    ASSERT_NE(Shown().find("my notes"), std::string::npos);

    // The clicks on both Buoyancy and the Overview must discard the user's text and formatting and
    // restyle the whole document from scratch.
    for (int page : {kBuoyancyPage, kOverviewPage}) {
        SCOPED_TRACE(page);
        ClickLogo(page);
        const bigideas::RizUzureText expected = ComposeRizUzure(page, 2, "\r");
        ASSERT_EQ(Shown(), expected.text);
        // Line breaks carry no visible style; number the other characters.
        std::vector<int> positions;
        // The expected text is decoded to UTF-32 so that each index is one character; those
        // indices are what headingStart is compared against.
        const std::u32string chars = QString::fromStdString(expected.text).toStdU32String();
        for (int i = 0; i < static_cast<int>(chars.size()); ++i)
            if (chars[i] != U'\r') positions.push_back(i);
        const std::vector<CharStyle> styles = Styles(*area->document());
        ASSERT_EQ(styles.size(), positions.size());
        int bold = 0;
        for (size_t n = 0; n < styles.size(); ++n) {
            const int at = positions[n];
            // 9 is the length of kHeading, so exactly the heading's characters may be bold.
            const bool inHeading = at >= expected.headingStart && at < expected.headingStart + 9;
            ASSERT_EQ(styles[n].family, QStringLiteral("Helvetica")) << at;
            ASSERT_EQ(styles[n].pixelSize, PixelSize(20)) << at;
            ASSERT_EQ(styles[n].bold, inHeading) << at;
            bold += styles[n].bold;
        }
        // Nine bold characters in total means the heading is styled once and nowhere else.
        EXPECT_EQ(bold, 9);
    }
}

TEST_F(LogoButtons, CloseAndTheCloseBoxHideTheWindowWhichComesBackWhereTheUserLeftIt) {
    ClickLogo(kMountainsPage);
    BigIdeasWindow* first = Riz();
    ASSERT_TRUE(first->isVisible());
    // Resizing and moving before the close gives distinctive values that must survive hiding.
    first->resize(1200, 800);
    first->move(40, 30);
    const QPoint place = first->pos();

    QTest::mouseClick(first->BigIdeasClosePushButton(), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    ClickLogo(kConvergencePage);
    // The same object comes back after the Close button, showing the new page's text at the size
    // and place the user left it.
    EXPECT_EQ(Riz(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(1200, 800));
    EXPECT_EQ(first->pos(), place);
    EXPECT_EQ(Shown(), ComposeRizUzure(kConvergencePage, 0, "\r").text);

    // close() is how the title bar's close box reaches the window; it must also only hide it.
    first->close();  // the title bar's close box
    EXPECT_FALSE(first->isVisible());
    ClickLogo(kOverviewPage);
    EXPECT_EQ(Riz(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(1200, 800));
}

TEST_F(LogoButtons, EveryClickBringsTheWindowToTheFront) {
    ClickLogo(kVerticalAtmospherePage);
    BigIdeasWindow* riz = Riz();
    ASSERT_TRUE(riz->isVisible());

    // Left open behind the main window, then minimized: each click brings it back in front.
    for (bool minimized : {false, true}) {
        SCOPED_TRACE(minimized);
        if (minimized) riz->showMinimized();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        // This precondition makes the later activation checks meaningful, since the window would
        // otherwise already be active.
        ASSERT_FALSE(riz->isActiveWindow());
        ClickLogo(kCloudBasicsPage);
        EXPECT_EQ(Riz(), riz);
        EXPECT_TRUE(riz->isVisible());
        EXPECT_FALSE(riz->isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(riz));
        EXPECT_EQ(QApplication::activeWindow(), riz);
    }
}

// Equal cacheKey values mean the images share the same data in Qt, so the picture is loaded once
// and every logo's Backdrop reuses it, rather than just holding equal pixels.
TEST_F(LogoButtons, LogoPictureOpensOnceAndBacksEveryLogo) {
    const QImage picture = w().Quillmosssmall();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(w().Quillmosssmall().cacheKey(), picture.cacheKey());
    for (int page = kOverviewPage; page <= kConvergencePage; ++page)
        EXPECT_EQ(Logo(page)->Backdrop().cacheKey(), picture.cacheKey()) << page;
}

// A picture stand-in: empty when the open failed.
struct FakePicture {
    // An id of 0 stands for a failed open, matching isNull in the way the template expects.
    int id = 0;
    bool isNull() const { return id == 0; }
};

// Get calls open only while the held picture isNull. After 7 arrives, open is never called again,
// so opens stays at 3 and the 9 is never read.
TEST(FirstOpenedPicture, RetriesWhileTheOpenFailsThenKeepsTheFirstPicture) {
    bigideas::FirstOpenedPicture<FakePicture> logo;
    int opens = 0;
    const std::vector<int> results = {0, 0, 7, 9};  // two failures, then two different pictures
    auto open = [&] { return FakePicture{results[opens++]}; };
    EXPECT_TRUE(logo.Get(open).isNull());
    EXPECT_TRUE(logo.Get(open).isNull());
    EXPECT_EQ(logo.Get(open).id, 7);
    EXPECT_EQ(logo.Get(open).id, 7);
    EXPECT_EQ(opens, 3);
}

}  // namespace
}  // namespace ostrevan
