// The move journal: steps and groups, the redo tail, jumps, the limit and
// calls that arrive in the middle of a step.
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {
TableModel& play() { return app::table(); }
Journal& journal() { return app::journal(); }

// Each deal is one journal entry of its own, so after n deals from a fresh game GetTransID is n.
void dealFromStock(int times)
{
    for (int i = 0; i < times; ++i) play().StockDeal();
}
}  // namespace

// Each test starts from the same dealt Klondike, makes moves through the table or the controller,
// and then steps through the journal with Undo, Redo or MoveTo. GetTransID is the number of the
// last entry played and GetTransTop of the last one stored; the entries between them are the redo
// tail. Most checks compare these two numbers and a text picture of the table.
class TestJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        // When a check in init fails, Qt Test skips the test itself, so the tests can rely on the
        // deal being there.
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 4711));
    }
    void cleanup() { m_table.reset(); }

    void aRedealIsUndoneAndRedoneInOneStepWithOneSound()
    {
        dealFromStock(24);
        const QString dealtWaste = m_table->line("waste 0");
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
        // The first card dealt lies at the bottom of the waste. The redeal turns the pile over, so
        // this card must end on top of the stock.
        const short firstDealt = play().GetPicID(area::Waste, 0, 0);
        app::tableController().PressStockPlace();
        QCOMPARE(play().GetTop(area::Stock, 0), short(23));
        QCOMPARE(play().GetTopPicID(area::Stock, 0), firstDealt);
        QCOMPARE(play().FaceMode(firstDealt), short(0));
        // 24 deals and 24 entries for the redeal, one for each card turned back.
        QCOMPARE(journal().GetTransID(), short(48));
        const QStringList redealt = m_table->table();

        m_table->sound.assignFiles();
        // The speed is passed by reference and a group lowers it: 5 goes in and 2 comes back. It
        // has to be set again before the Redo.
        short speed = 5;
        QVERIFY(app::game().Undo(speed));
        QCOMPARE(speed, short(2));
        // One Undo takes back all 24 entries of the group, 48 - 24 = 24, and is heard once, not
        // once per card.
        QCOMPARE(journal().GetTransID(), short(24));
        QCOMPARE(m_table->line("waste 0"), dealtWaste);
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
        QCOMPARE(m_table->sound.count("Undo"), 1);
        // Undoing a redeal does not lower the count of redeals.
        QCOMPARE(app::game().RedealsComp(), short(1));

        speed = 5;
        QVERIFY(app::game().Redo(speed));
        QCOMPARE(speed, short(2));
        QCOMPARE(m_table->table(), redealt);
        QCOMPARE(m_table->sound.count("Redo"), 1);
        QCOMPARE(journal().GetTransID(), short(48));
    }

    void stepsAtLowSpeedAreSilent()
    {
        dealFromStock(2);
        m_table->sound.assignFiles();
        // Speed 3 is silent, while the test above hears a sound at 5. A single move leaves the
        // speed as it is, unlike a group.
        short speed = 3;
        QVERIFY(app::game().Undo(speed));
        QVERIFY(app::game().Redo(speed));
        QCOMPARE(speed, short(3));
        QVERIFY(m_table->sound.heard.isEmpty());
    }

    void aStockDealUndoesFaceDownOntoTheStock()
    {
        const QStringList dealt = m_table->table();
        play().StockDeal();
        const short card = play().GetTopPicID(area::Waste, 0);
        // The kind of move is kept with the entry, and a stock deal has to be undone differently
        // from a plain move: the card goes back face down.
        QCOMPARE(journal().Trans(1).tMod, std::int32_t(TableModel::StockDealt));
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        QCOMPARE(m_table->table(), dealt);
        // FaceMode is 0 for a card lying face down and -1 for one lying face up.
        QCOMPARE(play().FaceMode(card), short(0));
        QVERIFY(app::game().Redo(speed));
        QCOMPARE(play().FaceMode(card), short(-1));
        QCOMPARE(play().GetTopPicID(area::Waste, 0), card);
    }

    void aMoveAfterTwoUndosCutsTheRedoTail()
    {
        dealFromStock(3);
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        QVERIFY(app::game().Undo(speed));
        // Undo moves only GetTransID, here from 3 to 1. The top stays at 3, which is what makes
        // Redo possible.
        QCOMPARE(journal().GetTransTop(), short(3));
        QVERIFY(journal().RedoPossible());
        play().StockDeal();
        // The new deal is written as entry 2 over the old one, and the top drops from 3 to 2, so
        // old entry 3 can no longer be reached.
        QCOMPARE(journal().GetTransID(), short(2));
        QCOMPARE(journal().GetTransTop(), short(2));
        QVERIFY(!journal().RedoPossible());
        QVERIFY(!app::game().Redo(speed));
        QVERIFY(journal().MoveStarted());
    }

    void undoOfAnUncoveringMoveTurnsTheCardDownAgain()
    {
        // In this notation # marks a card lying face down, the first character is the rank and the
        // second the suit: #50 is a hidden five of suit 0, under the nine.
        m_table->arrange({"tableau 0: #50 90", "tableau 1: T1"});
        QVERIFY(play().MoveCard(m_table->card("90"), 0, 1, 1, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: 50"));
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: #50 90"));
        QCOMPARE(m_table->line("tableau 1"), QStringLiteral("tableau 1: T1"));
        // The order of the sprites is separate from the order in the model, so it is checked too:
        // the returned nine must be drawn over the five.
        QVERIFY(m_table->surface.isAbove(TableController::CardSprite(m_table->card("90")),
                                         TableController::CardSprite(m_table->card("50"))));
        QVERIFY(app::game().Redo(speed));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: 50"));
        QCOMPARE(m_table->line("tableau 1"), QStringLiteral("tableau 1: T1 90"));
    }

    void undoAndRedoStartNoAutomaticMoves()
    {
        OptionSettings::AutoPlay.Save(1);
        // Moving the queen onto the king uncovers the ace, so the one call makes two entries: the
        // queen as 1 and the ace as 2.
        m_table->arrange({"tableau 0: A0 Q1", "tableau 1: K0"});
        QVERIFY(play().MoveCard(m_table->card("Q1"), 0, 1, 1, TableModel::PlainMove, 0, 0, -1));
        // The uncovered Ace went home by itself, as its own step.
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0"));
        QCOMPARE(journal().GetTransID(), short(2));
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        // The ace is free and AutoPlay is still on, yet it must stay where Undo has put it.
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
        QVERIFY(app::game().Undo(speed));
        QVERIFY(app::game().Redo(speed));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
        QCOMPARE(journal().GetTransID(), short(1));
        // The redone queen uncovers the ace again. An automatic move here would add an entry and
        // cut the tail; instead the ID stays at 1 with entry 2 still waiting.
        QCOMPARE(journal().GetTransTop(), short(2));
    }

    void moveToStopsOnAGroupBoundary_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("reached");
        // Moves 1-3 deal, 4-6 are one redeal, 7 deals again.
        QTest::newRow("back into the group") << 7 << 5 << 3;
        // The direction decides the end of the group: going back stops before it, at 3, and going
        // forward stops after it, at 6. A target outside 0 to 7 changes nothing.
        QTest::newRow("forward into the group") << 3 << 4 << 6;
        QTest::newRow("back to the start") << 7 << 0 << 0;
        QTest::newRow("forward to the end") << 0 << 7 << 7;
        QTest::newRow("beyond the top") << 7 << 8 << 7;
        QTest::newRow("below zero") << 7 << -1 << 7;
    }
    void moveToStopsOnAGroupBoundary()
    {
        QFETCH(int, from);
        QFETCH(int, target);
        QFETCH(int, reached);
        dealFromStock(24);
        for (int i = 0; i < 21; ++i) {  // leave three cards on the waste
            short speed = 0;
            QVERIFY(app::game().Undo(speed));
        }
        // The three waste cards go back as entries 4 to 6, which cuts off the 21 undone deals.
        // With one more deal the top is 3 + 3 + 1 = 7.
        app::tableController().PressStockPlace();
        play().StockDeal();
        QCOMPARE(journal().GetTransTop(), short(7));
        // Multi is 1 while further entries of the same group follow and 0 on its last one, so
        // entry 6 is where the step ends.
        QCOMPARE(journal().Multi(4), short(1));
        QCOMPARE(journal().Multi(6), short(0));
        app::game().MoveTo(short(from));
        QCOMPARE(journal().GetTransID(), short(from));
        app::game().MoveTo(short(target));
        QCOMPARE(journal().GetTransID(), short(reached));
    }

    void undoAllAndRedoAllKeepTheLoweredSpeed()
    {
        const QStringList dealt = m_table->table();
        dealFromStock(24);
        app::tableController().PressStockPlace();
        play().StockDeal();
        const QStringList end = m_table->table();
        short speed = 5;
        app::game().UndoAll(speed);
        QCOMPARE(journal().GetTransID(), short(0));
        // The last deal is undone first, then the redeal lowers the speed from 5 to 2, and it
        // stays there for the 24 single deals that follow.
        QCOMPARE(speed, short(2));
        QCOMPARE(m_table->table(), dealt);
        speed = 5;
        app::game().RedoAll(speed);
        // 24 deals, 24 entries of the redeal and one more deal make 49.
        QCOMPARE(journal().GetTransID(), short(49));
        QCOMPARE(m_table->table(), end);
    }

    void aLoadedJournalWaitsToBeRedone()
    {
        dealFromStock(2);
        // Copied before Load replaces the journal. UndoAll then brings the table back to the deal,
        // since the loaded moves are to be replayed from there.
        QList<Transaction> moves = {journal().Trans(1), journal().Trans(2)};
        short speed = 0;
        app::game().UndoAll(speed);
        journal().Load(moves);
        // Load plays nothing: the ID is 0 and the top is 2, so both moves are waiting to be
        // redone. ReplayAll then carries them out.
        QVERIFY(!journal().UndoPossible());
        QVERIFY(journal().RedoPossible());
        QVERIFY(journal().MoveStarted());
        QCOMPARE(journal().GetTransTop(), short(2));
        QVERIFY(app::game().ReplayAll());
        QCOMPARE(journal().GetTransID(), short(2));
        QVERIFY(!journal().Damaged());
    }

    void redoRefusesAMoveThatDoesNotFitTheTable_data()
    {
        // The field is an index into the array of pointers in the test, in the order of the
        // transaction. 8 stands for tMod, which is 32 bits wide and so cannot be in an array of
        // short pointers.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("card elsewhere") << 0 << 0;
        QTest::newRow("card id too large") << 0 << 52;
        QTest::newRow("wrong source pile") << 2 << 1;
        QTest::newRow("wrong position") << 3 << 5;
        QTest::newRow("area 7") << 4 << 7;
        QTest::newRow("reserve pile") << 4 << 4;
        QTest::newRow("pile the game lacks") << 5 << 9;
        // The waste is empty at this point, so position 0 is the only one on top.
        QTest::newRow("not on top") << 6 << 3;
        QTest::newRow("carries cards it has not") << 7 << 2;
        QTest::newRow("move kind 4") << 8 << 4;
    }
    void redoRefusesAMoveThatDoesNotFitTheTable()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        play().StockDeal();
        Transaction t = journal().Trans(1);
        short* fields[] = {&t.PicID, &t.SCell, &t.SPile, &t.SPos, &t.DCell, &t.DPile, &t.DPos, &t.mCards};
        if (field == 8) t.tMod = value;
        else *fields[field] = short(value);
        short speed = 0;
        // The real move is taken back first, so the changed field is the only reason why the
        // loaded move does not fit.
        QVERIFY(app::game().Undo(speed));
        const QStringList before = m_table->table();
        journal().Load({t});
        QVERIFY(!app::game().Redo(speed));
        QVERIFY(journal().Damaged());
        // A refused move leaves no trace: the journal does not advance and no card has moved, but
        // Damaged is set.
        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(m_table->table(), before);
    }

    void accessorsReadTheTransactionAndZeroOutsideTheJournal()
    {
        play().StockDeal();
        const Transaction& t = journal().Trans(1);
        QCOMPARE(journal().PicID(1), t.PicID);
        QCOMPARE(journal().SCell(1), short(area::Stock));
        QCOMPARE(journal().DCell(1), short(area::Waste));
        // The stock holds 24 cards, counted from 0, so the first card leaves from position 23.
        QCOMPARE(journal().SPos(1), short(23));
        QCOMPARE(journal().DPos(1), short(0));
        QCOMPARE(journal().tMod(1), std::int32_t(1));
        // Only entry 1 exists. Numbers on both sides of it must give an empty transaction and not
        // read past the list.
        for (short index : {short(0), short(2), short(-1), short(500)})
            QCOMPARE(journal().Trans(index), Transaction{});
    }

    void totalGoalCardsCountsEveryFoundationCard()
    {
        QCOMPARE(app::table().CardsHome(), short(0));
        QStringList lines;
        const char* suits = "0123";
        for (int s = 0; s < 4; ++s) {
            QString line = QStringLiteral("foundation %1:").arg(s);
            // Thirteen ranks on each of four piles give the 52 checked below. Pile s holds suit s.
            for (QChar rank : QStringLiteral("A23456789TJQK"))
                line += QLatin1Char(' ') + rank + QLatin1Char(suits[s]);
            lines << line;
        }
        m_table->arrange(lines);
        QCOMPARE(app::table().CardsHome(), short(52));
    }

    void theFinishOpensOncePerDealThoughItLeavesTheGameRunning()
    {
        QStringList lines;
        for (int s = 0; s < 4; ++s) {
            QString line = QStringLiteral("foundation %1:").arg(s);
            for (QChar rank : QStringLiteral("A23456789TJQ")) line += QLatin1Char(' ') + rank + QString::number(s);
            // The foundations hold ace to queen, 48 cards, and each king lies free on a tableau
            // pile of its own.
            lines << line << QStringLiteral("tableau %1: K%1").arg(s);
        }
        m_table->arrange(lines);
        int opened = 0;
        QObject::connect(&app::game(), &Game::Won, [&opened] { ++opened; });
        OptionSettings::AutoPlay.Save(1);
        // Position 12 is the thirteenth place. Only this king is moved by hand; AutoPlay sends the
        // other three after it, 48 + 1 + 3 = 52.
        QVERIFY(play().MoveCard(m_table->card("K0"), area::Foundation, 0, 12, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(app::table().CardsHome(), short(52));
        QCOMPARE(opened, 1);
        // Undoing the last card and redoing it reaches the win again.
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        QVERIFY(app::game().Redo(speed));
        // The table is complete for the second time, but Won is emitted only once for a deal.
        QCOMPARE(opened, 1);
    }

    void atTheLimitAFurtherMoveIsRefusedAndToldOnce()
    {
        // A King moved back and forth between two empty piles.
        m_table->arrange({"tableau 0: K0", "tableau 2: Q1"});
        const short king = m_table->card("K0");
        // 1 minus the king's pile switches between 0 and 1, so each move goes to the pile just
        // left empty.
        for (int i = 0; i < Journal::kMaxTransactions; ++i)
            QVERIFY(play().MoveCard(king, 0, short(1 - play().Pile(king)), 0, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(journal().GetTransID(), short(32767));
        QVERIFY(m_table->prompts.messages.isEmpty());

        const QStringList full = m_table->table();
        QVERIFY(!play().MoveCard(king, 0, short(1 - play().Pile(king)), 0, TableModel::PlainMove, 0, 0, -1));
        // Another card to an empty pile is refused as well, so the limit belongs to the journal
        // and not to the king. All the refused calls together give one message.
        QVERIFY(!play().MoveCard(m_table->card("Q1"), 0, 1 - play().Pile(king), 0, TableModel::PlainMove, 0, 0, -1));
        play().StockDeal();
        QCOMPARE(m_table->table(), full);
        QCOMPARE(journal().GetTransTop(), short(32767));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY(m_table->prompts.lastMessage().contains(QStringLiteral("32767")));

        // Undoing makes room again.
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        // Undo has freed one entry, and the new move takes it, so the journal is full again at
        // 32767. No second message appears.
        QVERIFY(play().MoveCard(king, 0, short(1 - play().Pile(king)), 0, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(journal().GetTransID(), short(32767));
        QCOMPARE(m_table->prompts.messages.size(), 1);
    }

    void aRedealThatWouldPassTheLimitIsNotStarted()
    {
        m_table->arrange({"tableau 0: K0", "waste 0: 20 30"});
        const short king = m_table->card("K0");
        // One entry is left free, but a redeal of two waste cards needs two. It must be refused as
        // a whole, because a group cut off halfway could not be undone in one step.
        for (int i = 0; i < Journal::kMaxTransactions - 1; ++i)
            QVERIFY(play().MoveCard(king, 0, short(1 - play().Pile(king)), 0, TableModel::PlainMove, 0, 0, -1));
        const QStringList before = m_table->table();
        app::tableController().PressStockPlace();
        QCOMPARE(m_table->table(), before);
        QCOMPARE(app::game().RedealsComp(), short(0));
        QCOMPARE(m_table->prompts.messages.size(), 1);

        short speed = 0;
        // Now 32765 entries are in use, and the two of the redeal reach 32767 exactly, which is
        // still allowed.
        QVERIFY(app::game().Undo(speed));
        app::tableController().PressStockPlace();
        QCOMPARE(journal().GetTransID(), short(32767));
        QCOMPARE(play().GetTop(area::Stock, 0), short(1));
        QCOMPARE(app::game().RedealsComp(), short(1));
        QVERIFY(app::game().Undo(speed));
        // The redeal that filled the journal is still a single step: one Undo puts both cards back
        // in their old order.
        QCOMPARE(m_table->line("waste 0"), QStringLiteral("waste 0: 20 30"));
    }
};

QUORREL_TEST_MAIN(TestJournal)
#include "tst_journal.moc"
