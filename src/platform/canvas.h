// A canvas control: its paint routine draws on a Graphics the size of the
// canvas; a mouse-down handler that returns true keeps the press, so that the
// drags that follow reach the mouse-drag handler until the button is released.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/graphics.h"

namespace ostrevan {

class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);

    void OnPaint(std::function<void(Graphics&)> paint) { paint_ = std::move(paint); }
    void OnMouseDown(std::function<bool(int x, int y)> handler) { mouseDown_ = std::move(handler); }
    void OnMouseDrag(std::function<void(int x, int y)> handler) { mouseDrag_ = std::move(handler); }

    // Shown behind whatever the paint routine draws, at the canvas's top-left.
    void SetBackdrop(const QImage& picture);
    const QImage& Backdrop() const { return backdrop_; }

    // Asks for a repaint with the background erased; the paint routine runs at
    // the next paint.
    void Refresh();
    // How many repaints were asked for since creation.
    int RefreshCount() const { return refreshCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void(Graphics&)> paint_;
    std::function<bool(int, int)> mouseDown_;
    std::function<void(int, int)> mouseDrag_;
    QImage backdrop_;
    bool pressKept_ = false;
    int refreshCount_ = 0;
};

}  // namespace ostrevan
