#include "platform/controls.h"

#include <QTest>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/tab_panel.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace ostrevan {
namespace {

// A slider set up as at creation: design values first, then the handler.
struct CountedSlider {
    ScrollBar slider;
    int runs = 0;
    CountedSlider(int minimum, int maximum, int value) {
        slider.SetRange(minimum, maximum);
        slider.SetValue(value);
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

TEST(Label, KeepsTextWithDegreeSignAsPlainText) {
    Label label;
    label.SetText("15.0ºC <b>");
    EXPECT_EQ(label.Text(), "15.0ºC <b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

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
    EXPECT_EQ(canvas.RefreshCount(), 0);
    canvas.Refresh();
    EXPECT_EQ(canvas.RefreshCount(), 1);
}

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
    panel.SetValue(1);
    EXPECT_EQ(changes, 1);

    panel.resize(400, 250);
    EXPECT_EQ(size, std::make_pair(400, 250));
    EXPECT_EQ(panel.Page(1)->geometry(), QRect(0, 0, 400, 250));
    EXPECT_EQ(panel.Page(3), nullptr);
}

class RecordingMessages : public MessageService {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

TEST(Services, MessagesGoToTheStandIn) {
    RecordingMessages messages;
    SetMessageService(&messages);
    MsgBox("Picture was saved");
    SetMessageService(nullptr);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture was saved"});
    EXPECT_NE(&Messages(), &messages);
}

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
    EXPECT_FALSE(WritePicture(picture, dir.filePath("no/such/folder/x.png").toStdString()));
    EXPECT_FALSE(WritePicture(picture, dir.filePath("x.unknownformat").toStdString()));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.unknownformat")));
}

}  // namespace
}  // namespace ostrevan
