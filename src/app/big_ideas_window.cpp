/*
 * A single top-level window holding a text area and a Close button. Instance makes it on first
 * use, and the constructor records itself in a file-level pointer. Current reads that pointer
 * without making a window, and the destructor clears it only while it still points at this window.
 * Construction sets the size and colours, creates the controls and shows the window. The button
 * and the close box only hide it, so Instance keeps returning the same object until
 * ReleaseInstance.
 */
#include "app/big_ideas_window.h"

#include <QCloseEvent>
#include <QPalette>

#include "platform/controls.h"

namespace ostrevan {

namespace {

BigIdeasWindow* instance = nullptr;

constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 756;

}  // namespace

BigIdeasWindow& BigIdeasWindow::Instance() {
    if (!instance) instance = new BigIdeasWindow();
    return *instance;
}

BigIdeasWindow* BigIdeasWindow::Current() { return instance; }

// The destructor nulls the pointer, so a later Instance call builds a new window.
void BigIdeasWindow::ReleaseInstance() { delete instance; }

BigIdeasWindow::BigIdeasWindow() {
    instance = this;
    Layout();
    CreateControls();
    show();  // visible by design when made
}

BigIdeasWindow::~BigIdeasWindow() {
    if (instance == this) instance = nullptr;
}

void BigIdeasWindow::Layout() {
    setObjectName(QStringLiteral("BigIdeasWindow"));
    setWindowTitle(QStringLiteral("Riz Uzure"));
    setMinimumSize(1000, 700);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(RGB(240, 240, 206)));
    setPalette(p);
    setAutoFillBackground(true);
}

void BigIdeasWindow::CreateControls() { _CreateControls0(); }

void BigIdeasWindow::_CreateControls0() {
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("BigIdeasClosePushButton"));
    closeButton_->setFont(ControlFont("Helvetica", 16));
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, [this] { BigIdeasClosePushButton_Action(); });

    textArea_ = new TextArea(this);
    textArea_->setObjectName(QStringLiteral("BigIdeasTextArea"));
    textArea_->SetDesignFont("Helvetica", 18);
    textArea_->SetColors(RGB(0, 0, 0), RGB(240, 240, 160));
    setTabOrder(closeButton_, textArea_);
    PlaceControls();
}

void BigIdeasWindow::PlaceControls() {
    // The text area keeps its 20-pixel margins and 48 below; the button keeps
    // its distance to the right and bottom edges.
    textArea_->setGeometry(20, 20, width() - 40, height() - 68);
    // At the design 1000 x 756 this puts the button at x 900, y 720, below the text area's bottom
    // edge at 708.
    closeButton_->setGeometry(width() - 100, height() - 36, 80, 20);
}

void BigIdeasWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Placement waits for the text area, which CreateControls makes only after Layout has already
    // resized the window.
    if (textArea_) PlaceControls();
}

void BigIdeasWindow::ShowInFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void BigIdeasWindow::BigIdeasClosePushButton_Action() { Instance().hide(); }

void BigIdeasWindow::Event_Close() { Instance().hide(); }

void BigIdeasWindow::closeEvent(QCloseEvent* event) {
    // The close box hides the window; it is kept for the next logo click.
    Event_Close();
    event->accept();
}

}  // namespace ostrevan
