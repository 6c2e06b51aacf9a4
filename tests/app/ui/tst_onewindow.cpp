// One window per user, as a player starts it: the real program started
// twice on one home hands the second start's file to the first window,
// which opens it, and the second ends at once; a window killed leaves a
// socket the next start takes over; quorrel-cli works beside the window.
#include "app/ui/SingleWindow.h"
#include "core/App.h"
#include "core/Definitions.h"
#include "storage/GameFile.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QLocalServer>
#include <QProcess>

namespace {

QString home() { return qEnvironmentVariable("HOME"); }

QString program(const QString& name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name; }

// A game file of the deal with no moves.
QString gameFile(const QString& game, const QString& number)
{
    GameFileHeader h;
    h.GameName = game;
    h.GameNo = number;
    app::definitions().StandardGame(game);
    h.SetDefinition(app::definitions().Definition());
    const QString path = home() + QLatin1Char('/') + game + QLatin1Char('-') + number + QStringLiteral(".qv0");
    return WriteFileBytes(path, GameFileText(h, {})) ? path : QString();
}

// The deal the window keeps against a crash ("" while it keeps none).
QString keptDeal()
{
    QDirIterator it(home(), {QStringLiteral("Unfin.qv0")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (!it.hasNext()) return QString();
    GameFileHeader h;
    if (ReadGameFileHeader(it.next(), h) != HeaderProblem::None) return QString();
    return h.GameName + QStringLiteral(" - ") + h.GameNo.toString();
}

bool waitForKept(const QString& deal) { return QTest::qWaitFor([&deal] { return keptDeal() == deal; }, 60000); }

void startWindow(QProcess& window, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORREL_NO_SPLASH"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(env);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(program(QStringLiteral("quorrel")), arguments);
}

// A later start: it must end by itself, at once and without error.
void startAgain(const QStringList& arguments)
{
    QProcess later;
    startWindow(later, arguments);
    QVERIFY2(later.waitForFinished(30000), "the second start did not end");
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
}

void killWindow(QProcess& window)
{
    window.kill();
    window.waitForFinished(10000);
}

}  // namespace

class TestOneWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = TableFixture::FreshSession(); }
    void cleanup()
    {
        m_table.reset();
        // The windows were killed: their socket would stay behind.
        QLocalServer::removeServer(SingleWindow::ServerName());
    }

    void aSecondStartHandsItsFileToTheFirstWindow()
    {
        const QString first = gameFile(QStringLiteral("Klondike"), QStringLiteral("4711"));
        const QString second = gameFile(QStringLiteral("Lawn"), QStringLiteral("99"));
        QProcess window;
        startWindow(window, {first});
        QVERIFY(waitForKept(QStringLiteral("Klondike - 4711")));

        startAgain({second});
        QVERIFY2(waitForKept(QStringLiteral("Lawn - 99")), qPrintable(keptDeal()));
        QCOMPARE(window.state(), QProcess::Running);

        // A start without a file only brings the window forward.
        startAgain({});
        QCOMPARE(window.state(), QProcess::Running);
        QCOMPARE(keptDeal(), QStringLiteral("Lawn - 99"));

        // The command-line tool is no window and runs beside it.
        QProcess cli;
        cli.start(program(QStringLiteral("quorrel-cli")), {QStringLiteral("deal"), QStringLiteral("Klondike"), QStringLiteral("1")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(window.state(), QProcess::Running);
        killWindow(window);
    }

    void aKilledWindowsSocketIsTakenOverByTheNextStart()
    {
        const QString first = gameFile(QStringLiteral("Klondike"), QStringLiteral("4711"));
        const QString second = gameFile(QStringLiteral("Excel"), QStringLiteral("5"));
        QProcess crashed;
        startWindow(crashed, {first});
        QVERIFY(waitForKept(QStringLiteral("Klondike - 4711")));
        killWindow(crashed);

        // The next start is the window (its game comes back), not a hand-over
        // to the dead one.
        QProcess window;
        startWindow(window, {});
        QVERIFY(QTest::qWaitFor([&window] { return window.state() == QProcess::Running; }, 30000));
        QTest::qWait(2000);
        QCOMPARE(window.state(), QProcess::Running);
        startAgain({second});
        QVERIFY2(waitForKept(QStringLiteral("Excel - 5")), qPrintable(keptDeal()));
        killWindow(window);
    }
};

QUORREL_TEST_MAIN(TestOneWindow)
#include "tst_onewindow.moc"
