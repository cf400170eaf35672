/*
 * Drives the platform controls with Qt events and program calls, then checks what their handlers
 * receive and what they paint. It covers the ScrollBar slider (clamping, keys, wheel, clicks and
 * drags measured against the parts that SliderGeometry computes), PopupMenu captions and
 * selection, Label painting and selection, CheckBox actions, how Canvas routes presses, drags and
 * painting, TabPanel paging, resizing and help tags, and the message and picture-writing services.
 * A rule shared by the value controls is that a program-set value runs the handler only when the
 * value really changes, and values set before the handler is attached reach no handler. Pictures
 * are grabbed from widgets and compared pixel by pixel or row by row.
 */
#include "platform/controls.h"

#include <QTest>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/tab_panel.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolTip>
#include <QWheelEvent>
#include <optional>

#include "platform/slider_geometry.h"
#include "support/ink_rows.h"
#include "support/tool_tip.h"

namespace ostrevan {
namespace {

using testing::ToolTipAt;
using testing::ToolTipOnMove;

// A slider set up as at creation: design values first, then the handler.
struct CountedSlider {
    // The range is set before the value, so the value is taken inside its range, and the handler
    // comes last, so neither setting is counted.
    ScrollBar slider;
    int runs = 0;
    CountedSlider(int minimum, int maximum, int value) {
        slider.SetRange(minimum, maximum);
        slider.SetValue(value);
        // The handler captures this, so the counter belongs to this object, which each test builds
        // in place.
        slider.OnValueChanged([this] { ++runs; });
    }
};

TEST(ScrollBar, ProgramChangeRunsTheHandlerOnlyForARealChange) {
    CountedSlider s(200, 1013, 1013);
    EXPECT_EQ(s.runs, 0);  // the design value reached no handler
    s.slider.SetValue(1013);
    EXPECT_EQ(s.runs, 0);
    s.slider.SetValue(1012);
    EXPECT_EQ(s.runs, 1);
    EXPECT_EQ(s.slider.Value(), 1012);
}

// Starting from 500: 650 clamps to 600 and runs once; 700 also clamps to 600, which is no change;
// -65 clamps to 0 and runs again; -1 is again no change.
TEST(ScrollBar, ValueBeyondTheRangeIsTakenAsTheEnd) {
    struct Case {
        int assigned;
        int held;
        int runs;
    };
    // From 500 in 0..600: beyond the top, again beyond it, below the bottom.
    CountedSlider s(0, 600, 500);
    for (const Case& c : {Case{650, 600, 1}, Case{700, 600, 1}, Case{-65, 0, 2}, Case{-1, 0, 2}}) {
        s.slider.SetValue(c.assigned);
        EXPECT_EQ(s.slider.Value(), c.held) << c.assigned;
        EXPECT_EQ(s.runs, c.runs) << c.assigned;
    }
}

// Each handler runs before SetValue returns, so the partner's handler runs nested inside the
// first, finds the two values equal, and stops the chain.
TEST(ScrollBar, HandlerMayMoveItsPartnerWhoseHandlerRunsAtOnce) {
    // A temperature slider that pulls a dew-point slider down to it.
    ScrollBar t, td;
    t.SetRange(0, 600);
    td.SetRange(0, 600);
    t.SetValue(450);
    td.SetValue(333);
    std::vector<std::string> log;
    t.OnValueChanged([&] {
        log.push_back("T");
        if (t.Value() < td.Value()) td.SetValue(t.Value());
    });
    td.OnValueChanged([&] {
        log.push_back("Td");
        if (t.Value() < td.Value()) t.SetValue(td.Value());
    });
    t.SetValue(300);
    EXPECT_EQ(td.Value(), 300);
    EXPECT_EQ(log, (std::vector<std::string>{"T", "Td"}));
}

// Each key gets a fresh slider at 300 and must move the value once, running the handler exactly
// once.
TEST(ScrollBar, EveryKeyMovesTheValueTheWayItPoints) {
    struct Case {
        Qt::Key key;
        int expected;
    };
    // From 300 in 0..600, line step 1, page step 10.
    for (const Case& c : {Case{Qt::Key_Right, 301}, Case{Qt::Key_Up, 301}, Case{Qt::Key_PageUp, 310},
                          Case{Qt::Key_Left, 299}, Case{Qt::Key_Down, 299}, Case{Qt::Key_PageDown, 290},
                          Case{Qt::Key_Home, 0}, Case{Qt::Key_End, 600}}) {
        CountedSlider s(0, 600, 300);
        s.slider.setSingleStep(1);
        s.slider.setPageStep(10);
        QTest::keyClick(&s.slider, c.key);
        EXPECT_EQ(s.slider.Value(), c.expected) << c.key;
        EXPECT_EQ(s.runs, 1) << c.key;
    }
}

// One notch of 120 moves the value by three line steps, from 300 to 303 or 297.
TEST(ScrollBar, AWheelOrSwipeMovesTheValueAsTheMatchingKeyDoes) {
    struct Case {
        QPoint angle;
        int expected;
    };
    // Up and right raise the value, as Up and Right do; down and left lower it.
    // (Qt's sideways delta is positive for a scroll to the left.)
    for (const Case& c : {Case{{0, 120}, 303}, Case{{0, -120}, 297}, Case{{-120, 0}, 303}, Case{{120, 0}, 297}}) {
        CountedSlider s(0, 600, 300);
        s.slider.setSingleStep(1);
        s.slider.setPageStep(10);
        QWheelEvent wheel(QPointF(30, 8), QPointF(30, 8), QPoint(), c.angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s.slider, &wheel);
        EXPECT_EQ(s.slider.Value(), c.expected) << c.angle.x() << "," << c.angle.y();
    }
}

// For every width, the arrows, track and thumb must tile the bar with no gaps: the decrease arrow
// ends where the track starts, the track ends where the increase arrow starts, and that arrow ends
// at the bar's width.
TEST(SliderGeometry, ThumbTravelsAtLeastHalfTheWidthAndSpansTheTrack) {
    for (int width : {60, 65, 70, 75, 80, 85, 90, 120}) {
        const SliderParts lowest = SliderGeometry(width, 16, 200, 1013, 200);
        const SliderParts highest = SliderGeometry(width, 16, 200, 1013, 1013);
        EXPECT_GE(lowest.Travel() * 2, width) << width;
        EXPECT_EQ(lowest.thumb.left, lowest.track.left) << width;
        EXPECT_EQ(highest.thumb.Right(), highest.track.Right()) << width;
        EXPECT_EQ(lowest.decrease.Right(), lowest.track.left) << width;
        EXPECT_EQ(lowest.track.Right(), lowest.increase.left) << width;
        EXPECT_EQ(lowest.increase.Right(), width) << width;
        EXPECT_GE(lowest.thumb.width, 6) << width;
    }
    // Degenerate bars and ranges keep every part inside the bar.
    for (const SliderParts& p : {SliderGeometry(0, 16, 0, 10, 5), SliderGeometry(10, 16, 0, 10, 5),
                                 SliderGeometry(60, 16, 5, 5, 5), SliderGeometry(60, 16, 10, 0, 99)}) {
        EXPECT_GE(p.thumb.width, 0);
        EXPECT_GE(p.thumb.left, p.track.left);
        EXPECT_LE(p.thumb.Right(), p.track.Right());
    }
}

// Sends a press, an optional move and a release at window-free positions.
void Click(QWidget& w, QPoint at, std::optional<QPoint> dragTo = std::nullopt) {
    // The button is pressed at the start; a move, if any, carries the left button as held, and the
    // release happens where the drag ended.
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    const QPoint end = dragTo.value_or(at);
    if (dragTo) {
        QMouseEvent move(QEvent::MouseMove, end, w.mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, end, w.mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

// An arrow click moves one line step, a click on the track beside the thumb moves one page step,
// and the thumb can be dragged from one end of the range to the other.
TEST(ScrollBar, ArrowsStepALineTheTrackAPageAndTheThumbDragsEndToEnd) {
    // The narrowest slider of the window: 60 pixels for -50.0 to 50.0 ºC.
    CountedSlider s(-200, 500, 150);
    s.slider.setSingleStep(1);
    s.slider.setPageStep(10);
    s.slider.setGeometry(0, 0, 60, 16);
    const SliderParts parts = SliderGeometry(60, 16, -200, 500, 150);
    const int mid = 8;
    Click(s.slider, {parts.increase.left + parts.increase.width / 2, mid});
    EXPECT_EQ(s.slider.Value(), 151);
    Click(s.slider, {parts.decrease.left + parts.decrease.width / 2, mid});
    EXPECT_EQ(s.slider.Value(), 150);
    // Right() is one past the last pixel, since the decrease arrow's Right() equals the track's
    // left, so Right() - 1 is the last pixel of the track, to the right of the thumb.
    Click(s.slider, {parts.track.Right() - 1, mid});
    EXPECT_EQ(s.slider.Value(), 160);
    Click(s.slider, {parts.track.left, mid});
    EXPECT_EQ(s.slider.Value(), 150);

    const SliderParts now = SliderGeometry(60, 16, -200, 500, 150);
    const QPoint grip(now.thumb.left + now.thumb.width / 2, mid);
    // A 60-pixel drag exceeds the whole bar, so the value clamps at the maximum, 500.
    Click(s.slider, grip, grip + QPoint(60, 0));
    EXPECT_EQ(s.slider.Value(), 500);
    const SliderParts atTop = SliderGeometry(60, 16, -200, 500, 500);
    const QPoint topGrip(atTop.thumb.left + atTop.thumb.width / 2, mid);
    // Dragging back by exactly the thumb's travel must reach the minimum, -200.
    Click(s.slider, topGrip, topGrip - QPoint(atTop.Travel(), 0));
    EXPECT_EQ(s.slider.Value(), -200);

    // The style reports the same parts that the geometry gives.
    QStyleOptionSlider option;
    option.initFrom(&s.slider);
    option.orientation = Qt::Horizontal;
    option.minimum = -200;
    option.maximum = 500;
    option.sliderPosition = 500;
    option.rect = QRect(0, 0, 60, 16);
    const QRect thumb = s.slider.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                                        &s.slider);
    EXPECT_EQ(thumb.left(), atTop.thumb.left);
    EXPECT_EQ(thumb.width(), atTop.thumb.width);
}

// The rows in which a popup's caption leaves ink: its picture with the caption
// against its picture without one.
std::pair<int, int> CaptionRows(const std::string& caption, int width) {
    // The two pictures differ only in their text, so every row where they differ is ink from the
    // caption.
    const auto render = [&](const std::string& text) {
        PopupMenu popup;
        popup.SetItems({text});
        popup.setFont(ControlFont("Helvetica", 16));
        popup.resize(width, 20);
        return popup.grab().toImage();
    };
    return testing::InkRows(render(caption), render(""));
}

// Each popup is 20 pixels tall with one-pixel frame edges, so ink must stay within rows 1 to 18.
TEST(PopupMenu, CaptionShowsWholeGlyphsInsideItsFrame) {
    const QFontMetrics metrics(ControlFont("Helvetica", 16));
    for (const char* caption : {"Challenges", "Average Global Winds", "Temperature Profiles", "Mid-Latitude Winter",
                                "Parcel's Buoyancy Profile"}) {
        const auto [top, bottom] = CaptionRows(caption, 400);
        ASSERT_GE(top, 0) << caption;
        // Inside the frame's one-pixel edges ...
        EXPECT_GE(top, 1) << caption;
        EXPECT_LE(bottom, 18) << caption;
        // ... and nothing cut: the ink is as tall as the glyphs themselves.
        const QRect ink = metrics.tightBoundingRect(QString::fromUtf8(caption));
        // The minus one allows for a single row lost to rounding against the font's tight bounding
        // box.
        EXPECT_GE(bottom - top + 1, ink.height() - 1) << caption;
    }
}

// An opaque red label over a white page must paint red only while it holds text; clearing the text
// returns it to painting nothing.
TEST(Label, PaintsNothingWhileItHasNoText) {
    QWidget page;
    page.resize(200, 40);
    page.setAutoFillBackground(true);
    QPalette p = page.palette();
    p.setColor(QPalette::Window, Qt::white);
    page.setPalette(p);
    Label label(&page);
    label.setGeometry(0, 0, 200, 40);
    label.SetOpaque(true, Color{255, 0, 0});
    const auto red = [&] { return QColor(page.grab().toImage().pixel(100, 20)) == QColor(255, 0, 0); };
    EXPECT_FALSE(red());
    label.SetText("1013 mb");
    EXPECT_TRUE(red());
    label.SetText("");
    EXPECT_FALSE(red());
}

// A label the user may select from is Qt's to paint, so its selection shows.
TEST(Label, ASelectableLabelShowsItsSelection) {
    Label label;
    label.resize(200, 30);
    QPalette p = label.palette();
    // The highlight colour is set to red so that any red pixel must come from the selection.
    p.setColor(QPalette::Highlight, QColor(255, 0, 0));
    label.setPalette(p);
    label.SetText("1013 mb");
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setSelection(0, 4);
    const QImage shown = label.grab().toImage();
    int highlighted = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) highlighted += QColor(shown.pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_GT(highlighted, 0);
}

// The item index is zero-based, and setting the index already held runs no handler.
TEST(PopupMenu, ChangeRunsForProgramChangesOfTheSelection) {
    PopupMenu popup;
    popup.SetItems({"Temperature Profiles", "Density Profiles", "Parcel's Buoyancy Profile"});
    popup.SetListIndex(0);
    int runs = 0;
    popup.OnChange([&] { ++runs; });
    EXPECT_EQ(popup.ListCount(), 3);
    EXPECT_EQ(popup.List(2), "Parcel's Buoyancy Profile");
    popup.SetListIndex(0);
    EXPECT_EQ(runs, 0);
    popup.SetListIndex(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popup.ListIndex(), 2);
}

// The first program set repeats the current value and runs nothing; a real click then toggles
// false back to true and runs the action once more.
TEST(CheckBox, ActionRunsForProgramAndUserChanges) {
    CheckBox box;
    box.SetCaption("Show Atmospheric Data ");
    box.SetValue(true);
    int runs = 0;
    box.OnAction([&] { ++runs; });
    EXPECT_EQ(box.Caption(), "Show Atmospheric Data ");  // trailing blank kept
    box.SetValue(true);
    EXPECT_EQ(runs, 0);
    box.SetValue(false);
    EXPECT_EQ(runs, 1);
    box.resize(200, 20);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(box.Value());
}

// The text is kept as given, and the plain-text format means "<b>" is shown as characters rather
// than read as markup.
TEST(Label, KeepsTextWithDegreeSignAsPlainText) {
    Label label;
    label.SetText("15.0ºC <b>");
    EXPECT_EQ(label.Text(), "15.0ºC <b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// The causing button is always the left one; held gives the button state, which is NoButton for a
// release.
void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The mouse-down handler's return value decides whether drags follow: with false, moves with the
// button held report nothing, and with true, each held move is reported until the release.
TEST(Canvas, DragsFollowOnlyAPressTheHandlerKept) {
    Canvas canvas;
    canvas.resize(100, 100);
    bool keep = false;
    std::vector<std::pair<int, int>> downs, drags;
    canvas.OnMouseDown([&](int x, int y) {
        downs.emplace_back(x, y);
        return keep;
    });
    canvas.OnMouseDrag([&](int x, int y) { drags.emplace_back(x, y); });

    SendMouse(&canvas, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton);
    SendMouse(&canvas, QEvent::MouseMove, {12, 22}, Qt::LeftButton);
    SendMouse(&canvas, QEvent::MouseButtonRelease, {12, 22}, Qt::NoButton);
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_TRUE(drags.empty());

    keep = true;
    SendMouse(&canvas, QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton);
    SendMouse(&canvas, QEvent::MouseMove, {31, 45}, Qt::LeftButton);
    SendMouse(&canvas, QEvent::MouseMove, {32, 50}, Qt::LeftButton);
    SendMouse(&canvas, QEvent::MouseButtonRelease, {32, 50}, Qt::NoButton);
    SendMouse(&canvas, QEvent::MouseMove, {33, 55}, Qt::NoButton);  // after release: no drag
    EXPECT_EQ(downs.back(), std::make_pair(30, 40));
    EXPECT_EQ(drags, (std::vector<std::pair<int, int>>{{31, 45}, {32, 50}}));
}

// The backdrop is painted first and the paint routine over it, on a surface the size of the
// canvas: the left ten columns are red, and the rest show the green backdrop.
TEST(Canvas, PaintsBackdropThenItsRoutineOnASurfaceOfItsSize) {
    Canvas canvas;
    canvas.resize(30, 20);
    QImage backdrop(30, 20, QImage::Format_ARGB32);
    backdrop.fill(qRgb(0, 255, 0));
    canvas.SetBackdrop(backdrop);
    int w = 0, h = 0;
    canvas.OnPaint([&](Graphics& g) {
        w = g.Width();
        h = g.Height();
        g.ForeColor = RGB(255, 0, 0);
        g.FillRect(0, 0, 10, 20);
    });
    const QImage shot = canvas.grab().toImage();
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(shot.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(20, 10), qRgb(0, 255, 0));
    // RefreshCount counts only Refresh calls; grabbing the picture does not raise it.
    EXPECT_EQ(canvas.RefreshCount(), 0);
    canvas.Refresh();
    EXPECT_EQ(canvas.RefreshCount(), 1);
}

// Children of a page are visible only while that page is selected, and a child hidden by the
// program stays hidden when its page is selected.
TEST(TabPanel, ShowsOnlyTheSelectedPageAndKeepsOwnHiddenControlsHidden) {
    TabPanel panel({"One", "Two", "Three"});
    panel.resize(300, 200);
    auto* onOne = new QWidget(panel.Page(0));
    auto* onTwo = new QWidget(panel.Page(1));
    auto* hiddenOnTwo = new QWidget(panel.Page(1));
    hiddenOnTwo->setVisible(false);
    int changes = 0;
    std::pair<int, int> size;
    panel.OnChange([&] { ++changes; });
    panel.OnResize([&](int w, int h) { size = {w, h}; });
    panel.show();
    EXPECT_TRUE(onOne->isVisible());
    EXPECT_FALSE(onTwo->isVisible());

    panel.SetValue(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(panel.Value(), 1);
    EXPECT_FALSE(onOne->isVisible());
    EXPECT_TRUE(onTwo->isVisible());
    EXPECT_FALSE(hiddenOnTwo->isVisible());
    // Selecting the page already shown raises no change.
    panel.SetValue(1);
    EXPECT_EQ(changes, 1);

    panel.resize(400, 250);
    EXPECT_EQ(size, std::make_pair(400, 250));
    // The selected page fills the whole panel, and an index past the three pages returns null.
    EXPECT_EQ(panel.Page(1)->geometry(), QRect(0, 0, 400, 250));
    EXPECT_EQ(panel.Page(3), nullptr);
}

// A control without its own tag shows none even though the panel has one; the page surface and the
// tab bar show the panel's tag, and a control with its own tag shows that tag.
TEST(TabPanel, HelpTagShowsOverItsSurfaceAndOwnTagsButNotOverOtherControls) {
    TabPanel panel({"One", "Two"});
    panel.resize(400, 300);
    panel.setToolTip("panel tag");
    panel.Bar()->setToolTip("panel tag");
    auto* popup = new PopupMenu(panel.Page(0));
    popup->setGeometry(10, 50, 100, 20);
    auto* logo = new Canvas(panel.Page(0));
    logo->setGeometry(10, 100, 100, 40);
    logo->setToolTip("logo tag");
    auto* area = new QTextEdit(panel.Page(0));
    area->setGeometry(200, 50, 150, 150);
    panel.show();
    // The checks below need the panel on screen, so the test stops if the window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    EXPECT_EQ(ToolTipAt(popup, {5, 5}), "");
    EXPECT_EQ(ToolTipAt(area->viewport(), {5, 5}), "");
    EXPECT_EQ(ToolTipAt(area->verticalScrollBar(), {2, 2}), "");
    EXPECT_EQ(ToolTipAt(logo, {5, 5}), "logo tag");
    EXPECT_EQ(ToolTipAt(panel.Page(0), {300, 250}), "panel tag");
    EXPECT_EQ(ToolTipAt(panel.Bar(), {5, 5}), "panel tag");
    // Right after a tag, a control without one still shows nothing.
    EXPECT_EQ(ToolTipAt(popup, {5, 5}), "");
    // The pointer moving on from the panel's tag onto a control puts the tag away,
    // rather than leaving it up over the control (a popup's list) for seconds.
    for (QWidget* control : {static_cast<QWidget*>(popup), area->viewport()}) {
        ASSERT_EQ(ToolTipAt(panel.Page(0), {300, 250}), "panel tag");
        EXPECT_EQ(ToolTipOnMove(control, {5, 5}), "") << control->metaObject()->className();
    }
    // A tag of its own replaces the panel's.
    ASSERT_EQ(ToolTipAt(panel.Page(0), {300, 250}), "panel tag");
    EXPECT_EQ(ToolTipOnMove(logo, {5, 5}), "logo tag");
    // The tool tip is global, so it is hidden to keep it from showing up in later tests.
    QToolTip::hideText();
}

// Collects every text it is asked to show, in order.
class RecordingMessages : public MessageService {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// MsgBox goes to whichever service is set; resetting it to null brings back a service other than
// the recording one.
TEST(Services, MessagesGoToTheStandIn) {
    RecordingMessages messages;
    SetMessageService(&messages);
    MsgBox("Picture was saved");
    SetMessageService(nullptr);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture was saved"});
    EXPECT_NE(&Messages(), &messages);
}

// The format follows the file extension, with no extension giving PNG. Only the read-back size is
// compared, since JPEG changes pixels.
TEST(Services, WritePictureWritesTheChosenFormatOrReportsFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(80, 70, QImage::Format_ARGB32);
    picture.fill(qRgb(10, 200, 30));
    for (const char* name : {"diagram.png", "diagram.bmp", "diagram.jpg", "diagram"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WritePicture(picture, path.toStdString())) << name;
        QImageReader reader(path);
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), QSize(80, 70)) << name;
    }
    EXPECT_EQ(QImageReader(dir.filePath("diagram")).format(), QByteArray("png"));
    // A missing folder and an unknown extension both report failure, and the second leaves no file
    // behind.
    EXPECT_FALSE(WritePicture(picture, dir.filePath("no/such/folder/x.png").toStdString()));
    EXPECT_FALSE(WritePicture(picture, dir.filePath("x.unknownformat").toStdString()));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.unknownformat")));
}

}  // namespace
}  // namespace ostrevan
