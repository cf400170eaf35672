// What a user sees and touches beyond the numbers: help tags, the Overview's
// last line, sliders under the keyboard and the pointer.
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

#include "app/control_catalogue.h"
#include "guidance/pages_overview.h"
#include "support/ink_rows.h"
#include "support/recording_graphics.h"
#include "support/tool_tip.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::ToolTipAt;
using testing::WindowTest;

TEST_F(WindowTest, HelpTagShowsOnlyOverTheTabPanelAndTheLogos) {
    // A visible control on the tab panel shows this tag only when its spec sets logoBackdrop;
    // every other control shows an empty tooltip.
    const std::string tag = "Click for Riz Uzure of Tab";
    TabPanel* panel = w().NavigationTabPanel();
    for (int page = 0; page < panel->PageCount(); ++page) {
        panel->SetValue(page);
        // Handles pending events so the newly chosen page is shown before tooltips and geometry
        // are read.
        QCoreApplication::processEvents();
        int checked = 0;
        for (const ControlSpec& design : ControlCatalogue()) {
            if (design.page() != page || design.parent != "NavigationTabPanel" || !design.visible) continue;
            SCOPED_TRACE(design.name);
            QWidget* control = w().Control(design.name);
            // For scroll areas the tooltip is asked of the viewport, the widget lying over the
            // content.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
            EXPECT_EQ(ToolTipAt(control, control->rect().center()), design.logoBackdrop ? tag : "");
            ++checked;
        }
        // Each page must check at least one control, so a filter that matches nothing fails
        // instead of passing silently.
        EXPECT_GT(checked, 0) << page;
        // The bare page beside the controls, and the tab strip.
        QWidget* surface = panel->Page(page);
        QPoint bare(-1, -1);
        // Scans in 7-pixel steps from just above the bottom up to row 40, taking the first point
        // with no child widget; (-1,-1) means none was found.
        for (int y = surface->height() - 2; y > 40 && bare.x() < 0; y -= 7)
            for (int x = 2; x < surface->width() && bare.x() < 0; x += 7)
                if (!surface->childAt(x, y)) bare = {x, y};
        ASSERT_GE(bare.x(), 0) << page;
        EXPECT_EQ(ToolTipAt(surface, bare), tag) << page;
    }
    EXPECT_EQ(ToolTipAt(panel->Bar(), {10, 10}), tag);
}

TEST_F(WindowTest, OverviewShowsItsLastLineWholeAtTheSmallestWindowOnEitherBackground) {
    ResizeContent(w().MinWidth(), w().MinHeight());
    Canvas* canvas = w().IntroductionCanvas();
    QWidget* label = w().OverviewLabel();
    // The test only means something when the Overview label overlaps the canvas.
    ASSERT_TRUE(canvas->geometry().intersects(label->geometry()));

    // The last description line lies whole on the canvas ...
    testing::RecordingGraphics g(canvas->width(), canvas->height());
    // Draws the Overview page into a recorder of the canvas's size and keeps the baseline,
    // nums[1], of the string holding "Wind pushing air"; the -1 start fails the ASSERT if that
    // string is never drawn.
    pages::DrawOverviewPage(g, w().style, 0);
    double lastBaseline = -1;
    for (const auto& op : g.ops)
        if (op.op == "DrawString" && op.text.find("Wind pushing air") != std::string::npos) lastBaseline = op.nums[1];
    ASSERT_GT(lastBaseline, 0);
    // The baseline plus the descent of 20-point Helvetica must fit within the canvas height, so no
    // descender is cut off.
    EXPECT_LE(lastBaseline + QFontMetrics(ControlFont("Helvetica", 20)).descent(), canvas->height());

    // ... and nothing covers it: the page shows exactly the canvas under the
    // empty label, on the normal and on the white background.
    for (bool white : {false, true}) {
        SCOPED_TRACE(white);
        w().style.WhiteBackground = white;
        // Both grabs are converted to RGB32 so their pixel values compare directly.
        const QImage page = w().NavigationTabPanel()->Page(0)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage alone = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect over = canvas->geometry().intersected(label->geometry());
        int differing = 0;
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x)
                if (page.pixel(x, y) != alone.pixel(x - canvas->x(), y - canvas->y())) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// The arguments of a slider's style for its widget as it stands.
QStyleOptionSlider SliderOption(const ScrollBar* slider, int position) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->Minimum();
    option.maximum = slider->Maximum();
    // Setting both the position and the value places the style's thumb at that value.
    option.sliderPosition = position;
    option.sliderValue = position;
    return option;
}

TEST_F(WindowTest, EverySlidersThumbTravelsAtLeastHalfItsWidth) {
    int sliders = 0;
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.kind != ControlKind::ScrollBar) continue;
        ++sliders;
        const auto* slider = w().ControlAs<ScrollBar>(design.name);
        const auto thumbAt = [&](int position) {
            const QStyleOptionSlider option = SliderOption(slider, position);
            return slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider);
        };
        const QRect low = thumbAt(slider->Minimum()), high = thumbAt(slider->Maximum());
        // The thumb must travel at least half the slider's width between the two ends; a slider
        // 200 pixels wide needs 100 pixels of travel.
        EXPECT_GE(2 * (high.left() - low.left()), slider->width()) << design.name;
        EXPECT_GE(low.left(), 0) << design.name;
        EXPECT_LE(high.right(), slider->width() - 1) << design.name;
    }
    // The catalogue holds 12 sliders.
    EXPECT_EQ(sliders, 12);
}

TEST_F(WindowTest, KeysStepASliderAsItsStepButtonsDo) {
    int buttons = 0;
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.role != CanvasRole::DecreaseButton && design.role != CanvasRole::IncreaseButton) continue;
        ++buttons;
        SCOPED_TRACE(design.name);
        // Shows the button's page before clicking on it.
        w().NavigationTabPanel()->SetValue(design.page());
        auto* slider = w().ControlAs<ScrollBar>(design.pairedSlider);
        const ControlSpec* sliderDesign = nullptr;
        for (const ControlSpec& d : ControlCatalogue())
            if (d.name == design.pairedSlider) sliderDesign = &d;
        ASSERT_NE(sliderDesign, nullptr);
        auto* readOut = w().ControlAs<Label>(sliderDesign->valueLabel);
        const int middle = (slider->Minimum() + slider->Maximum()) / 2;

        slider->SetValue(middle);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w().Control(design.name), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w().Control(design.name), &release);
        // Records the value and the read-out after one button click, so the key press can be
        // compared with it.
        const int byButton = slider->Value();
        const std::string readByButton = readOut->Text();

        slider->SetValue(middle);
        const bool up = design.role == CanvasRole::IncreaseButton;
        // The Right arrow must match the increase button and the Left arrow the decrease button.
        QTest::keyClick(slider, up ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(slider->Value(), byButton);
        EXPECT_EQ(readOut->Text(), readByButton);
        // Rules out a pass where neither the click nor the key moved the slider.
        EXPECT_NE(slider->Value(), middle);
    }
    EXPECT_EQ(buttons, 22);
}

// The rows in which a control's caption leaves ink: its picture with the caption
// against its picture without one.
std::pair<int, int> CaptionInkRows(QWidget* control, const std::function<void(const QString&)>& setCaption,
                                   const QString& caption) {
    // Grabs the control with its caption, clears it, grabs again, then puts the caption back, so
    // the control is left as it was found.
    const QImage with = control->grab().toImage();
    setCaption(QString());
    const QImage without = control->grab().toImage();
    setCaption(caption);
    return testing::InkRows(with, without);
}

TEST_F(WindowTest, EveryCaptionShowsWholeGlyphsInsideItsControl) {
    int checked = 0;
    for (const ControlSpec& design : ControlCatalogue()) {
        QWidget* control = w().Control(design.name);
        QString caption;
        // Other widget kinds leave set empty, but their caption is empty too, so they are skipped
        // before set is called.
        std::function<void(const QString&)> set;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            caption = label->text();
            set = [label](const QString& t) { label->setText(t); };
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            caption = box->text();
            set = [box](const QString& t) { box->setText(t); };
        } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
            caption = popup->currentText();
            // For a popup menu the caption is the current item's text.
            set = [popup](const QString& t) { popup->setItemText(popup->currentIndex(), t); };
        }
        if (caption.isEmpty()) continue;
        SCOPED_TRACE(design.name);
        ++checked;
        const auto [top, bottom] = CaptionInkRows(control, set, caption);
        // A negative top means no row differed between the two grabs.
        ASSERT_GE(top, 0);
        // Clear of the control's top and bottom rows: ink that reaches an edge may
        // have lost what lay beyond it.
        EXPECT_GE(top, 1) << caption.toStdString();
        EXPECT_LE(bottom, control->height() - 2) << caption.toStdString();
        // Nothing cut: the ink is as tall as the glyphs that the caption holds.
        const QRect ink = QFontMetrics(control->font()).tightBoundingRect(caption);
        // The ink must be at least one row less than the tight glyph bounds; glyphs 14 pixels tall
        // need 13 inked rows.
        EXPECT_GE(bottom - top + 1, ink.height() - 1) << caption.toStdString();
    }
    // Requires more than 50 captions checked, so the type filter cannot quietly skip them all.
    EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace ostrevan
