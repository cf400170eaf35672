// The whole program end to end on an X server of its own: every tab, every
// page's drawing, a slider and a popup on each simulation page, Riz Uzure from
// every logo, the white background, Save Diagram into a temporary folder, pastes
// while nobody owns the clipboard, and the quit through File > "E&xit" with exit code 0.
//
// Each test runs this binary again as the application (--e2e-tour), which
// drives itself with real clicks and writes one line per check into a report.
// A page, text or command that is still a stand-in makes its check skip itself
// with the reason, so the checks come alive as the pieces land.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/tamrel.h"
#include "app/tamrelo.h"
#include "platform/services.h"
#include "support/recording_graphics.h"
#include "x_input.h"
#include "x_session.h"

namespace ostrevan {
namespace {

using namespace e2e;

// ---------------------------------------------------------------- the test side

struct TourOutcome {
    bool noDisplay = false;
    std::optional<int> code;
    bool quitFromMenu = false;
    std::vector<std::string> fails;
    std::vector<std::string> skips;
    int passes = 0;
};

TourOutcome RunTour(const std::string& scenario, const std::string& argument) {
    TourOutcome out;
    OwnXServer x;
    if (!x.Start()) {
        out.noDisplay = true;
        return out;
    }
    QTemporaryDir dir;
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0 || !dir.isValid()) {
        out.fails.push_back("cannot start the application again");
        return out;
    }
    const std::string folder = dir.path().toStdString();
    const pid_t child = Spawn({self, "--e2e-tour", scenario, argument, folder},
                              {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}, true);
    if (child <= 0) {
        out.fails.push_back("cannot start the application again");
        return out;
    }
    out.code = WaitFor(child, std::chrono::seconds(150));
    if (!out.code) Stop(child);
    QFile report(QString::fromStdString(folder + "/report"));
    if (report.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&report);
        while (!in.atEnd()) {
            const std::string line = in.readLine().toStdString();
            if (line.rfind("FAIL ", 0) == 0) out.fails.push_back(line.substr(5));
            if (line.rfind("SKIP ", 0) == 0) out.skips.push_back(line.substr(5));
            if (line.rfind("PASS ", 0) == 0) ++out.passes;
            if (line == "QUIT menu") out.quitFromMenu = true;
        }
    } else {
        out.fails.push_back("the application wrote no report");
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += (all.empty() ? "" : "; ") + l;
    return all;
}

// Every check of one run: failures fail, a run that only met stand-ins skips.
#define OSTREVAN_JUDGE_TOUR(outcome)                                                              \
    do {                                                                                          \
        if ((outcome).noDisplay) GTEST_SKIP() << "no Xvfb to run the program on";                 \
        ASSERT_TRUE((outcome).code.has_value()) << "the application did not end";                 \
        for (const auto& f : (outcome).fails) ADD_FAILURE() << f;                                 \
        EXPECT_TRUE((outcome).quitFromMenu) << "the application did not end through File > Exit"; \
        EXPECT_EQ(*(outcome).code, 0);                                                            \
        if (!HasFailure() && !(outcome).skips.empty()) GTEST_SKIP() << Joined((outcome).skips);   \
    } while (false)

TEST(EndToEndTour, EveryTabOpensTheWhiteBackgroundTogglesAndFileExitEndsWithCodeZero) {
    const TourOutcome outcome = RunTour("tabs", "-");
    OSTREVAN_JUDGE_TOUR(outcome);
    EXPECT_GE(outcome.passes, 8);
}

class EndToEndPage : public ::testing::TestWithParam<int> {};

TEST_P(EndToEndPage, ShowsADrawingThatFollowsItsSliderAndPopup) {
    const TourOutcome outcome = RunTour("page", std::to_string(GetParam()));
    OSTREVAN_JUDGE_TOUR(outcome);
}

INSTANTIATE_TEST_SUITE_P(AllEight, EndToEndPage, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Page" + std::to_string(info.param); });

TEST(EndToEndTour, RizUzureOpensFromEveryLogoAndCloses) {
    const TourOutcome outcome = RunTour("logos", "-");
    OSTREVAN_JUDGE_TOUR(outcome);
}

TEST(EndToEndTour, SaveDiagramWritesTheShownDiagramIntoAFolder) {
    const TourOutcome outcome = RunTour("save", "-");
    OSTREVAN_JUDGE_TOUR(outcome);
}

// A fresh X server: nobody owns the clipboard, whose formats Qt 6.4 alone
// would read past the end of.
TEST(EndToEndTour, PastesIntoAGuidanceAreaWhileNobodyOwnsTheClipboard) {
    const TourOutcome outcome = RunTour("paste", "-");
    OSTREVAN_JUDGE_TOUR(outcome);
    EXPECT_GE(outcome.passes, 10);
}

// ---------------------------------------------------------------- the application side

class Report {
public:
    void Pass(const std::string& what) { lines_.push_back("PASS " + what); }
    void Fail(const std::string& what) { lines_.push_back("FAIL " + what); }
    void Skip(const std::string& what) { lines_.push_back("SKIP " + what); }
    void Check(bool ok, const std::string& what) { ok ? Pass(what) : Fail(what); }
    void Quit() { lines_.push_back("QUIT menu"); }
    void Write(const std::string& path) const {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
        QTextStream out(&file);
        for (const auto& l : lines_) out << QString::fromStdString(l) << "\n";
    }

private:
    std::vector<std::string> lines_;
};

// True when a picture holds one colour only: the bare background.
bool Bare(const QImage& picture) {
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    if (p.isNull()) return true;
    const QRgb first = p.pixel(0, 0);
    for (int y = 0; y < p.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            if (row[x] != first) return false;
    }
    return true;
}

QImage Picture(QWidget* widget) {
    QCoreApplication::processEvents();
    return widget->grab().toImage();
}

std::string Caption(int page) { return TabCaptions()[static_cast<size_t>(page)]; }

void SelectTab(Tamrel& w, int page) {
    QTabBar* bar = w.NavigationTabPanel()->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QTest::qWait(30);
}

// Opens a menu of the menu bar with a click and clicks one of its items.
bool ClickMenuItem(const std::string& menuName, const std::string& itemName) {
    MainMenuBar& bar = MainMenuBar::Instance();
    QAction* menuAction = bar.Item(menuName);
    QAction* item = bar.Item(itemName);
    if (!menuAction || !menuAction->menu() || !item) return false;
    QMenu* menu = menuAction->menu();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menuAction).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) return false;
    if (!QTest::qWaitForWindowExposed(menu, 5000)) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return true;
}

// The first drawing simulation page, or -1.
int FirstDrawingPage(Tamrel& w) {
    for (int page = kVerticalAtmospherePage; page <= kConvergencePage; ++page) {
        SelectTab(w, page);
        if (!Bare(Picture(w.PageCanvas(page)))) return page;
    }
    return -1;
}

void VisitTabs(Tamrel& w, Report& r) {
    for (int page : {1, 2, 3, 4, 5, 6, 7, 0}) {
        SelectTab(w, page);
        r.Check(w.NavigationTabPanel()->Value() == page && w.PageCanvas(page)->isVisible(),
                "a click on the tab \"" + Caption(page) + "\" shows its page");
    }
    const int page = FirstDrawingPage(w);
    if (page < 0) {
        r.Fail("no simulation page draws, so the white background shows nowhere");
        return;
    }
    const QImage tinted = Picture(w.PageCanvas(page));
    // Shortcuts reach the active window only; without a window manager it may not become active.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w, 2000)) QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    const QImage white = Picture(w.PageCanvas(page));
    r.Check(w.style.WhiteBackground && white != tinted, "Ctrl+T turns the " + Caption(page) + " drawing white");
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    r.Check(!w.style.WhiteBackground && Picture(w.PageCanvas(page)) == tinted,
            "Ctrl+T again brings the " + Caption(page) + " drawing back");
}

// What a page shows beside its controls: the drawing and its text areas.
std::vector<QImage> PageContent(Tamrel& w, int page) {
    std::vector<QImage> shown = {Picture(w.PageCanvas(page))};
    for (const ControlSpec& c : ControlCatalogue())
        if (c.kind == ControlKind::TextArea && c.page() == page && w.Control(c.name)->isVisible())
            shown.push_back(Picture(w.Control(c.name)));
    return shown;
}

void VisitPage(Tamrel& w, int page, Report& r) {
    SelectTab(w, page);
    const std::string name = Caption(page);
    if (Bare(Picture(w.PageCanvas(page)))) {
        r.Fail("the " + name + " page draws nothing");
        return;
    }
    r.Pass("the " + name + " page shows a drawing");
    if (page < kVerticalAtmospherePage || page > kConvergencePage) return;

    const ControlSpec* slider = nullptr;
    const ControlSpec* popup = nullptr;
    for (const ControlSpec& c : ControlCatalogue()) {
        if (c.page() != page || !w.Control(c.name)->isVisible()) continue;
        if (!slider && c.kind == ControlKind::ScrollBar && !c.valueLabel.empty()) slider = &c;
        // The challenges list only when the page has no other popup.
        if (c.kind == ControlKind::PopupMenu && (!popup || popup->name.rfind("Challenges", 0) == 0) &&
            (!popup || c.name.rfind("Challenges", 0) != 0))
            popup = &c;
    }

    if (slider) {
        ScrollBar* bar = w.ControlAs<ScrollBar>(slider->name);
        const int before = bar->Value();
        const QImage drawn = Picture(w.PageCanvas(page));
        // A click in the groove on the far side of the handle: one page step. The
        // style says where the groove is; on a short slider the handle fills most of it.
        const bool low = before - bar->Minimum() < bar->Maximum() - before;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect groove = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, low ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, bar);
        r.Check(!groove.isEmpty(), "the groove of " + slider->name + " shows beside its handle");
        QTest::mouseClick(bar, Qt::LeftButton, {}, groove.center());
        QTest::qWait(30);
        r.Check(bar->Value() != before, "a click in the groove moves " + slider->name);
        r.Check(Picture(w.PageCanvas(page)) != drawn, "moving " + slider->name + " changes the " + name + " drawing");
    } else {
        r.Pass("the " + name + " page has no slider");
    }

    if (popup) {
        PopupMenu* menu = w.ControlAs<PopupMenu>(popup->name);
        const std::vector<QImage> before = PageContent(w, page);
        menu->SetListIndex((menu->ListIndex() + 1) % std::max(1, menu->ListCount()));
        QTest::qWait(30);
        const bool changed = PageContent(w, page) != before;
        r.Check(changed, "choosing another item of " + popup->name + " changes what the " + name + " page shows");
    }
}

void ClickEveryLogo(Tamrel& w, Report& r) {
    int opened = 0;
    int logos = 0;
    for (const ControlSpec& c : ControlCatalogue()) {
        if (c.role != CanvasRole::LogoButton) continue;
        ++logos;
        SelectTab(w, c.page());
        QWidget* logo = w.Control(c.name);
        QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(logo->width() / 2, logo->height() / 2));
        BigIdeasWindow* riz = BigIdeasWindow::Current();
        const bool shown = riz && QTest::qWaitFor([riz] { return riz->isVisible(); }, 2000);
        if (!shown) {
            r.Fail("the logo " + c.name + " does not open Riz Uzure");
            continue;
        }
        ++opened;
        const std::string text = riz->BigIdeasTextArea()->Text();
        r.Check(!text.empty() && !testing::ReadsNotANumber(text), c.name + " opens Riz Uzure with its text");
        QTest::mouseClick(riz->BigIdeasClosePushButton(), Qt::LeftButton);
        r.Check(QTest::qWaitFor([riz] { return !riz->isVisible(); }, 2000), "Close hides Riz Uzure again");
    }
    if (logos == 0) r.Fail("no logo in the catalogue");
}

// Pastes into a guidance area through the X server: a middle click, Ctrl+V and
// Shift+Insert as X events, and a click on Edit > Paste. With nobody owning the
// clipboard and the selection each leaves the text as it was; with text on
// both, each brings it in, which shows that the events reached the area.
void PasteWithNoOwner(Tamrel& w, Report& r) {
    const ControlSpec* guidanceArea = FindControl("ChallengeTextAreaA");
    if (!guidanceArea) {
        r.Fail("no guidance area ChallengeTextAreaA");
        return;
    }
    SelectTab(w, guidanceArea->page());
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w, 2000)) QApplication::setActiveWindow(&w);
    TextArea* area = w.ChallengeTextAreaA();
    area->SetText("Guidance");
    QWidget* viewport = area->viewport();
    const QPoint below = viewport->mapTo(&w, QPoint(viewport->width() / 2, viewport->height() - 3));
    const auto window = static_cast<unsigned long>(w.winId());

    struct Route {
        const char* name;
        std::function<bool()> send;
        const char* adds;  // with text on the clipboard and the selection
    };
    const Route routes[] = {
        {"a middle click", [&] { return SendXClick(window, below.x(), below.y(), 2); }, "dew"},
        {"Ctrl+V", [&] { return SendXKey(window, "v", kControl); }, "12.5 km"},
        {"Shift+Insert", [&] { return SendXKey(window, "Insert", kShift); }, "12.5 km"},
        {"Edit > Paste", [] { return ClickMenuItem("EditMenu", "EditPaste"); }, "12.5 km"},
    };
    r.Check(!XSelectionOwned("CLIPBOARD") && !XSelectionOwned("PRIMARY"),
            "nobody owns the clipboard or the selection at the start");
    for (const Route& route : routes) {
        const bool sent = route.send();
        QTest::qWait(100);
        r.Check(sent && area->Text() == "Guidance",
                std::string(route.name) + " with nobody owning the clipboard leaves the text as it was");
    }
    r.Check(area->hasFocus(), "the middle click gave the area the focus");

    QGuiApplication::clipboard()->setText(QStringLiteral("12.5 km"));
    QGuiApplication::clipboard()->setText(QStringLiteral("dew"), QClipboard::Selection);
    std::string expected = "Guidance";
    for (const Route& route : routes) {
        route.send();
        QTest::qWait(100);
        expected += route.adds;
        r.Check(area->Text() == expected, std::string(route.name) + " pastes text, reading \"" + area->Text() + "\"");
    }
}

// Stands in for the person at the message box, so that no modal box stops the tour.
class NotedMessages : public MessageService {
public:
    explicit NotedMessages(Report& report) : report_(report) {}
    void Show(const std::string& text) override {
        report_.Check(!testing::ReadsNotANumber(text), "the message \"" + text + "\" reads as numbers");
    }

private:
    Report& report_;
};

class FolderExporter : public PictureExporter {
public:
    explicit FolderExporter(std::string path) : path_(std::move(path)) {}
    ExportOutcome Export(const QImage& picture) override {
        asked = true;
        ExportOutcome outcome;
        outcome.written = WritePicture(picture, path_, &outcome.reason);
        return outcome;
    }
    bool asked = false;

private:
    std::string path_;
};

void SaveDiagram(Tamrel& w, const std::string& folder, Report& r) {
    const int page = FirstDrawingPage(w);
    if (page < 0) {
        r.Fail("no simulation page draws, so there is no diagram to save");
        return;
    }
    const std::string path = folder + "/diagram.png";
    FolderExporter exporter(path);
    SetPictureExporter(&exporter);
    const bool clicked = ClickMenuItem("FileMenu", "FileSaveDiagram");
    QTest::qWait(50);
    SetPictureExporter(nullptr);
    if (!clicked) {
        r.Fail("File > Save Diagram could not be clicked");
        return;
    }
    if (!exporter.asked) {
        r.Fail("Save Diagram offers no file to save to");
        return;
    }
    QImage saved(QString::fromStdString(path));
    r.Check(!saved.isNull() && !Bare(saved), "Save Diagram writes the " + Caption(page) + " drawing to " + path);
}

}  // namespace
}  // namespace ostrevan

// The application side: argv is self, --e2e-tour, scenario, argument, folder.
int RunEndToEndTour(int argc, char** argv) {
    using namespace ostrevan;
    if (argc < 5) return 2;
    const std::string scenario = argv[2];
    const std::string argument = argv[3];
    const std::string folder = argv[4];
    int frameworkArgc = 1;
    Tamrelo app(frameworkArgc, argv);
    Report report;
    NotedMessages messages(report);
    SetMessageService(&messages);
    QAction* exitItem = MainMenuBar::Instance().Item("FileQuit");
    QObject::connect(exitItem, &QAction::triggered, [&report] { report.Quit(); });
    QTimer::singleShot(120000, [&report] {
        report.Fail("the tour did not finish in time");
        QCoreApplication::exit(4);
    });
    QTimer::singleShot(0, [&] {
        Tamrel& w = Tamrel::Instance();
        if (!QTest::qWaitForWindowExposed(&w, 20000)) {
            report.Fail("the main window was not shown");
            QCoreApplication::exit(3);
            return;
        }
        if (scenario == "tabs")
            VisitTabs(w, report);
        else if (scenario == "page")
            VisitPage(w, std::stoi(argument), report);
        else if (scenario == "logos")
            ClickEveryLogo(w, report);
        else if (scenario == "save")
            SaveDiagram(w, folder, report);
        else if (scenario == "paste")
            PasteWithNoOwner(w, report);
        if (!ClickMenuItem("FileMenu", "FileQuit")) {
            report.Fail("File > Exit could not be clicked");
            QCoreApplication::exit(5);
        }
    });
    const int code = app.Run();
    SetMessageService(nullptr);
    report.Write(folder + "/report");
    return code;
}
