// The guidance panels through the real controls of the main window.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_fixture.h"
#include "guidance/panel_builders.h"
#include "support/recording_graphics.h"

namespace ostrevan {
namespace {

using panel::Page;
using testing::WindowTest;

// One guidance panel as the window tests reach it: its page in the text tables, the navigation tab
// value that shows it, and the object names of its Challenges popup and its text area, which are
// looked up through ControlAs.
struct PagePanel {
    Page page;
    int tab;
    const char* popup;
    const char* area;
};

// There is one entry per page, A through F, and every window test loops over this table, so each
// page's popup and area get the same checks.
const PagePanel kPanels[] = {
    {Page::A, kVerticalAtmospherePage, "ChallengesPopupMenuA", "ChallengeTextAreaA"},
    {Page::B, kIdealGasLawPage, "ChallengesPopupMenuB", "ChallengeTextAreaB"},
    {Page::C, kCloudBasicsPage, "ChallengesPopupMenuC", "ChallengeTextAreaC"},
    {Page::D, kBuoyancyPage, "ChallengesPopupMenuD", "ChallengeTextAreaD"},
    {Page::E, kMountainsPage, "ChallengesPopupMenuE", "ChallengeTextAreaE"},
    {Page::F, kConvergencePage, "ChallengesPopupMenuF", "ChallengeTextAreaF"},
};

// The introduction a page shows with page A's variable popups at their design items.
std::string Introduction(Page page) {
    // Challenge 0 is the "Challenges" item, so this returns the text expected before any question
    // is picked. For page A the variables 0 and 1 match the variable popups' design items, so the
    // expectation holds only while those popups are untouched.
    switch (page) {
        case Page::A: return panel::InfoTextA(0, 0, 1);
        case Page::B: return panel::InfoTextB(0);
        case Page::C: return panel::InfoTextC(0);
        case Page::D: return panel::InfoTextD(0);
        case Page::E: return panel::InfoTextE(0);
        case Page::F: return panel::InfoTextF(0);
    }
    return "?";
}

// Failures of the "one plain run over the whole text" rule, one line each.
std::string StyleFaults(TextArea& area) {
    // Collects one line for each fragment whose format breaks the rule. An empty result therefore
    // means every run is plain, and a failure prints each offending run with its own text.
    std::string faults;
    auto check = [&faults](const QTextCharFormat& f, const QString& where) {
        std::string fault;
        const QColor color = f.foreground().color();
        if (f.font().pixelSize() != 18) fault += " size " + std::to_string(f.font().pixelSize());
        if (color != QColor(100, 100, 100)) fault += " color " + color.name().toStdString();
        if (f.fontFamilies().toStringList() != QStringList{"Helvetica"}) fault += " font";
        // A weight above Normal catches user bold, and italic and underline count as well, so any
        // emphasis makes a run "not plain".
        if (f.fontWeight() > QFont::Normal || f.fontItalic() || f.fontUnderline()) fault += " not plain";
        if (!fault.empty()) faults += fault + " at \"" + where.toStdString() + "\"\n";
    };
    // A fragment is a run of one character format, so a text that is restyled in part splits into
    // several fragments, and every one of them is checked.
    for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) check(it.fragment().charFormat(), it.fragment().text());
    }
    return faults;
}

// Before any tab is chosen, every area is empty and every popup sits on item 0. The texts
// therefore appear only once a page is shown.
TEST_F(WindowTest, GuidanceAreasStayEmptyUntilTheirPageIsSelected) {
    for (const PagePanel& p : kPanels) {
        EXPECT_EQ(w().ControlAs<TextArea>(p.area)->Text(), "") << p.area;
        EXPECT_EQ(w().ControlAs<PopupMenu>(p.popup)->ListIndex(), 0) << p.popup;
    }
}

TEST_F(WindowTest, PopupItemsAreTheTextTablesItems) {
    for (const PagePanel& p : kPanels) {
        SCOPED_TRACE(p.popup);
        PopupMenu* popup = w().ControlAs<PopupMenu>(p.popup);
        const std::vector<std::string>& items = panel::PopupItems(p.page);
        // ASSERT stops this page's loop when the counts differ, so List(i) is never compared with
        // an index past the end of the table.
        ASSERT_EQ(popup->ListCount(), static_cast<int>(items.size()));
        for (int i = 0; i < popup->ListCount(); ++i) EXPECT_EQ(popup->List(i), items[static_cast<size_t>(i)]);
    }
}

TEST_F(WindowTest, EachPageShowsItsIntroductionThenTheChosenQuestion) {
    for (const PagePanel& p : kPanels) {
        SCOPED_TRACE(p.popup);
        PopupMenu* popup = w().ControlAs<PopupMenu>(p.popup);
        TextArea* area = w().ControlAs<TextArea>(p.area);
        // Choosing the tab is what fills the area; the check right after it shows the introduction
        // without the popup being touched.
        w().NavigationTabPanel()->SetValue(p.tab);
        EXPECT_EQ(area->Text(), Introduction(p.page));
        // The loop starts at 1 because item 0 shows the introduction. Every later item must show
        // its own question, never an empty text.
        for (int k = 1; k < popup->ListCount(); ++k) {
            popup->SetListIndex(k);
            EXPECT_EQ(area->Text(), panel::Question(p.page, k)) << k;
            EXPECT_NE(area->Text(), "") << k;
        }
        // Leaving the page and coming back keeps the question.
        w().NavigationTabPanel()->SetValue(kOverviewPage);
        // Coming back must not reset the popup: the area still shows the question of the last
        // item, where the loop above left it.
        w().NavigationTabPanel()->SetValue(p.tab);
        EXPECT_EQ(area->Text(), panel::Question(p.page, popup->ListCount() - 1));
        // Back on "Challenges", also when code sets it (as the Buoyancy profile change
        // does): the introduction again.
        popup->SetListIndex(0);
        // Setting the index from code must rebuild the text just as a user's pick does. The style
        // check then confirms that the rebuilt introduction is one plain run.
        EXPECT_EQ(area->Text(), Introduction(p.page));
        EXPECT_EQ(StyleFaults(*area), "");
    }
}

TEST_F(WindowTest, PageAFollowsItsDisplayPopups) {
    w().NavigationTabPanel()->SetValue(kVerticalAtmospherePage);
    TextArea* area = w().ChallengeTextAreaA();
    // Item 6 of the second variable popup adds no definition. Setting both popups to 3 then gives
    // a single definition, which is checked against the builder.
    w().Variable2PopupMenuA()->SetListIndex(6);
    EXPECT_EQ(area->Text(), panel::InfoTextA(0, 0, 6));
    w().Variable1PopupMenuA()->SetListIndex(3);
    w().Variable2PopupMenuA()->SetListIndex(3);
    EXPECT_EQ(area->Text(), panel::InfoTextA(0, 3, 3));

    // With a question chosen, any display popup rebuilds the same question.
    w().ChallengesPopupMenuA()->SetListIndex(7);
    // For each display popup in turn, the area is overwritten and the popup is moved. The rebuild
    // must bring back the same question whichever popup changed.
    const std::string question = panel::Question(Page::A, 7);
    for (PopupMenu* popup : {w().Profile1PopupMenuA(), w().Profile2PopupMenuA(), w().Variable1PopupMenuA(),
                             w().Variable2PopupMenuA(), w().VerticalAxisPopupMenuA()}) {
        area->SetText("typed over");
        // Picks 1, or 2 when the popup is already on 1, so the index really changes and the
        // rebuild runs.
        popup->SetListIndex(popup->ListIndex() == 1 ? 2 : 1);
        EXPECT_EQ(area->Text(), question) << popup->objectName().toStdString();
    }
    w().ChallengesPopupMenuA()->SetListIndex(0);
    // The loop above moved both variable popups, so the introduction is built from their current
    // items and not from the design items.
    EXPECT_EQ(area->Text(), panel::InfoTextA(0, w().Variable1PopupMenuA()->ListIndex(),
                                             w().Variable2PopupMenuA()->ListIndex()));
}

TEST_F(WindowTest, ARebuildReplacesWhatTheUserTypedAndStyledWithOnePlainRun) {
    for (const PagePanel& p : kPanels) {
        SCOPED_TRACE(p.area);
        TextArea* area = w().ControlAs<TextArea>(p.area);
        w().NavigationTabPanel()->SetValue(p.tab);
        // The user types at the start, in bold and another colour.
        area->moveCursor(QTextCursor::Start);
        area->SetBold(0, 8, true);
        area->SetTextColor(0, 8, RGB(255, 0, 0));
        area->moveCursor(QTextCursor::Start);
        QTest::keyClicks(area, "My notes ");
        area->SetTextSize(0, 3, 30);
        ASSERT_NE(area->Text(), Introduction(p.page));

        w().NavigationTabPanel()->SetValue(kAboutPage);
        w().NavigationTabPanel()->SetValue(p.tab);
        EXPECT_EQ(area->Text(), Introduction(p.page));
        // Length is compared with CharacterCount, which counts characters rather than UTF-8 bytes,
        // so a single leftover typed character would show.
        EXPECT_EQ(area->Length(), CharacterCount(Introduction(p.page)));
        EXPECT_EQ(StyleFaults(*area), "");
    }
}

TEST_F(WindowTest, ABuoyancyProfileChangeBringsBackTheIntroduction) {
    ostrevan::testing::RecordingGraphics g(700, 685);
    w().BuoyancyCanvasD_Paint(g);
    ASSERT_FALSE(g.ops.empty()) << "the Buoyancy page draws nothing";
    w().NavigationTabPanel()->SetValue(kBuoyancyPage);
    w().ChallengesPopupMenuD()->SetListIndex(3);
    ASSERT_EQ(w().ChallengeTextAreaD()->Text(), panel::Question(Page::D, 3));
    // Toggles the profile popup between items 0 and 1 so the profile really changes. That change
    // must reset the Challenges popup to 0 and bring back the introduction.
    w().AtmProfilePopupMenuD()->SetListIndex(w().AtmProfilePopupMenuD()->ListIndex() == 0 ? 1 : 0);
    EXPECT_EQ(w().ChallengesPopupMenuD()->ListIndex(), 0);
    EXPECT_EQ(w().ChallengeTextAreaD()->Text(), Introduction(Page::D));
}

// The Mountains question on the levels of the cloud base quotes what the page
// shows at the setting it names.
TEST_F(WindowTest, MountainsCloudBaseQuestionAgreesWithItsDiagram) {
    // This question quotes a mixing ratio. The scroll bars and check boxes below set the page to
    // the values it names, and the canvas is painted to collect what it draws.
    const std::string& question = panel::Question(Page::E, 4);
    ASSERT_NE(question.find("2.81 g/kg"), std::string::npos);
    w().NavigationTabPanel()->SetValue(kMountainsPage);
    w().MtnHeightScrollBarE()->SetValue(40);
    w().SfcTempScrollBarE()->SetValue(550);
    w().SfcTdScrollBarE()->SetValue(450);
    w().ShowCloudBaseCheckBoxE()->SetValue(true);
    w().ShowMtnPositionCheckBoxE()->SetValue(true);
    ostrevan::testing::RecordingGraphics g(700, 685);
    w().MechanicalLiftingCanvasE_Paint(g);
    ASSERT_FALSE(g.ops.empty()) << "the Mountains page draws nothing";

    // The text of each output label must appear inside the question, so the figures the question
    // states are the ones the page shows.
    for (Label* label : {w().MtnHeightOutLabelE(), w().SfcTempOutLabelE(), w().SfcTdOutLabelE()})
        EXPECT_NE(question.find(label->Text()), std::string::npos) << label->Text();
    int cloudBaseLabels = 0;
    bool total = false;
    // Only drawn strings are looked at: "Clouds Above" labels are counted, and any string holding
    // the quoted mixing ratio is noted.
    for (const auto& op : g.ops) {
        if (op.op != "DrawString") continue;
        cloudBaseLabels += op.text == "Clouds Above";
        total = total || op.text.find("2.81 g/kg") != std::string::npos;
    }
    EXPECT_TRUE(total);
    // A windward and a higher lee cloud base: the two levels the question asks about.
    EXPECT_EQ(cloudBaseLabels, 2);
}

}  // namespace
}  // namespace ostrevan
