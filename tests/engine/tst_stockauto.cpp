// The stock and its redeal, the automatic moves to the foundations and the win.
#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "core/Definitions.h"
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

// Cards come bottom first, so the last entry is the top card. GetTop gives -1 for an empty pile,
// the loop then never runs, and the list comes back empty.
QList<short> pile(short cell)
{
    QList<short> ids;
    for (short pos = 0; pos <= play().GetTop(cell, 0); ++pos) ids << play().GetPicID(cell, 0, pos);
    return ids;
}

// Reads the picture that the marker's sprite shows on the fixture's surface, so the tests check
// what was put on screen and not just the model's StockMark().
PictureRef stockMarker(const TableFixture& t)
{
    return t.surface.picture(TableController::MarkerSprite(area::Stock, 0));
}

// One string for each suit digit, Ace up to Queen, bottom card first: 12 cards each, 48 in all. A
// King added to a string completes its pile.
const QString kAllButKings[4] = {
    "A0 20 30 40 50 60 70 80 90 T0 J0 Q0", "A1 21 31 41 51 61 71 81 91 T1 J1 Q1",
    "A2 22 32 42 52 62 72 82 92 T2 J2 Q2", "A3 23 33 43 53 63 73 83 93 T3 J3 Q3"};

}  // namespace

// Each test starts from Klondike deal 1, already running, with automatic moves off. Most then
// replace the piles they need through arrange(), act through the controller or the model, and
// compare piles written as text, journal entries or the stock marker. In that text the top card
// stands last, and # marks the cards lying in the stock.
class TestStockAuto : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        // Saved before the deal, so that no card has gone home when a test begins. Tests that want
        // automatic moves save 1 after arranging their piles; turned on earlier, the moves could
        // change the starting position.
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        m_table->startGame();
    }
    void cleanup()
    {
        m_table.reset();
    }

    void theStockEmptiesInOrderAndARedealBringsItBack()
    {
        const QList<short> stock = pile(area::Stock);
        // The tableau takes 1+2+...+7 = 28 of the 52 cards, which leaves 24.
        QCOMPARE(stock.size(), 24);
        // Each press deals one card, so the top card has to be looked up again on every pass.
        for (int i = 0; i < 24; ++i) app::tableController().PressCard(play().GetTopPicID(area::Stock, 0), 10, 10);
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
        // The first card off the stock lies at the bottom of the waste, so the waste reads as the
        // stock backwards.
        QList<short> reversed(stock.rbegin(), stock.rend());
        QCOMPARE(pile(area::Waste), reversed);
        for (short id : stock) QCOMPARE(play().FaceMode(id), short(-1));
        // One journal transaction for each press, which makes the redeal begin at number 25.
        QCOMPARE(journal().GetTransTop(), short(24));

        app::tableController().PressStockPlace();
        QCOMPARE(pile(area::Stock), stock);  // the first card dealt is on top again
        QCOMPARE(play().GetTop(area::Waste, 0), short(-1));
        for (short id : stock) QCOMPARE(play().FaceMode(id), short(0));
        QCOMPARE(app::game().RedealsComp(), short(1));
        // One journal step: 23 linked transactions and a closing one.
        QCOMPARE(journal().GetTransTop(), short(48));
        // Multi 1 links a transaction to the one after it; the 0 on number 48 ends the chain.
        for (short t = 25; t <= 47; ++t) QCOMPARE(journal().Trans(t).Multi, short(1));
        QCOMPARE(journal().Trans(48).Multi, short(0));
        QCOMPARE(journal().Trans(48).tMod, std::int32_t(TableModel::RedealReturned));
        // The last deal stays a step of its own and isn't drawn into the redeal's chain.
        QCOMPARE(journal().Trans(24).Multi, short(0));
        // Unlimited redeals: the stock place keeps offering one.
        QCOMPARE(play().StockMark(), TableModel::kRedealPossible);
    }

    // With no cards to turn over, the redeal counter still goes up, but the journal gets no
    // transaction.
    void aRedealOfAnEmptyWasteStillCounts()
    {
        m_table->arrange({"stock 0:", "waste 0:"});
        app::tableController().PressStockPlace();
        QCOMPARE(app::game().RedealsComp(), short(1));
        QCOMPARE(journal().GetTransTop(), short(0));
    }

    // Picture 16 stands for a stock that can still give cards, from itself or from the waste;
    // picture 15 for one that can't. Since the marker isn't repainted by arrange() here, each case
    // calls UpdateStockMarker() first.
    void theStockMarkerShowsWhetherARedealIsPossible()
    {
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 16}));
        m_table->arrange({"stock 0:", "waste 0: 50"});
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 16}));
        m_table->arrange({"stock 0:", "waste 0:"});
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
        // The stock holds a card in this case, so picture 15 can only come from the game no longer
        // running.
        app::game().SetGame_Running(false);
        m_table->arrange({"stock 0: #50", "waste 0:"});
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
    }

    // The marker changes with the moves that empty or fill the stock and
    // the waste, with no one asking for it.
    void theStockMarkerFollowsTheMoves()
    {
        // The Ace is the only card in stock and waste together, so sending it home empties both
        // and the marker must change to 15. Undo brings it back to the waste and the marker to 16.
        m_table->arrange({"stock 0:", "waste 0: A0"});
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 16}));
        app::tableController().DoubleClick(m_table->card("A0"));
        QCOMPARE(play().GetTop(area::Waste, 0), short(-1));
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
        short speed = 0;
        QVERIFY(app::game().Undo(speed));
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 16}));
    }

    void usedUpRedealsStopThePlace()
    {
        TableLayout& g = app::layout();
        // Writes the layout's own values back, apart from the fourth, which limits the game to one
        // redeal.
        g.Ext(g.BaseX(), g.BaseY(), g.TotalCards(), 1, QString(), 0, 0);
        m_table->arrange({"stock 0:", "waste 0: 50 60"});
        app::tableController().PressStockPlace();
        // The redeal turns the waste over: 60 was on top and is now at the bottom, 50 is dealt
        // first again.
        QCOMPARE(m_table->line("stock 0"), QStringLiteral("stock 0: #60 #50"));
        QCOMPARE(play().StockMark(), TableModel::kRedealsUsedUp);
        QCOMPARE(g.StockNum(), TableModel::kRedealPossible);  // the next deal starts afresh
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
        // Deals both cards back to the waste, so the stock is empty and a second redeal would have
        // something to turn over.
        for (int i = 0; i < 2; ++i) app::tableController().PressCard(play().GetTopPicID(area::Stock, 0), 10, 10);
        app::tableController().PressStockPlace();
        // The second press is refused: the counter stays at 1 and the waste keeps its two cards.
        QCOMPARE(app::game().RedealsComp(), short(1));
        QCOMPARE(m_table->line("waste 0"), QStringLiteral("waste 0: 50 60"));
        app::tableController().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
    }

    // The scan takes tableau piles from the lowest number up, then the waste, and each Ace goes to
    // the first empty foundation. A1 on tableau 2 therefore gets foundation 0, ahead of A0 on
    // tableau 5; the suit digit doesn't choose the pile.
    void acesGoHomeInScanOrder()
    {
        m_table->arrange({"tableau 2: A1", "tableau 5: 32 A0", "waste 0: A2"});
        OptionSettings::AutoPlay.Save(1);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A1"));
        QCOMPARE(m_table->line("foundation 1"), QStringLiteral("foundation 1: A0"));
        QCOMPARE(m_table->line("foundation 2"), QStringLiteral("foundation 2: A2"));
        QCOMPARE(journal().GetTransTop(), short(3));
        for (short t = 1; t <= 3; ++t) QCOMPARE(journal().Trans(t).tMod, std::int32_t(TableModel::PlainMove));
    }

    void aMoveSetsOffAChain()
    {
        m_table->arrange({"tableau 0: 20", "tableau 1: K1 A0", "waste 0: 30"});
        OptionSettings::AutoPlay.Save(1);
        // The Ace goes home by hand; the Two and the Three follow by themselves.
        app::tableController().DoubleClick(m_table->card("A0"));
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0 20 30"));
        // One transaction for the Ace moved by hand and one for each of the two cards that
        // followed.
        QCOMPARE(journal().GetTransTop(), short(3));
    }

    void nothingMovesByItselfWithAutoplayOff()
    {
        m_table->arrange({"tableau 0: A0", "stock 0: #A1"});
        play().AutoMoveCheck();
        // A1 would fit an empty foundation, but with the setting off the dealt card stays on the
        // waste.
        app::tableController().PressCard(m_table->card("A1"), 10, 10);
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
        QCOMPARE(m_table->line("waste 0"), QStringLiteral("waste 0: A1"));
        // Switched on, the next scan takes everything that fits.
        OptionSettings::AutoPlay.Save(1);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0"));
        QCOMPARE(m_table->line("foundation 1"), QStringLiteral("foundation 1: A1"));
    }

    void aDealtCardThatFitsGoesHomeAtOnce()
    {
        m_table->arrange({"stock 0: #K0 #A3"});
        OptionSettings::AutoPlay.Save(1);
        // K0 lies under A3, yet pressing it deals the top card: A3 goes to the waste and from
        // there straight home, as transactions 1 and 2.
        app::tableController().PressCard(m_table->card("K0"), 10, 10);
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A3"));
        QCOMPARE(journal().Trans(1).tMod, std::int32_t(TableModel::StockDealt));
        QCOMPARE(journal().Trans(2).tMod, std::int32_t(TableModel::PlainMove));
    }

    // A0 could go home throughout, so any scan set off by the redeal or by the move would take it.
    // MoveCard is told JournalMove here; a PlainMove can start a chain, as aMoveSetsOffAChain
    // shows.
    void redealsAndJournalMovesStartNoAutomaticMoves()
    {
        m_table->arrange({"tableau 0: A0", "tableau 1: 50", "stock 0:", "waste 0: 60"});
        OptionSettings::AutoPlay.Save(1);
        app::tableController().PressStockPlace();
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
        play().MoveCard(m_table->card("50"), area::Tableau, 2, 0, TableModel::JournalMove, 0, 0, -1);
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
    }

    void noAutomaticMovesOutsideAGameOrWhenTheGameForbidsThem()
    {
        m_table->arrange({"tableau 0: A0"});
        OptionSettings::AutoPlay.Save(1);
        app::game().SetGame_Status(2);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
        // Back to the status of a game in play, so that the second half depends on the layout
        // alone.
        app::game().SetGame_Status(1);
        TableLayout& g = app::layout();
        // The sixth value, -1, is the layout's DisAutoPlay setting, which forbids automatic moves
        // even with the player's option on.
        g.Ext(g.BaseX(), g.BaseY(), g.TotalCards(), g.Redeals(), QString(), -1, 0);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
    }

    void aFullFoundationDoesNotStopTheSearch()
    {
        // Foundations up in any suit: an Ace fits a full pile's King by the
        // wrap, but that pile takes no 14th card; the next pile must get it.
        app::definitions().Goal(4, 0, 0);
        // init() has already dealt with the old goal, so the layout is built again, then the table
        // dealt, then the game started, before the piles are arranged.
        BuildTableLayout();
        QVERIFY(play().Init(1));
        m_table->startGame();
        m_table->arrange({"foundation 0: A0 21 32 43 50 61 72 83 90 T1 J2 Q3 K0", "tableau 0: A1"});
        OptionSettings::AutoPlay.Save(1);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("foundation 1"), QStringLiteral("foundation 1: A1"));
        // A Queen fits neither the King on the full pile, nor the Ace on foundation 1, nor an
        // empty pile.
        QVERIFY(!play().TryFoundation(m_table->card("Q0")));
    }

    void theLastCardHomeOpensTheFinishDialogOnce_data()
    {
        QTest::addColumn<bool>("autoplay");
        QTest::newRow("by hand") << false;
        QTest::newRow("by automatic moves") << true;
    }
    void theLastCardHomeOpensTheFinishDialogOnce()
    {
        QFETCH(bool, autoplay);
        // 12+12+12+13 = 49 cards are home, and the three missing Kings all lie free to move.
        m_table->arrange({"foundation 0: " + kAllButKings[0], "foundation 1: " + kAllButKings[1],
                          "foundation 2: " + kAllButKings[2], "foundation 3: " + kAllButKings[3] + " K3",
                          "tableau 0: K0", "tableau 1: K1", "waste 0: K2", "stock 0:"});
        int opened = 0;
        // The lambda runs inside the signal's emission, so the game is already ended when the move
        // that won it carries on. A second Won would show up in the count.
        QObject::connect(&app::game(), &Game::Won, [&opened] {
            ++opened;
            app::game().SetGame_Running(false);  // the dialog ends the game
            app::game().SetGame_Status(0);
        });
        OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
        app::tableController().DoubleClick(m_table->card("K0"));
        if (!autoplay) {
            // K0 makes 50 cards home, which is no win yet. With automatic moves on, K1 and K2
            // follow from this one double click.
            QCOMPARE(opened, 0);
            app::tableController().DoubleClick(m_table->card("K1"));
            app::tableController().DoubleClick(m_table->card("K2"));
        }
        QCOMPARE(app::table().CardsHome(), short(52));
        QCOMPARE(opened, 1);
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestStockAuto)
#include "tst_stockauto.moc"
