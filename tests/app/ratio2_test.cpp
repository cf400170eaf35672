// The window on a screen of device pixel ratio 2, in a process of its own: the
// ratio is fixed when the application starts.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "window_fixture.h"

namespace ostrevan::testing {
namespace {

// The logo buttons show the logo drawn at twice the resolution, at the logical
// size of the design, not the 150 x 55 picture scaled up.
TEST_F(WindowTest, TheLogoIsDrawnAtTheScreensResolution) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const QImage sharp(QStringLiteral(":/Quillmosssmall@2x.png"));
    ASSERT_EQ(sharp.size(), QSize(300, 110));
    for (const char* name : {"QuilmCanvas0", "QuilmCanvasA", "QuilmCanvasB", "QuilmCanvasC", "QuilmCanvasD",
                             "QuilmCanvasE", "QuilmCanvasF"}) {
        SCOPED_TRACE(name);
        const QImage& logo = w().ControlAs<Canvas>(name)->Backdrop();
        EXPECT_EQ(logo.devicePixelRatio(), 2.0);
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(150, 55));
        EXPECT_EQ(logo.size(), QSize(300, 110));
    }
    // On the screen every pixel of the button is the sharp picture's own.
    Canvas* button = w().ControlAs<Canvas>("QuilmCanvas0");
    ASSERT_EQ(button->size(), QSize(150, 55));
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(300, 110));
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            if (qAlpha(sharp.pixel(x, y)) == 255 && shown.pixel(x, y) != sharp.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace ostrevan::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
