/*
 * Drives the start of the program inside one process, from splash to shutdown. The splash is first
 * tried alone, once for each way of ending it, and then as part of StartUp, where a click on it
 * carries control through the select dialog to the main window. Closing that window has to take
 * the help window, other open windows and the app objects with it. The topic lookup of the help
 * viewer is tested without any app. The app objects are shared state, created by the tests that
 * need them and released after each test.
 */
#include "core/App.h"
#include "app/Lifecycle.h"
#include "app/ui/StartUp.h"
#include "app/ui/SplashWindow.h"
#include "library/ui/SelectDialog.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/qt/QtServices.h"
#include "stats/PlayerSettings.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

class TestStartupWindows : public QObject {
    Q_OBJECT
private slots:
    // Also runs when no app exists: the close test ends with IsCreated false and the help test
    // creates none, so Release must accept both.
    void cleanup() { app::Release(); }

    void splashShowsVersionAndGoesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("key") << "key";
        QTest::newRow("timer") << "timer";
    }
    void splashShowsVersionAndGoesOnce()
    {
        QFETCH(QString, how);
        app::Create(Services());
        Lifecycle::SetupProduct();
        SplashWindow splash;
        QSignalSpy finished(&splash, &SplashWindow::Finished);
        splash.Start();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.size(), QSize(365, 245));
        QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version : 6.0"));
        auto* timer = splash.findChild<QTimer*>("tmrSplash");
        QVERIFY(timer && timer->isActive());
        // Read before the timer row below, because start(1) replaces the interval.
        QCOMPARE(timer->interval(), 2000);

        if (how == "click")
            QTest::mouseClick(&splash, Qt::LeftButton);
        else if (how == "key")
            QTest::keyClick(&splash, Qt::Key_Space);
        else
            timer->start(1);  // its end, without waiting two seconds
        // Polls with the event loop running, which the timer row needs for its timeout to be
        // delivered.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!splash.isVisible());

        QTest::keyClick(&splash, Qt::Key_Return);  // a second key after it went
        QCOMPARE(finished.count(), 1);
    }

    void splashLeadsToMainWindowAndCloseShutsDown()
    {
        // Declared before startUp, which refers to it, so it is destroyed after it.
        QtServices services;
        Lifecycle::CreateObjects(services.AsServices());
        Lifecycle::SetupProduct();
        StartUp startUp(services, QString());
        startUp.ShowSplash();
        QVERIFY(!startUp.Window());

        SplashWindow* splash = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SplashWindow*>(w); s && s->isVisible())
                splash = s;
        QVERIFY(splash);
        // With no game to continue, the first start offers the select dialog.
        bool offered = false;
        // Must be set up before the click: the modal dialog opens and closes inside mouseClick,
        // and offered is read straight after it.
        WhenModal<SelectDialog>([&offered](SelectDialog* select) {
            offered = select->isVisible();
            select->Cancel();
        });
        QTest::mouseClick(splash, Qt::LeftButton);
        QVERIFY(offered);

        // A QPointer turns null when the window is deleted, which the last check relies on.
        QPointer<MainWindow> main = startUp.Window();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QCOMPARE(main->windowTitle(), QStringLiteral("Quorrel 6.0"));
        QCOMPARE(main->centralWidget()->palette().color(QPalette::Window), QColor(0, 64, 0));
        QCOMPARE(PlayerSettings::CurPlayer.Get(), QStringLiteral("Player1"));  // the load step ran

        // The help window belongs to the main window and closes with it.
        app::help().ShowTopic(QString());
        QWidget* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && w->isVisible() && w->parentWidget() == main)
                help = w;
        QVERIFY(help);
        QVERIFY(help->windowTitle().startsWith(QStringLiteral("Quorrel 6.0")));

        QWidget stray;  // any other open window is closed too
        stray.show();

        // The app is already gone when close() returns, so IsCreated is read at once; the deletion
        // of the window needs the event loop and is polled for.
        QVERIFY(main->close());
        QVERIFY(!app::IsCreated());
        QVERIFY(!stray.isVisible());
        QTRY_VERIFY(!main);  // deleted once closed
    }

    void helpFindsBuiltInPages()
    {
        QVERIFY(QtHelpViewer::TopicUrl(QString()).isValid());
        QCOMPARE(QtHelpViewer::TopicUrl(QString()).fileName(), QStringLiteral("index.html"));
        // An unknown topic leads to the same page as no topic.
        QCOMPARE(QtHelpViewer::TopicUrl(QStringLiteral("no-such-topic")), QtHelpViewer::TopicUrl(QString()));
    }
};

QUORREL_GUI_TEST_MAIN(TestStartupWindows)
#include "tst_startupwindows.moc"
