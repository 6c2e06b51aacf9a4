// The finish dialog's steps without its window: the won game's summary,
// the win recorded once with its automatic copy, and the closing steps.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "storage/FavoriteFile.h"
#include "library/AutoSaves.h"
#include "mainwindow/FinishSteps.h"
#include "mainwindow/FinishSettings.h"
#include "stats/ScoreStore.h"
#include "stats/PlayerSettings.h"
#include "support/ProgramFolders.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"
#include "support/WinningTable.h"

#include <QFile>

using AutoSaves::Kind;

namespace {
Game& session() { return app::game(); }

// The score file's lines, without their ends.
QStringList scoreLines()
{
    // Each recorded game is one line. Skipping empty parts drops the piece after the final line
    // end, so the size of the list is the number of recorded games.
    return QString::fromUtf8(ScoreFixture::ReadFile(QStringLiteral("Player1"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
}  // namespace

class TestFinish : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    int m_opened = 0;

private slots:
    void init()
    {
        // The folders are emptied before the fixture is built, so that no scores, saves or
        // favourites from an earlier test are counted.
        WipeProgramFolders();
        m_table = std::make_unique<TableFixture>();
        SetupCatalogue();
        PlayerSettings::CurPlayer.Save(QStringLiteral("Player1"));
        // One test object serves all the test functions, so the counter has to be set back by
        // hand.
        m_opened = 0;
        // Takes the place of the dialog opening: the opening steps run at the moment the game
        // reports the win, and the counter shows how often that happened.
        QObject::connect(&app::game(), &Game::Won, [this] {
            ++m_opened;
            FinishSteps::LoadSteps();
        });
        m_table->sound.assignFiles();
        // One card is left to play, so each test decides for itself when the win happens and can
        // change settings before it.
        ArrangeOneMoveFromWin(*m_table);
    }
    void cleanup()
    {
        m_table.reset();
    }

    void theSummaryShowsTheWonGame()
    {
        PlayTheLastCard(*m_table);
        const FinishSteps::Summary s = FinishSteps::Compose();
        QCOMPARE(s.frameCaption, QStringLiteral("Klondike"));
        // 52 cards home, 125 seconds, 1 move: 520 - (41.67 + 0.5) = 477.8 -> 478
        QCOMPARE(s.lines, (QStringList{" Game : 4711", " Player : Player1", " Time : 0:02:05", " Moves : 1",
                                       " Score : 478"}));
        QCOMPARE(s.chartScore, 478);
        QCOMPARE(s.chartMoves, 1);
        QCOMPARE(s.chartTime, 125);
        QCOMPARE(FinishSteps::DefaultSavePath(), app::catalogue().SavedFolder() + QStringLiteral("/Klondike-4711.qv1"));
    }

    void aNegativeScoreGivesAZeroBar()
    {
        // Arranges the table again with 3000 seconds on the clock. The time costs a third of a
        // point per second: 520 - (1000 + 0.5) = -480.5, shown as -480. The summary line keeps the
        // negative score, while the chart gets 0.
        ArrangeOneMoveFromWin(*m_table, 3000);
        PlayTheLastCard(*m_table);
        const FinishSteps::Summary s = FinishSteps::Compose();
        QCOMPARE(s.lines.last(), QStringLiteral(" Score : -480"));
        QCOMPARE(s.chartScore, 0);
    }

    void theWinIsRecordedOnceWithItsAutomaticCopy()
    {
        PlayTheLastCard(*m_table);
        QCOMPARE(m_opened, 1);
        QVERIFY(!session().ClockRunning());
        QCOMPARE(m_table->sound.count(QStringLiteral("Win")), 1);
        QCOMPARE(AutoSaves::ListSaves(Kind::Finished).size(), 1);
        QCOMPARE(app::scores().SesTop(), 1);
        QCOMPARE(app::scores().GetSesGame(1).Won, qint16(1));

        // The next game from the dialog's toolbar: the won game is not
        // recorded again as lost, nor saved as incomplete.
        FinishSteps::UnloadSteps(FinishSteps::DefaultSavePath());
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QVERIFY(FinishSteps::AfterClose(QStringLiteral("New")));
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        const QStringList lines = scoreLines();
        QCOMPARE(lines.size(), 1);
        // The line ends in 1 for a win, the same value the session's list holds in Won.
        QVERIFY2(lines[0].endsWith(QStringLiteral(",1")), qPrintable(lines[0]));
        QVERIFY(AutoSaves::ListSaves(Kind::Incomplete).isEmpty());
        QCOMPARE(app::scores().SesTop(), 1);
    }

    void closingSavesAndFavoursAsTheBoxesSay_data()
    {
        QTest::addColumn<int>("saveFile");
        QTest::addColumn<int>("addToFav");
        QTest::newRow("neither") << 0 << 0;
        QTest::newRow("save") << 1 << 0;
        QTest::newRow("favourite") << 0 << 1;
        QTest::newRow("both") << 1 << 1;
    }
    void closingSavesAndFavoursAsTheBoxesSay()
    {
        QFETCH(int, saveFile);
        QFETCH(int, addToFav);
        FinishSettings::SaveFile.Save(saveFile);
        FinishSettings::AddtoFav.Save(addToFav);
        PlayTheLastCard(*m_table);
        // The path is kept in a variable because it is made from the game's name and number, and
        // UnloadSteps() clears the game before the file is looked for.
        const QString path = FinishSteps::DefaultSavePath();
        FinishSteps::UnloadSteps(path);

        QCOMPARE(QFile::exists(path), saveFile == 1);
        FavoriteRecord fav;
        // The result tells whether a favourite was found, so it is compared with the box first and
        // the fields are read only when there is one. The favourite's name has blanks around the
        // dash, unlike the saved file's.
        const bool favourite = ReadFavoriteFile(app::catalogue().FavFolder() + QStringLiteral("/Klondike - 4711"), fav);
        QCOMPARE(favourite, addToFav == 1);
        if (favourite) {
            QCOMPARE(fav.gameName, QStringLiteral("Klondike"));
            QCOMPARE(fav.gameNo, QStringLiteral("4711"));
            QCOMPARE(fav.player, QStringLiteral("Player1"));
        }
        // The table is cleared in every case.
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QVERIFY(!session().Game_Running());
    }

    void aFailedSaveStillClearsTheTable()
    {
        FinishSettings::SaveFile.Save(1);
        PlayTheLastCard(*m_table);
        // The folder does not exist, so the save cannot succeed. Clearing the table must not
        // depend on it, or the won game would stay in play.
        FinishSteps::UnloadSteps(QStringLiteral("/nonexistent folder/x.qv1"));
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
    }

    void aFinishedGameShownAgainRecordsNothing()
    {
        PlayTheLastCard(*m_table);
        // The replay of a finished game reaches the same table.
        session().SetGame_Status(Game::FinishedShown);
        session().SetGame_Running(false);
        FinishSteps::LoadSteps();
        // The counts are 1 and not 0 because the real win above was recorded. A second call of
        // LoadSteps() in this status must add no score line, session entry or automatic copy.
        QCOMPARE(scoreLines().size(), 1);
        QCOMPARE(app::scores().SesTop(), 1);
        QCOMPARE(AutoSaves::ListSaves(Kind::Finished).size(), 1);
    }

    void restartDealsTheSameNumberAfterClearing()
    {
        PlayTheLastCard(*m_table);
        FinishSteps::UnloadSteps(QString());
        // The table is already cleared, so the restart relies on the name and number still being
        // known afterwards. The single score line below shows that dealing again adds no loss.
        QVERIFY(FinishSteps::AfterClose(QStringLiteral("Restart")));
        QCOMPARE(session().GameName(), QStringLiteral("Klondike"));
        QCOMPARE(session().GameNo().toInt(), 4711);
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        QCOMPARE(scoreLines().size(), 1);
    }
};

QUORREL_TEST_MAIN(TestFinish)
#include "tst_finish.moc"
