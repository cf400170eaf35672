/*
 * Starts the program: names it, creates the shared menu bar, shows the main window over the Riz
 * Uzure window, runs the event loop, then releases both windows.
 */
#include "app/tamrelo.h"

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/tamrel.h"

namespace ostrevan {

Tamrelo::Tamrelo(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Quillmoss Ostrevan"));
    setApplicationVersion(QString::fromLatin1(kVersion));
    // The main window's close ends the program, whatever other window shows.
    setQuitOnLastWindowClosed(false);
    MainMenuBar::Instance();
}

void Tamrelo::Event_Open() {
    Tamrel::Instance().show();
    BigIdeasWindow::Instance().hide();
}

int Tamrelo::Run() {
    Tamrel::Instance();
    Event_Open();
    const int code = exec();
    // Released only after exec() returns, once the loop no longer delivers events to them.
    Tamrel::ReleaseInstance();
    BigIdeasWindow::ReleaseInstance();
    return code;
}

}  // namespace ostrevan
