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
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "stats/PlayerSettings.h"
#include "stats/PlayerScoreFile.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/ProgramRun.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QTest>

#include <csignal>

namespace {

TableModel& play() { return app::table(); }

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
    ProgramRun run;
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
        return CrashesInItsOwnProcess({QStringLiteral("--crashing-run"), mode, m_expected});
    }
    QStringList expected() const { return QString::fromUtf8(ReadFileBytes(m_expected)).split('\n', Qt::SkipEmptyParts); }

private slots:
    void init() { WipeProgramFolders(); }

    void aKilledGameComesBackWithAllItsMoves()
    {
        QVERIFY(crash(QStringLiteral("keep")));
        const QStringList want = expected();
        QVERIFY(want.size() > 10);
        ProgramRun run;
        QCOMPARE(NextStart(), QStringList{QStringLiteral("play")});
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
        ProgramRun run;
        QCOMPARE(NextStart(), QStringList{QStringLiteral("select")});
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
            ProgramRun run;
            OptionSettings::AutoPlay.Save(0);
            QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
            QVERIFY(app::game().SaveToFile(
                JoinPath(app::catalogue().PendingFolder(), QStringLiteral("Klondike-4711.qv0"))));
            app::game().ClearArea();
        }
        QVERIFY(crash(QStringLiteral("pending")));
        const QStringList want = expected();
        ProgramRun run;
        const QString pending = JoinPath(app::catalogue().PendingFolder(), QStringLiteral("Klondike-4711.qv0"));
        GameFile file;
        QVERIFY(ReadGameFile(pending, file).ok());
        QCOMPARE(QStringLiteral("moves %1").arg(file.moves.size()), want.last());
        // No unfinished game besides it.
        QCOMPARE(NextStart(), QStringList{QStringLiteral("select")});
    }

    void theKeptCopyFollowsUndoAndEndsWithTheGame()
    {
        ProgramRun run;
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
