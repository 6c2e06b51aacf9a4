// A whole game through the public operations: a numbered deal, moves by a
// simple greedy player, the win, and the finished game saved and replayed.
#include "core/App.h"
#include "core/cGamePlay.h"
#include "engine/cGames.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "mainwindow/FinishDialogHook.h"
#include "settings/mOptions.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

cPlay& play() { return app::Play(); }

constexpr short kPiles = 7;

// Lays the waste's top card on the first tableau pile that takes it.
bool wasteToTableau()
{
    if (play().GetTop(area::Waste, 0) < 0) return false;
    const short card = play().GetTopPicID(area::Waste, 0);
    for (short p = 0; p < kPiles; ++p)
        if (play().TableauAccepts(card, p))
            return play().MoveCard(card, area::Tableau, p, play().GetTop(area::Tableau, p) + 1,
                                   cPlay::PlainMove, 0, 0, -1);
    return false;
}

// Moves a pile's face-up run elsewhere when that uncovers a face-down card.
bool uncoverATableauCard()
{
    for (short p = 0; p < kPiles; ++p) {
        const short top = play().GetTop(area::Tableau, p);
        short base = top;
        while (base > 0 && play().FaceMode(play().GetPicID(area::Tableau, p, base - 1)) == -1) --base;
        if (base <= 0) continue;
        const short card = play().GetPicID(area::Tableau, p, base);
        const short carried = play().PickUpCarried(card);
        if (carried < 0) continue;
        for (short q = 0; q < kPiles; ++q)
            if (q != p && play().TableauAccepts(card, q))
                return play().MoveCard(card, area::Tableau, q, play().GetTop(area::Tableau, q) + 1,
                                       cPlay::PlainMove, 0, carried, -1);
    }
    return false;
}

// Plays until the game is won, stuck, or out of actions; autoplay sends
// cards home. True when every card is home.
bool playGreedily(int maxActions)
{
    const cGamePlay& session = app::GamePlay();
    int redealsWithoutProgress = 0;
    for (int action = 0; action < maxActions; ++action) {
        if (app::Engine().TotalGoalCards() == 52) return true;
        if (!session.Game_Running()) return false;
        if (wasteToTableau() || uncoverATableauCard()) {
            redealsWithoutProgress = 0;
        } else if (play().GetTop(area::Stock, 0) >= 0) {
            play().StockDeal();
        } else if (play().GetTop(area::Waste, 0) >= 0 && ++redealsWithoutProgress <= 2) {
            play().PressStockPlace();
        } else {
            return false;
        }
    }
    return app::Engine().TotalGoalCards() == 52;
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
            if (!app::GamePlay().PlayNumber(QStringLiteral("Klondike"), number)) return 0;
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
        mOptions::AutoPlay.Save(1);
        m_finishCalls = 0;
        SetFinishDialogHandler([this] { ++m_finishCalls; });
    }
    void cleanup()
    {
        SetFinishDialogHandler(nullptr);
        m_table.reset();
    }

    void aDealIsPlayedToTheWinAndReplayedFromItsFile()
    {
        const int number = winnableNumber();
        QVERIFY2(number > 0, "the greedy player won none of the first 400 deals");
        cGamePlay& session = app::GamePlay();
        cEngine& journal = app::Engine();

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
        QVERIFY(journal.SavetoFile(file));
        session.ClearArea();
        QVERIFY(session.PlayFile(file, false));
        QCOMPARE(session.Game_Status(), short(cGamePlay::FinishedShown));
        QCOMPARE(journal.GetTransTop(), moves);
        short speed = 0;
        journal.RedoAll(speed);
        QCOMPARE(m_table->table(), won);
        QCOMPARE(m_finishCalls, 1);
    }
};

QUORREL_TEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
