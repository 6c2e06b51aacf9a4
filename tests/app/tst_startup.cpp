#include "core/App.h"
#include "core/GameCatalogue.h"
#include "app/Lifecycle.h"
#include "settings/GeneralSettings.h"
#include "platform/IClock.h"
#include "storage/RegistryError.h"
#include "stats/PlayerSettings.h"
#include "text/DateText.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <stdexcept>

namespace {

// Tells the same moment at each call, so that the start time of the session can be compared as an
// exact text.
class FixedClock : public IClock {
public:
    QDateTime Now() const override { return QDateTime(QDate(2005, 10, 14), QTime(9, 30, 5)); }
};

// The start of the session, in the program's date form as every window
// writes it.
QString sessionStart() { return GeneralDateText(FixedClock().Now()); }

// Records what the start-game step asked the windows to do.
struct WindowRecorder {
    // One text for each call, in order: "play", the file and "recent" or "quiet", or else
    // "select". The rows of startGameChoosesFirstGame spell their expected call in the same form.
    QStringList calls;
    bool failToOpen = false;

    // The hooks hold a pointer to this recorder, so it must outlive the step they are given to.
    Lifecycle::StartGameHooks hooks()
    {
        Lifecycle::StartGameHooks h;
        h.playFile = [this](const QString& fileName, bool addToRecent) {
            calls.append(QStringLiteral("play %1 %2").arg(fileName, addToRecent ? "recent" : "quiet"));
            // Thrown after the call is noted, so a test can still see that the file was tried.
            if (failToOpen)
                throw std::runtime_error("damaged file");
        };
        h.showSelectDialog = [this] { calls.append(QStringLiteral("select")); };
        return h;
    }
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

    MemorySettings settings;
    FakePrompts prompts;
    FixedClock clock;

private slots:
    void init()
    {
        settings.Clear();
        // loadStepSurvivesUnwritableSettings leaves this set; without the reset a test run after
        // it would start with failing writes.
        settings.failWrites = false;
        // A new value in the same object: messages and unused answers of the test before are
        // dropped, while the address given to the services stays the same.
        prompts = FakePrompts();
        Services services;
        services.settings = &settings;
        services.prompts = &prompts;
        services.clock = &clock;
        Lifecycle::CreateObjects(services);
        Lifecycle::SetupProduct();
    }

    void cleanup() { app::Release(); }

    void setupFillsProfileAndStandardGames()
    {
        const GameCatalogue& data = app::catalogue();
        QCOMPARE(data.ProdName(), QStringLiteral("Quorrel 6.0"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorrel 6.0"));
        QCOMPARE(data.IncExt(), QStringLiteral(".qv0"));
        QCOMPARE(data.HelpFile(), QStringLiteral("quorrel.chm"));
        QCOMPARE(data.TotalGames(), qint16(5));
        const QStringList names{"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"};
        // The catalogue counts its games from 1 and the list from 0, hence id - 1.
        for (int id = 1; id <= 5; ++id) {
            QCOMPARE(data.GetGName(id), names.at(id - 1));
            QVERIFY(!data.IsOriginal(names.at(id - 1)));
            QCOMPARE(data.GetDeck(names.at(id - 1)), QStringLiteral("One (52 Cards)"));
        }
    }

    void commandLineIsOnePathWithItsCase_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("blanks only") << QStringList{"  ", ""} << QString();
        QTest::newRow("one file") << QStringList{"/home/ann/My Game.qv0"} << QStringLiteral("/home/ann/My Game.qv0");
        // A path given without quotes arrives in pieces. They are joined again with one blank
        // between them, and the upper case of the extension must survive.
        QTest::newRow("split at blanks") << QStringList{"/home/ann/My", "Saved", "Game.QV1"}
                                         << QStringLiteral("/home/ann/My Saved Game.QV1");
        QTest::newRow("trimmed") << QStringList{" /tmp/game.qv1 "} << QStringLiteral("/tmp/game.qv1");
    }
    void commandLineIsOnePathWithItsCase()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(Lifecycle::CommandLine(arguments), path);
    }

    void startGameChoosesFirstGame_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("unFin");
        QTest::addColumn<int>("answer");  // -1 none queued, else MsgAnswer
        QTest::addColumn<QString>("expectedCall");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("unFinAfter");

        const QString file = QStringLiteral("/tmp/Game A.qv1");
        const QString unfin = QStringLiteral("UNFIN");  // replaced by the real path below
        // Yes gives up the kept game, so its flag falls to 0. No, in the next row, plays the kept
        // game in place of the file, and the flag stays 1.
        QTest::newRow("file, unfinished game, Yes") << file << 1 << int(MsgAnswer::Yes)
                                                    << "play " + file + " recent" << true << 0;
        QTest::newRow("file, unfinished game, No") << file << 1 << int(MsgAnswer::No)
                                                   << "play " + unfin + " quiet" << true << 1;
        QTest::newRow("file, no unfinished game") << file << 0 << -1 << "play " + file + " recent" << false << 0;
        // With no file on the command line there is nothing to choose between, so the kept game
        // starts without a question and stays out of the recent list.
        QTest::newRow("no file, unfinished game") << QString() << 1 << -1 << "play " + unfin + " quiet" << false << 1;
        QTest::newRow("no file, no unfinished game") << QString() << 0 << -1 << QStringLiteral("select") << false << 0;
        QTest::newRow("blank command line") << QStringLiteral("   ") << 0 << -1 << QStringLiteral("select") << false << 0;
        // Only 1 stands for a kept game. A 2 leads to the select dialog, and the step leaves the
        // flag as it found it.
        QTest::newRow("flag other than 1") << QString() << 2 << -1 << QStringLiteral("select") << false << 2;
    }
    void startGameChoosesFirstGame()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, unFin);
        QFETCH(int, answer);
        QFETCH(QString, expectedCall);
        QFETCH(bool, asked);
        QFETCH(int, unFinAfter);

        // The flag and the answer have to be in place before the step runs, since it decides and
        // asks within the one call.
        GeneralSettings::UnFin.Save(unFin);
        if (answer >= 0)
            prompts.answers.enqueue(MsgAnswer(answer));
        WindowRecorder windows;
        Lifecycle::StartGameStep(commandLine, windows.hooks());

        // QTest calls the data function before init() has made the catalogue, so the rows carry a
        // marker and the real path is put in here.
        expectedCall.replace(QStringLiteral("UNFIN"), app::catalogue().UnFinFile());
        QCOMPARE(windows.calls, QStringList{expectedCall});
        QCOMPARE(GeneralSettings::UnFin.Get(), qint16(unFinAfter));
        // Also proves that the rows without a queued answer ran without a prompt.
        QCOMPARE(prompts.messages.size(), asked ? 1 : 0);
        if (asked) {
            const FakePrompts::Shown& shown = prompts.messages.first();
            QCOMPARE(shown.icon, MsgIcon::Question);
            QCOMPARE(shown.buttons, MsgButtons::YesNo);
            QCOMPARE(shown.text,
                     QStringLiteral("An unfinished game from previous session exists! If you start this game then "
                                    "you will loose the previous Game.\nClick 'Yes' to start this game or 'No' to "
                                    "start the previous game."));
        }
    }

    // The exception from the hook must not leave the step. A single recorded call also shows that
    // the select dialog is not opened as a way out.
    void damagedUnfinishedGameIsIgnored()
    {
        GeneralSettings::UnFin.Save(1);
        WindowRecorder windows;
        windows.failToOpen = true;
        Lifecycle::StartGameStep(QString(), windows.hooks());
        QCOMPARE(windows.calls.size(), 1);
        QVERIFY(windows.calls.first().startsWith(QStringLiteral("play ")));
    }

    void firstRunMakesPlayerOne()
    {
        // The cleared settings hold no player, so the step below has to make the first one and
        // choose it as the current player.
        QCOMPARE(PlayerSettings::PlayerCount(), 0);
        Lifecycle::LoadStep();
        QCOMPARE(PlayerSettings::GetPlayerSlot(1), QStringLiteral("Player1"));
        QCOMPARE(PlayerSettings::CurPlayer.Get(), QStringLiteral("Player1"));
        QCOMPARE(PlayerSettings::PlayerCount(), 1);
        QCOMPARE(app::catalogue().SesStartTime(), sessionStart());
    }

    void laterRunKeepsPlayers()
    {
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), false);
        PlayerSettings::SetPlayerName(2, QStringLiteral("Bob"), true);
        Lifecycle::LoadStep();
        QCOMPARE(PlayerSettings::GetPlayerSlot(1), QStringLiteral("Ann"));
        QCOMPARE(PlayerSettings::GetPlayerSlot(2), QStringLiteral("Bob"));
        // An empty third slot shows that LoadStep adds no Player1 to a list that already has
        // players.
        QCOMPARE(PlayerSettings::GetPlayerSlot(3), QString());
        QCOMPARE(PlayerSettings::CurPlayer.Get(), QStringLiteral("Bob"));
    }

    void failingStepIsSkipped()
    {
        QStringList ran;
        // The failing steps note their name before they throw, so they appear in both lists. One
        // throws an exception class and the other a plain int, which a handler for std::exception
        // alone would let through.
        const QList<Lifecycle::StartupStep> steps = {
            {QStringLiteral("one"), [&] { ran << "one"; }},
            {QStringLiteral("settings"), [&] { ran << "settings"; throw RegistryError(26001, "x", "write failed"); }},
            {QStringLiteral("three"), [&] { ran << "three"; }},
            {QStringLiteral("odd"), [&] { ran << "odd"; throw 42; }},
            {QStringLiteral("five"), [&] { ran << "five"; }},
        };
        const QStringList failed = Lifecycle::RunSteps(steps);
        QCOMPARE(ran, (QStringList{"one", "settings", "three", "odd", "five"}));
        QCOMPARE(failed, (QStringList{"settings", "odd"}));
    }

    void loadStepSurvivesUnwritableSettings()
    {
        settings.failWrites = true;
        Lifecycle::LoadStep();  // the first-player write fails; the start goes on
        // Still 0 because the write of the first player failed, yet the session start below is set
        // as in a normal run.
        QCOMPARE(PlayerSettings::PlayerCount(), 0);
        QCOMPARE(app::catalogue().SesStartTime(), sessionStart());
    }

    void shutDownClosesAndReleasesOnce()
    {
        int closed = 0;
        // The callback throws, and the objects must be released all the same. The second call
        // finds nothing created and must not run its callback, so the count stays at 1.
        Lifecycle::ShutDownStep([&] { ++closed; throw std::runtime_error("a window refused"); });
        QCOMPARE(closed, 1);
        QVERIFY(!app::IsCreated());
        Lifecycle::ShutDownStep([&] { ++closed; });  // after the release: nothing
        QCOMPARE(closed, 1);
        init();  // cleanup() releases again
    }
};

QUORREL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
