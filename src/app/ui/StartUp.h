#pragma once
// The windowed part of the start-up: the splash, then the main window with
// its load. Lives as long as the program runs.
#include "app/ui/SplashWindow.h"
#include "mainwindow/ui/MainWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QtServices;

class StartUp : public QObject {
    Q_OBJECT
public:
    StartUp(QtServices& services, const QString& commandLine);
    ~StartUp() override;

    // Shows the splash, not modal. When it goes, the main window is shown
    // and loaded, and the splash is unloaded.
    void ShowSplash();

    MainWindow* Window() const { return m_main; }

    // A later start handed this file over (empty: none): the window comes
    // to the front and opens it as if chosen in File > Open.
    void OpenHandedFile(const QString& file);

private:
    void showMainWindow();

    QtServices& m_services;
    QString m_commandLine;
    QStringList m_handedFiles;  // handed over before the window was loaded
    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_main;
};
