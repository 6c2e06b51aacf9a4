// The game in play survives a crash: a program killed after some moves
// comes back on the next start with all of them (or ends the game as a
// normal exit would have, when unfinished games are not kept), and a
// pending game's file stays on disk while it is played.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "settings/GeneralSettings.h"
#include "app/Lifecycle.h"
#include "engine/TablePrinter.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "journal/Journal.h"
#include "platform/IFileSystem.h"
#include "platform/IniSettingsBackend.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "stats/PlayerSettings.h"
#include "stats/PlayerScoreFile.h"
#include "support/FakePrompts.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

TableModel& play() { return app::table(); }

// One run of the program: the long-lived objects on the settings file.
struct Run {
    IniSettingsBackend settings;
    FakePrompts prompts;
    Run()
    {
        Services services;
        services.settings = &settings;
        services.prompts = &prompts;
        Lifecycle::CreateObjects(services);
        SetupCatalogue();
        if (PlayerSettings::PlayerCount() == 0) PlayerSettings::SetPlayerName(1, QStringLiteral("Player1"), true);
    }
    ~Run() { app::Release(); }
};

QStringList tableLines() { return TableLines(app::table(), app::layout()); }

// Stock deals with the waste card laid on the tableau where it fits.
void makeMoves(int deals)
{
    for (int i = 0; i < deals; ++i) {
        play().StockDeal();
        const short top = play().GetTop(area::Waste, 0) >= 0 ? play().GetTopPicID(area::Waste, 0) : -1;
        for (short p = 0; p < 7 && top >= 0; ++p)
            if (play().TableauAccepts(top, p)) {
                play().MoveCard(top, area::Tableau, p, play().GetTop(area::Tableau, p) + 1,
                                TableModel::PlainMove, 0, 0, -1);
                break;
            }
    }
}

// The crashing run, in a process of its own: plays, writes what the table
// looks like to `expected`, lets the game be kept, and is killed.
int crashingRun(const QString& mode, const QString& expected)
{
    Run run;
    OptionSettings::AutoPlay.Save(0);
    OptionSettings::GameSave.Save(mode == QLatin1String("nokeep") ? 0 : 1);
    if (mode == QLatin1String("pending")) {
        const QString pending = JoinPath(app::catalogue().PendingFolder(), QStringLiteral("Klondike-4711.qv0"));
        if (!app::game().PlayPendFile(pending)) return 3;
    } else if (!app::game().PlayNumber(QStringLiteral("Klondike"), 4711)) {
        return 3;
    }
    makeMoves(14);
    app::game().SetTime(321);
    const QString record = tableLines().join(QLatin1Char('\n')) + QStringLiteral("\nmoves %1\n")
                                                                    .arg(app::journal().GetTransID());
    if (!WriteFileBytes(expected, record.toUtf8())) return 4;
    QTest::qWait(3 * Game::KeepIntervalMs);
    std::raise(SIGKILL);
    return 5;
}

}  // namespace

class TestCrashSafe : public QObject {
    Q_OBJECT
    QString m_expected;

    // Runs a crashing run in its own process; true when it was killed.
    bool crash(const QString& mode)
    {
        m_expected = JoinPath(qEnvironmentVariable("HOME"), QStringLiteral("expected-") + mode);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crashing-run"), mode, m_expected});
        if (!child.waitForFinished(60000)) return false;
        return child.exitStatus() == QProcess::CrashExit;
    }
    QStringList expected() const { return QString::fromUtf8(ReadFileBytes(m_expected)).split('\n', Qt::SkipEmptyParts); }

    // The next start as the main window makes it.
    static QStringList nextStart()
    {
        QStringList calls;
        Lifecycle::StartGameHooks hooks;
        hooks.playFile = [&calls](const QString& file, bool recent) {
            calls << QStringLiteral("play");
            app::game().PlayFile(file, recent);
        };
        hooks.showSelectDialog = [&calls] { calls << QStringLiteral("select"); };
        Lifecycle::StartGameStep(QString(), hooks);
        return calls;
    }

private slots:
    void init() { WipeProgramFolders(); }

    void aKilledGameComesBackWithAllItsMoves()
    {
        QVERIFY(crash(QStringLiteral("keep")));
        const QStringList want = expected();
        QVERIFY(want.size() > 10);
        Run run;
        QCOMPARE(nextStart(), QStringList{QStringLiteral("play")});
        QCOMPARE(app::game().Game_Status(), short(Game::InPlay));
        QCOMPARE(tableLines(), want.mid(0, want.size() - 1));
        QCOMPARE(QStringLiteral("moves %1").arg(app::journal().GetTransID()), want.last());
        QCOMPARE(app::game().Time(), 321);
        QVERIFY(run.prompts.messages.isEmpty());
    }

    void aKilledGameIsRecordedAsLostWhenUnfinishedGamesAreNotKept()
    {
        QVERIFY(crash(QStringLiteral("nokeep")));
        const QStringList want = expected();
        Run run;
        QCOMPARE(nextStart(), QStringList{QStringLiteral("select")});
        QCOMPARE(app::game().Game_Status(), short(Game::NoGame));
        QCOMPARE(GeneralSettings::UnFinKept.Get(), 0);
        const QByteArray scores = ReadFileBytes(ScoreFilePath(PlayerSettings::CurrentPlayer()));
        QCOMPARE(scores.count('\n'), 1);
        // The deal, its time and moves, as the shut-down would have recorded them.
        QVERIFY2(scores.contains("\"Klondike\",") && scores.contains("4711")
                     && scores.contains(",321," + want.last().mid(6).toLatin1() + ","),
                 scores.constData());
        QVERIFY(scores.trimmed().endsWith(",0"));
    }

    void aKilledPendingGameStaysInTheListWithAllItsMoves()
    {
        {
            Run run;
            OptionSettings::AutoPlay.Save(0);
            QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
            QVERIFY(app::game().SaveToFile(
                JoinPath(app::catalogue().PendingFolder(), QStringLiteral("Klondike-4711.qv0"))));
            app::game().ClearArea();
        }
        QVERIFY(crash(QStringLiteral("pending")));
        const QStringList want = expected();
        Run run;
        const QString pending = JoinPath(app::catalogue().PendingFolder(), QStringLiteral("Klondike-4711.qv0"));
        GameFile file;
        QVERIFY(ReadGameFile(pending, file).ok());
        QCOMPARE(QStringLiteral("moves %1").arg(file.moves.size()), want.last());
        // No unfinished game besides it.
        QCOMPARE(nextStart(), QStringList{QStringLiteral("select")});
    }

    void theKeptCopyFollowsUndoAndEndsWithTheGame()
    {
        Run run;
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        QCOMPARE(GeneralSettings::UnFinKept.Get(), 1);
        makeMoves(5);
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        app::game().KeepNow();
        GameFile file;
        QVERIFY(ReadGameFile(app::catalogue().UnFinFile(), file).ok());
        QCOMPARE(file.moves.size(), qsizetype(app::journal().GetTransID()));
        app::game().EndGame(false, false);
        QCOMPARE(GeneralSettings::UnFinKept.Get(), 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--crashing-run") == 0) {
        // The home of the test program that started this one.
        QGuiApplication application(argc, argv);
        return crashingRun(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    TestHome home;
    QGuiApplication application(argc, argv);
    TestCrashSafe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafe.moc"
