// The second window, "Riz Uzure": one styled text area and a "Close" button.
// One instance for the life of the program; "Close" and the close box hide it.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "platform/text_area.h"

namespace ostrevan {

class BigIdeasWindow : public QWidget {
public:
    // The one window, made (and shown, as its design says) on the first call.
    static BigIdeasWindow& Instance();
    // The existing window or nullptr.
    static BigIdeasWindow* Current();
    // Destroys the window; the next Instance() makes a new one.
    static void ReleaseInstance();

    ~BigIdeasWindow() override;

    TextArea* BigIdeasTextArea() const { return textArea_; }
    QPushButton* BigIdeasClosePushButton() const { return closeButton_; }

    // Shows the window above the others and gives it the focus, also when it
    // is already shown behind the main window or minimized.
    void ShowInFront();

    int Height() const { return height(); }
    void SetHeight(int h) { resize(width(), h); }

    void BigIdeasClosePushButton_Action();
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BigIdeasWindow();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void PlaceControls();

    TextArea* textArea_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace ostrevan
