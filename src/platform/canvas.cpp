/*
 * Runs a Qt widget that paints the backdrop image first and then hands a QtGraphics to the paint
 * routine. Left-button presses go to the mouse-down handler, and drags reach the drag handler only
 * while that handler's true answer keeps the press.
 */
#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt_graphics.h"

namespace ostrevan {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    // Transparent: the page shows through wherever the paint routine draws nothing.
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::Refresh() {
    ++refreshCount_;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(QPointF(0, 0), backdrop_);
    if (paint_) {
        QtGraphics g(painter, width(), height());
        paint_(g);
    }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // Cleared first, so a refused or non-left press also ends any earlier kept press; positions
    // are floored to the pixel that holds them.
    pressKept_ = false;
    if (event->button() != Qt::LeftButton || !mouseDown_) {
        event->ignore();
        return;
    }
    const QPointF p = event->position();
    pressKept_ = mouseDown_(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (!pressKept_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    if (mouseDrag_) {
        const QPointF p = event->position();
        mouseDrag_(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressKept_ = false;
    // Ignored, so the release still reaches the parent widget.
    event->ignore();
}

}  // namespace ostrevan
