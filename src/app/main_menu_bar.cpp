/*
 * Builds the program's single menu bar, made lazily by Instance, with a File menu and an Edit menu
 * whose menus and items carry object names so other code can look them up through Item. The
 * constructor builds File and then Edit, and each builder names its menu before calling Append,
 * because Append finds the menu by that name. The Edit items act on the QTextEdit that has the
 * focus and do nothing when focus is elsewhere. The destructor clears the shared pointer, so the
 * next Instance call builds a fresh bar.
 */
#include "app/main_menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace ostrevan {

namespace {

// Set only by Instance and cleared only by the destructor of the bar it points to; nothing here
// deletes it.
MainMenuBar* instance = nullptr;

// The Edit commands work on whichever text area has the focus.
QTextEdit* FocusedText() { return qobject_cast<QTextEdit*>(QApplication::focusWidget()); }

}  // namespace

MainMenuBar& MainMenuBar::Instance() {
    // Made with no parent; the window that installs it with setMenuBar takes ownership under Qt's
    // rules.
    if (!instance) instance = new MainMenuBar();
    return *instance;
}

MainMenuBar::MainMenuBar() {
    setObjectName(QStringLiteral("MainMenuBar"));
    // File is built before Edit, so it comes first in the bar.
    Untitled0();
    Untitled1();
}

MainMenuBar::~MainMenuBar() {
    // A different bar being destroyed leaves the pointer alone.
    if (instance == this) instance = nullptr;
}

QAction* MainMenuBar::Item(const std::string& name) const {
    const QString n = QString::fromStdString(name);
    // A name that belongs to a menu yields that menu's own action, so "FileMenu" gives the entry
    // in the bar rather than another object with the same name.
    if (auto* menu = findChild<QMenu*>(n)) return menu->menuAction();
    return findChild<QAction*>(n);
}

// Precondition: a menu with object name menuName must already exist, so Untitled0 and Untitled1
// name their menu before their first Append.
QAction* MainMenuBar::Append(const char* menuName, const char* name, const QString& text, const char* shortcut) {
    // The menu is looked up again by its name for every item.
    auto* menu = findChild<QMenu*>(QString::fromLatin1(menuName));
    // "-" makes a separator and nothing else: the text would show beside the line.
    const bool separator = text == QStringLiteral("-");
    // Parenting the action to the menu makes Qt delete it together with the menu.
    auto* action = new QAction(separator ? QString() : text, menu);
    action->setObjectName(QString::fromLatin1(name));
    action->setSeparator(separator);
    // A null shortcut leaves the item without one; the text is parsed as a key sequence such as
    // "Ctrl+S".
    if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    menu->addAction(action);
    return action;
}

void MainMenuBar::Untitled0() {
    QMenu* file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // The menu and its action share the name, so Item finds the bar entry and findChild finds the
    // menu.
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    Append("FileMenu", "FileToogleBackgroundColor", QStringLiteral("Toogle White Background"), "Ctrl+T");
    Append("FileMenu", "FileSaveDiagram", QStringLiteral("Save Diagram"), "Ctrl+S");
    QAction* quit = Append("FileMenu", "FileQuit", QStringLiteral("E&xit"), nullptr);
    // QuitRole lets Qt place the item where the platform expects a quit command.
    quit->setMenuRole(QAction::QuitRole);
    // exit(0), not quit(): quitting must not wait for every window to agree to close.
    connect(quit, &QAction::triggered, [] { QCoreApplication::exit(0); });
}

void MainMenuBar::Untitled1() {
    QMenu* edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    // Append returns the new action, so the handler is connected directly to it.
    connect(Append("EditMenu", "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->undo();
    });
    // The separator gets a name too, so Item can reach it.
    Append("EditMenu", "EditSeparator1", QStringLiteral("-"), nullptr);
    connect(Append("EditMenu", "EditCut", QStringLiteral("Cu&t"), "Ctrl+X"), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->cut();
    });
    connect(Append("EditMenu", "EditCopy", QStringLiteral("&Copy"), "Ctrl+C"), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->copy();
    });
    connect(Append("EditMenu", "EditPaste", QStringLiteral("&Paste"), "Ctrl+V"), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->paste();
    });
    // Delete has no shortcut and removes only the selected text; with no selection nothing
    // changes.
    connect(Append("EditMenu", "EditClear", QStringLiteral("&Delete"), nullptr), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->textCursor().removeSelectedText();
    });
    Append("EditMenu", "EditSeparator2", QStringLiteral("-"), nullptr);
    connect(Append("EditMenu", "EditSelmectAll", QStringLiteral("Select &All"), "Ctrl+A"), &QAction::triggered, [] {
        if (auto* t = FocusedText()) t->selectAll();
    });
}

}  // namespace ostrevan
