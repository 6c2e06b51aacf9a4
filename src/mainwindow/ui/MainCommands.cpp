/*
 * Turns the menu and toolbar tables into actions and keeps them in hashes, so that the rest of the
 * window can reach them by key or name. Choosing a command action emits Command with its key,
 * which MainWindow connects to RunCommand. State comes back the other way: ApplyFlags and
 * ApplyToolbarVisibility look the actions up by key and set them without raising a command.
 */
#include "mainwindow/ui/MainCommands.h"

#include "mainwindow/ToolbarButtons.h"
#include "platform/qt/ThemeIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
const QString kRecent = QStringLiteral("Recent");
}

MainCommands::MainCommands(QMainWindow* window) : QObject(window)
{
    buildMenus(window);
    buildToolbar(window);
}

void MainCommands::buildMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    for (const MenuEntries::TopMenu& top : MenuEntries::TopMenus()) {
        QMenu* menu = bar->addMenu(top.caption);
        menu->setObjectName(top.name);
        for (const MenuEntries::MenuItem& item : MenuEntries::ItemsOf(top.items)) {
            QAction* action = nullptr;
            if (item.isSeparator()) {
                action = menu->addSeparator();
            } else if (item.key == kRecent) {
                // Filled with the recent lists' entries at run time.
                QMenu* sub = menu->addMenu(item.caption);
                // The submenu's own action stands for the item in the maps, so it can be enabled
                // or hidden like the others. It is not connected to Command, since opening a
                // submenu is no command.
                action = sub->menuAction();
            } else {
                action = menu->addAction(item.caption);
                if (!item.shortcut.isEmpty())
                    action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
                // Copied into the lambda, which outlives this loop.
                const QString key = item.key;
                connect(action, &QAction::triggered, this, [this, key] { emit Command(key); });
            }
            action->setObjectName(item.name());
            action->setData(item.key);
            action->setEnabled(item.startsEnabled);
            action->setVisible(item.startsVisible);
            // Separators are kept by name as well, but have no place in the map by key. When
            // several items share a key the first one wins, so the later ones are reached by name
            // and ApplyFlags does not touch them.
            m_menuItems.insert(item.name(), action);
            if (!item.isSeparator() && !m_menuByKey.contains(item.key))
                m_menuByKey.insert(item.key, action);
        }
    }
    // ApplyFlags sets the check marks of these four, which show only on checkable actions. The
    // menu table must hold an item for each key.
    for (const char* key : {"AutoPlay", "ViewTool", "FitTable", "Pause"})
        m_menuByKey.value(QString::fromLatin1(key))->setCheckable(true);
}

void MainCommands::buildToolbar(QMainWindow* window)
{
    m_toolbar = new QToolBar(QStringLiteral("Toolbar"), window);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(22, 22));
    // The main window's context menu lists this action; hiding it leaves the toolbar's visibility
    // to ApplyFlags.
    m_toolbar->toggleViewAction()->setVisible(false);
    window->addToolBar(Qt::TopToolBarArea, m_toolbar);

    for (const ToolbarButtons::Button& button : ToolbarButtons::Buttons()) {
        QAction* action = nullptr;
        if (button.isSeparator()) {
            action = m_toolbar->addSeparator();
        } else {
            action = m_toolbar->addAction(ThemeIcons::Icon(button.key), button.tooltip);
            action->setToolTip(button.tooltip);
            action->setCheckable(button.checkButton);
            const QString key = button.key;
            connect(action, &QAction::triggered, this, [this, key] { emit Command(key); });
        }
        // FinishDialog finds the icons for its own toolbar by this name.
        action->setObjectName(QStringLiteral("Toolbar1.") + button.key);
        action->setData(button.key);
        // Separators are stored too, so they can be hidden by key. Keys must differ, as a repeated
        // one would replace the earlier entry.
        m_buttons.insert(button.key, action);
    }
    // Not in the customisation list; they stay hidden.
    m_buttons.value(QStringLiteral("Editor"))->setVisible(false);
    m_buttons.value(QStringLiteral("Wizard"))->setVisible(false);
    if (QAction* stop = m_buttons.value(QStringLiteral("Stop")))
        stop->setEnabled(false);
}

QAction* MainCommands::MenuItem(const QString& key) const
{
    return m_menuByKey.value(key);
}

QAction* MainCommands::MenuItemNamed(const QString& name) const
{
    return m_menuItems.value(name);
}

QAction* MainCommands::Button(const QString& key) const
{
    return m_buttons.value(key);
}

void MainCommands::ApplyFlags(const MenuEntries::CommandFlags& flags)
{
    // A key may have a menu item, a button, both or neither; actions whose key is not in the flags
    // keep their state.
    for (auto it = flags.enabled.cbegin(); it != flags.enabled.cend(); ++it) {
        if (QAction* item = m_menuByKey.value(it.key()))
            item->setEnabled(it.value());
        if (QAction* button = m_buttons.value(it.key()))
            button->setEnabled(it.value());
    }
    // setChecked emits toggled but not triggered, so applying the flags cannot set off a command.
    // It also corrects the mark that Qt flips by itself when a checkable action is clicked.
    const auto check = [](QAction* action, bool on) {
        if (action)
            action->setChecked(on);
    };
    check(m_menuByKey.value(QStringLiteral("AutoPlay")), flags.autoPlayChecked);
    // AutoPlay has separate flags for its menu item and its button, while Pause uses one for both.
    check(m_buttons.value(QStringLiteral("AutoPlay")), flags.autoPlayPressed);
    check(m_menuByKey.value(QStringLiteral("ViewTool")), flags.viewToolChecked);
    check(m_menuByKey.value(QStringLiteral("FitTable")), flags.fitTableChecked);
    check(m_menuByKey.value(QStringLiteral("Pause")), flags.pauseChecked);
    check(m_buttons.value(QStringLiteral("Pause")), flags.pauseChecked);
    // isVisibleTo the parent tells whether the toolbar itself is hidden, even while the window is
    // not yet shown; isVisible would be false then.
    if (m_toolbar->isVisibleTo(m_toolbar->parentWidget()) != flags.viewToolChecked)
        m_toolbar->setVisible(flags.viewToolChecked);
}

void MainCommands::ApplyToolbarVisibility(const QHash<QString, bool>& visible)
{
    // Buttons not named keep their visibility, and unknown keys are skipped.
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        if (QAction* button = m_buttons.value(it.key()))
            button->setVisible(it.value());
}
