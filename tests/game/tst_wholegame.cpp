// A whole game through the public operations: a numbered deal, moves by a
// simple greedy player, the win, and the finished game saved and replayed.
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "engine/TableLayout.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/GreedyPlayer.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

// The greedy player with autoplay sending the cards home, to the win.
bool playGreedily(int maxActions)
{
    return PlayGreedily(maxActions, [] { return app::table().CardsHome() == 52; });
}

}  // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    int m_finishCalls = 0;

    // The first deal number the greedy player wins.
    int winnableNumber()
    {
        for (int number = 1; number <= 400; ++number) {
            if (!app::game().PlayNumber(QStringLiteral("Klondike"), number)) return 0;
            if (playGreedily(3000)) return number;
        }
        return 0;
    }

private slots:
    void init()
    {
        WipeProgramFolders();
        m_table = std::make_unique<TableFixture>();
        SetupCatalogue();
        OptionSettings::AutoPlay.Save(1);
        m_finishCalls = 0;
        QObject::connect(&app::game(), &Game::Won, [this] { ++m_finishCalls; });
    }
    void cleanup()
    {
        m_table.reset();
    }

    void aDealIsPlayedToTheWinAndReplayedFromItsFile()
    {
        const int number = winnableNumber();
        QVERIFY2(number > 0, "the greedy player won none of the first 400 deals");
        Game& session = app::game();
        Journal& journal = app::journal();

        // The same deal from the start: the same game again, move for move.
        const short moves = journal.GetTransID();
        m_finishCalls = 0;
        QVERIFY(session.PlayNumber(QStringLiteral("Klondike"), number));
        QVERIFY(playGreedily(3000));
        QCOMPARE(m_finishCalls, 1);
        QCOMPARE(journal.GetTransID(), moves);
        QCOMPARE(session.CardsLeft(), short(0));
        QCOMPARE(session.Percentage(), short(100));
        const QStringList won = m_table->table();

        // Saved as a finished game, it opens at the deal and replays to the win.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("won.qv1"));
        QVERIFY(app::game().SaveToFile(file));
        session.ClearArea();
        QVERIFY(session.PlayFile(file, false));
        QCOMPARE(session.Game_Status(), short(Game::FinishedShown));
        QCOMPARE(journal.GetTransTop(), moves);
        short speed = 0;
        session.RedoAll(speed);
        QCOMPARE(m_table->table(), won);
        QCOMPARE(m_finishCalls, 1);
    }
};

QUORREL_TEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
