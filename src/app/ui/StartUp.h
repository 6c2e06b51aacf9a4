#pragma once
// The windowed part of the start-up: the splash, then the main window with
// its load. Lives as long as the program runs.
#include "app/ui/SplashWindow.h"
#include "mainwindow/ui/MainWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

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

private:
    void showMainWindow();

    QtServices& m_services;
    QString m_commandLine;
    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_main;
};
