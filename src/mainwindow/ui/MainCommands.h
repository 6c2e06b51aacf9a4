#pragma once
// The menu bar and the toolbar of the main window, built from the menu and
// toolbar tables. Menu items carry their command key as their tag, toolbar
// buttons as their key; choosing either raises Command with that key.
#include "mainwindow/MenuEntries.h"

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Fills the window's menu bar and adds the toolbar "Toolbar1".
    explicit MainCommands(QMainWindow* window);

    QToolBar* Toolbar() const { return m_toolbar; }
    // The menu item of a command key (the first, for "Recent"); null if none.
    QAction* MenuItem(const QString& key) const;
    // The menu item by its control-array name, "SavedGameFiles(12)".
    QAction* MenuItemNamed(const QString& name) const;
    // The toolbar button (or separator) of a key; null if none.
    QAction* Button(const QString& key) const;

    // Enables and checks items and buttons; the toolbar shows while the
    // "ShowToolbar" option is on.
    void ApplyFlags(const MenuEntries::CommandFlags& flags);
    // Shows or hides the buttons and separators named.
    void ApplyToolbarVisibility(const QHash<QString, bool>& visible);

signals:
    void Command(const QString& key);

private:
    void buildMenus(QMainWindow* window);
    void buildToolbar(QMainWindow* window);

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_menuItems;  // by control-array name
    QHash<QString, QAction*> m_menuByKey;  // first item of each key
    QHash<QString, QAction*> m_buttons;    // by key
};
