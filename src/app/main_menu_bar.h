// The one menu bar: File and Edit menus. The File commands "Toogle White
// Background" and "Save Diagram" are bound by the main window by item name;
// "E&xit" quits; the Edit items act on the focused text area.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <string>

namespace ostrevan {

class MainMenuBar : public QMenuBar {
public:
    // The one menu bar, made on the first call. The window that installs it owns it;
    // once it is destroyed the next call makes a new one.
    static MainMenuBar& Instance();

    ~MainMenuBar() override;

    // A menu or item by its name ("FileMenu", "FileToogleBackgroundColor", ...), or nullptr.
    QAction* Item(const std::string& name) const;

    void Untitled0();  // builds the File menu
    void Untitled1();  // builds the Edit menu

private:
    MainMenuBar();
    QAction* Append(const char* menuName, const char* name, const QString& text, const char* shortcut);
};

}  // namespace ostrevan
