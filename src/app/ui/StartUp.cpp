/*
 * Runs the windowed start in sequence: the splash signals when it has gone, the main window is
 * then built and loaded, and files handed over in the meantime are opened last. Whether the main
 * window exists decides if a handed file is queued or opened at once.
 */
#include "app/ui/StartUp.h"

#include "app/ui/SplashWindow.h"
#include "library/ui/RulesWindow.h"
#include "mainwindow/ui/FinishDialog.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/qt/QtServices.h"
#include "game/SavedGameFiles.h"

#include <exception>
#include <utility>

StartUp::StartUp(QtServices& services, const QString& commandLine)
    : m_services(services), m_commandLine(commandLine)
{
}

StartUp::~StartUp()
{
    // Both members are QPointers, so a window that Qt has deleted already, such as a main window
    // that was closed, reads as null and is not deleted twice.
    delete m_splash;
    delete m_main;
}

void StartUp::ShowSplash()
{
    // QUORREL_NO_SPLASH=1 goes straight to the main window (for timing it).
    if (qEnvironmentVariableIntValue("QUORREL_NO_SPLASH") == 1) {
        showMainWindow();
        return;
    }
    m_splash = new SplashWindow;
    connect(m_splash, &SplashWindow::Finished, this, &StartUp::showMainWindow);
    m_splash->Start();
}

void StartUp::showMainWindow()
{
    if (m_main)
        return;
    m_main = new MainWindow;
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_services.SetOwner(m_main);
    InstallFinishDialog(m_main);
    InstallRulesWindow(m_main);
    m_main->Load(m_commandLine);
    // This can run inside the splash's own Finished signal, so the splash is deleted later from
    // the event loop; a plain delete would destroy the sender while it is still emitting.
    if (m_splash)
        m_splash->deleteLater();
    const QStringList handed = std::exchange(m_handedFiles, {});
    for (const QString& file : handed) OpenHandedFile(file);
}

void StartUp::OpenHandedFile(const QString& file)
{
    if (!m_main) {
        if (!file.isEmpty()) m_handedFiles << file;
        return;
    }
    if (m_main->isMinimized()) m_main->showNormal();
    m_main->raise();
    m_main->activateWindow();
    if (file.isEmpty()) return;
    try {
        SavedGameFiles::OpenChosenGame(file);
    } catch (const std::exception& e) {
        qWarning("Game file \"%s\" not opened: %s", qPrintable(file), e.what());
    }
}
