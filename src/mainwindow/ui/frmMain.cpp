/*
 * Sets up the main window around a plain green central widget, starts the game from Load and shuts
 * the program down when the window closes. Load shows the window before it runs the load step, and
 * only then hands the start-game step two callbacks, for playing a file and for choosing a game.
 */
#include "mainwindow/ui/frmMain.h"

#include "core/App.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/m_Main.h"
#include "library/ui/frmSelect.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("table"));
    // A plain child widget does not paint its palette's Window colour unless this is on.
    table->setAutoFillBackground(true);
    QPalette felt = table->palette();
    felt.setColor(QPalette::Window, kTableColor);
    table->setPalette(felt);
    setCentralWidget(table);

    resize(kRestoredWidth, kRestoredHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmMain::Load(const QString& commandLine)
{
    setWindowTitle(app::Data().ProdName());
    showMaximized();
    m_Main::LoadStep();

    m_Main::StartGameHooks hooks;
    hooks.playFile = [](const QString& fileName, bool addToRecent) {
        app::GamePlay().PlayFile(fileName, addToRecent);
    };
    hooks.showSelectDialog = [this] { ShowSelectDialog(this); };
    m_Main::StartGameStep(commandLine, hooks);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The shut-down cannot be refused, and runs once.
    event->accept();
    if (m_shutDown)
        return;
    // Set before the step runs, so a second close event arriving meanwhile returns early.
    m_shutDown = true;
    m_Main::ShutDownStep([this] { closeOtherWindows(); });
}

void frmMain::closeOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}
