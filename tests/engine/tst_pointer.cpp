// Pointer play: press, drag and release with the two hit-test passes,
// returning refused drags, double-clicks and presses on the stock.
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

// The table model of the current session. Each test has a new one, so the reference is fetched on
// every call.
TableModel& play() { return app::table(); }
const TableLayout& games() { return app::layout(); }
// The newest journal entry. It tells something about the move under test only if that move was
// recorded, so the tests compare it after a move that took place.
const Transaction& lastTrans() { return app::journal().Trans(app::journal().GetTransTop()); }

// The screen place of a table position. X comes from the layout and y from the table model, since
// the height depends on the cards lying below in the pile.
QPoint placeOf(short cell, short pile, short pos)
{
    return {games().GetCordX(cell, pile, pos), app::table().GetCordY(cell, pile, pos)};
}

}  // namespace

// Drives the table controller as a mouse would: PressCard, DragCard and ReleaseCard in that order,
// or DoubleClick. Then it compares three things that have to agree: the piles in the model, the
// sprites on the fixture's surface and the number of moves in the journal. The press and dragTo
// helpers at the end share one fixed press point.
class TestPointer : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        // Presses are ignored while no game is running, as nothingHappensWithoutARunningGame
        // shows, so the game is started after the deal.
        m_table->startGame();
    }
    void cleanup() { m_table.reset(); }

    void aRunOfThreeMovesOntoABlackTenInOneMove()
    {
        m_table->arrange({"tableau 0: #K0 91 80 71", "tableau 3: T2"});
        const short nine = m_table->card("91");
        QVERIFY(press("91"));
        // The count leaves out the pressed card itself. The carried cards are numbered from 1,
        // upwards in the pile.
        QCOMPARE(app::tableController().MultiCount(), short(2));
        QCOMPARE(app::tableController().Carried(1), m_table->card("80"));
        QCOMPARE(app::tableController().Carried(2), m_table->card("71"));
        // During a drag the pressed card's sprite is made tall enough for the whole run: one card
        // height of 1440 plus 250 for each of the two carried cards.
        QCOMPARE(m_table->surface.sprite(TableController::CardSprite(nine)).size, QSize(1065, 1440 + 500));
        QVERIFY(m_table->surface.sprite(TableController::CardSprite(m_table->card("71"))).carried);

        // The drop is a little off the exact place on purpose. The release has to find the pile
        // and put the cards in line.
        dragTo(nine, placeOf(0, 3, 0) + QPoint(40, 260));
        // The carried cards follow the dragged one.
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(m_table->card("80"))),
                 m_table->surface.pos(TableController::CardSprite(nine)) + QPoint(0, 250));
        QVERIFY(app::tableController().ReleaseCard(nine));

        QCOMPARE(m_table->line("tableau 3"), QStringLiteral("tableau 3: T2 91 80 71"));
        // The King has lost its # because uncovering it turned it face up. That belongs to the
        // same move, so the journal holds one entry with the mode UncoveredTurned and not two.
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: K0"));
        QCOMPARE(m_table->recorded(), 1);
        QCOMPARE(lastTrans().PicID, nine);
        // As with MultiCount, the Nine is not counted.
        QCOMPARE(lastTrans().mCards, short(2));
        QCOMPARE(lastTrans().tMod, std::int32_t(TableModel::UncoveredTurned));
        QVERIFY(!app::tableController().Dragging());
        for (short pos = 1; pos <= 3; ++pos) {
            const SpriteId s = TableController::CardSprite(play().GetPicID(0, 3, pos));
            // The cards now lie at their proper steps of 250 from the Ten, without the offset of
            // the drop.
            QCOMPARE(m_table->surface.pos(s), QPoint(placeOf(0, 3, 0).x(), placeOf(0, 3, 0).y() + 250 * pos));
            QVERIFY(!m_table->surface.sprite(s).carried);
        }
        QCOMPARE(m_table->surface.sprite(TableController::CardSprite(nine)).size, QSize(1065, 1440));
    }

    void aRunNeverGoesToAFoundation()
    {
        // 20 would go on A0 if it were alone, as foundationDrops in tst_moverules.cpp shows. The
        // carried A1 is what forbids the move.
        m_table->arrange({"tableau 0: 20 A1", "foundation 0: A0"});
        QVERIFY(press("20"));
        dragTo(m_table->card("20"), placeOf(3, 0, 0));
        // True means that a drag was ended, not that a card was moved. The unchanged piles and the
        // empty journal below show the refusal.
        QVERIFY(app::tableController().ReleaseCard(m_table->card("20")));
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0"));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: 20 A1"));
        QCOMPARE(m_table->recorded(), 0);
    }

    void aRefusedDropPutsTheCardAndItsRunBack()
    {
        m_table->arrange({"tableau 0: #K0 91 80 71", "tableau 3: T1"});
        const short nine = m_table->card("91");
        // Taken before the press, because dragging moves the sprite away from this place.
        const QPoint origin = m_table->surface.pos(TableController::CardSprite(nine));
        QVERIFY(press("91"));
        dragTo(nine, placeOf(0, 3, 0) + QPoint(0, 250));  // same colour: refused
        QVERIFY(app::tableController().ReleaseCard(nine));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: #K0 91 80 71"));
        QCOMPARE(m_table->recorded(), 0);
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(nine)), origin);
        // The run has to go back with its card, each one at its old fan step.
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(m_table->card("80"))), origin + QPoint(0, 250));
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(m_table->card("71"))), origin + QPoint(0, 500));
        QVERIFY(!m_table->surface.sprite(TableController::CardSprite(m_table->card("71"))).carried);
        QVERIFY(!app::tableController().Dragging());
    }

    void aReleaseOverItsOwnPileChangesNothing()
    {
        // T0 would accept the Nine, so a release that did not look at the card's position could
        // move it there.
        m_table->arrange({"waste 0: 91", "tableau 0: T0"});
        const QPoint origin = m_table->surface.pos(TableController::CardSprite(m_table->card("91")));
        QVERIFY(press("91"));
        QVERIFY(app::tableController().ReleaseCard(m_table->card("91")));
        QCOMPARE(m_table->line("waste 0"), QStringLiteral("waste 0: 91"));
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(m_table->card("91"))), origin);
        QCOMPARE(m_table->recorded(), 0);
    }

    void aFaceDownCardStartsNoDrag()
    {
        m_table->arrange({"tableau 0: #K0 91"});
        QVERIFY(!press("K0"));
        QCOMPARE(app::tableController().MultiCount(), short(0));
        // False, since the press started no drag that could be ended.
        QVERIFY(!app::tableController().ReleaseCard(m_table->card("K0")));
        app::tableController().DoubleClick(m_table->card("K0"));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: #K0 91"));
        QCOMPARE(m_table->recorded(), 0);
    }

    void noSecondDragWhileOneIsInProgress()
    {
        m_table->arrange({"waste 0: 91", "tableau 0: T0 92"});
        QVERIFY(press("91"));
        // 92 is a top card and could be dragged by itself. The press point differs from that of
        // the first press, so a drag that was taken over would show in both Origin and PressPoint
        // below.
        app::tableController().PressCard(m_table->card("92"), 10, 10);
        QVERIFY(app::tableController().Dragging());
        QCOMPARE(app::tableController().Origin(), placeOf(2, 0, 0));
        QCOMPARE(app::tableController().PressPoint(), QPoint(500, 300));
    }

    void hitTests_data()
    {
        QTest::addColumn<QString>("pile1");
        QTest::addColumn<QPoint>("offset");  // from pile 1's top card
        QTest::addColumn<int>("expected");  // pile that gets the 9, -1 none
        // Piles are 1165 twips apart, a card 1065 wide.
        QTest::newRow("centre over pile 1") << "T0" << QPoint(100, 200) << 1;
        QTest::newRow("centre over pile 2, touching 1") << "T0" << QPoint(700, 200) << 2;
        // The centre at 1132 lies between 1065 and 1165, over neither pile. The loose pass then
        // asks for any overlap and takes the first pile that accepts, which is pile 1.
        QTest::newRow("centre in the gap, both accept") << "T0" << QPoint(600, 200) << 1;
        // 91 cannot go on T1, a card of its own colour, so the loose pass has to go on to the next
        // pile it touches.
        QTest::newRow("centre in the gap, 1 refuses") << "T1" << QPoint(600, 200) << 2;
        // An overlap of 5 by 5 twips at the corner is enough for the loose pass. In the next row
        // the cards meet edge to edge without overlapping.
        QTest::newRow("only touching pile 1") << "T0" << QPoint(-1060, 1435) << 1;
        QTest::newRow("edges meet: no overlap") << "T0" << QPoint(-1065, 0) << -1;
        QTest::newRow("far away") << "T0" << QPoint(0, 5000) << -1;
    }
    void hitTests()
    {
        QFETCH(QString, pile1);
        QFETCH(QPoint, offset);
        QFETCH(int, expected);
        m_table->arrange({"tableau 1: " + pile1, "tableau 2: T2", "waste 0: 91"});
        const short nine = m_table->card("91");
        QVERIFY(press("91"));
        dragTo(nine, placeOf(0, 1, 0) + offset);
        QVERIFY(app::tableController().ReleaseCard(nine));
        // A Nine that found no pile is back on the waste. Otherwise it lies at position 1, on the
        // Ten at position 0.
        if (expected < 0) QCOMPARE(play().Cell(nine), area::Waste);
        else QCOMPARE(play().CardPlace(nine), (TablePlace{area::Tableau, short(expected), 1}));
    }

    void theStrictCentreRoundsHalvesToEven()
    {
        m_table->arrange({"tableau 0: T0", "waste 0: 91"});
        const short nine = m_table->card("91");
        // The sprite is placed directly in this test, without a press or a drag, so that OnTarget
        // can be asked about single twips.
        const SpriteId sprite = TableController::CardSprite(nine);
        const QPoint b = placeOf(0, 0, 0);
        QCOMPARE(b.x(), 1748);
        // Centre 1748.5 rounds to 1748: on the edge, not inside.
        m_table->surface.MoveSprite(sprite, 1748 - 532, b.y());
        // The last argument chooses the pass: false for the strict test of the centre, true for
        // the loose one. Half the width is 532.5, so the left edge at 1216 gives the centre
        // 1748.5.
        QVERIFY(!app::tableController().OnTarget(nine, 0, 0, 0, false));
        // Centre 1749.5 rounds to 1750: inside.
        m_table->surface.MoveSprite(sprite, 1749 - 532, b.y());
        QVERIFY(app::tableController().OnTarget(nine, 0, 0, 0, false));
        // Vertically the centre is 720 below the top.
        m_table->surface.MoveSprite(sprite, b.x(), b.y() - 720);
        // The centre lies exactly on the pile's upper edge, which does not count as inside. One
        // twip lower it does.
        QVERIFY(!app::tableController().OnTarget(nine, 0, 0, 0, false));
        m_table->surface.MoveSprite(sprite, b.x(), b.y() - 719);
        QVERIFY(app::tableController().OnTarget(nine, 0, 0, 0, false));
        // Loose: any overlap, edges excluded.
        m_table->surface.MoveSprite(sprite, b.x() + 1065, b.y());
        QVERIFY(!app::tableController().OnTarget(nine, 0, 0, 0, true));
        m_table->surface.MoveSprite(sprite, b.x() + 1064, b.y() + 1439);
        // One twip of overlap in each direction is left.
        QVERIFY(app::tableController().OnTarget(nine, 0, 0, 0, true));
    }

    void aKingFillsAnEmptyPileDroppedOnItsMarker()
    {
        m_table->arrange({"waste 0: K1", "tableau 4:"});
        QVERIFY(press("K1"));
        // Position 0 of an empty pile is the place of its marker, so the marker has to serve as
        // the target where there is no card.
        dragTo(m_table->card("K1"), placeOf(0, 4, 0));
        QVERIFY(app::tableController().ReleaseCard(m_table->card("K1")));
        QCOMPARE(m_table->line("tableau 4"), QStringLiteral("tableau 4: K1"));
    }

    void foundationCardsPlayBackToTheTableau()
    {
        m_table->arrange({"foundation 0: A0 20", "tableau 2: 31"});
        // The Ace is covered by the Two, and cards on a foundation are picked up singly from the
        // top.
        QVERIFY(!press("A0"));
        QVERIFY(press("20"));
        // Position 1 is where the next card on 31 will lie, so the card is dropped right on its
        // final place.
        dragTo(m_table->card("20"), placeOf(0, 2, 1));
        QVERIFY(app::tableController().ReleaseCard(m_table->card("20")));
        QCOMPARE(m_table->line("tableau 2"), QStringLiteral("tableau 2: 31 20"));
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0"));
    }

    void onlyTopCardsWithoutMultiMove()
    {
        app::definitions().SetHMulti(0);
        // The press reads the rule from the built layout, so the changed definition has to be
        // built again. The game already dealt goes on.
        BuildTableLayout();
        m_table->arrange({"tableau 0: 91 80"});
        QVERIFY(!press("91"));
        QVERIFY(press("80"));
    }

    void pressingResumesAPausedGameAndStartsTheClock()
    {
        m_table->arrange({"tableau 0: #K0 91"});
        app::game().PauseGame(true);
        QVERIFY(!app::game().ClockRunning());
        QVERIFY(!press("K0"));  // even a press that starts no drag
        QVERIFY(!app::game().PauseStatus());
        QVERIFY(app::game().ClockRunning());
    }

    void nothingHappensWithoutARunningGame()
    {
        m_table->arrange({"waste 0: A1", "tableau 0: 91"});
        // The game is stopped and paused together, so that a press which still resumed the game
        // would show in PauseStatus.
        app::game().SetGame_Running(false);
        app::game().SetGame_Status(2);
        app::game().PauseGame(true);
        QVERIFY(!press("91"));
        QVERIFY(app::game().PauseStatus());
        app::tableController().DoubleClick(m_table->card("A1"));
        // The stock still holds cards here, so a deal would be possible if a game were running.
        // The empty journal covers this and the double-click before it.
        app::tableController().PressStockPlace();
        QCOMPARE(m_table->recorded(), 0);
    }

    void doubleClickSendsACardHome()
    {
        m_table->arrange({"waste 0: A2 A1", "tableau 0: 20 #30", "foundation 3: K3"});
        app::tableController().DoubleClick(m_table->card("A1"));
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A1"));
        // A2 became the top of the waste when A1 left it. Foundation 0 is taken by then, so this
        // Ace goes to the next empty one.
        app::tableController().DoubleClick(m_table->card("A2"));
        QCOMPARE(m_table->line("foundation 1"), QStringLiteral("foundation 1: A2"));
        QCOMPARE(lastTrans().tMod, std::int32_t(TableModel::PlainMove));
        // Not from a foundation, not a covered or face-down card.
        app::tableController().DoubleClick(m_table->card("A1"));
        app::tableController().DoubleClick(m_table->card("20"));
        app::tableController().DoubleClick(m_table->card("30"));
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A1"));
        // The three double-clicks after the second Ace must add nothing to the two recorded moves.
        QCOMPARE(m_table->recorded(), 2);
    }

    void aPressOnTheStockDealsItsTopCard()
    {
        const short top = play().GetTopPicID(area::Stock, 0);
        const short below = play().GetPicID(area::Stock, 0, 0);
        // The bottom card of the stock is pressed, yet the top one is dealt. The press counts as a
        // click on the pile and starts no drag.
        QVERIFY(!press(below));  // any stock card deals the top one
        QCOMPARE(play().CardPlace(top), (TablePlace{area::Waste, 0, 0}));
        QCOMPARE(play().FaceMode(top), short(-1));
        QCOMPARE(lastTrans().tMod, std::int32_t(TableModel::StockDealt));
        // Positions count from 0: the stock had 24 cards with the top at 23, and one has left.
        QCOMPARE(play().GetTop(area::Stock, 0), short(22));
    }

    void everyQuickPressOnTheStockDeals()
    {
        // Eight presses in quick succession arrive as four press and
        // double-click pairs; each deals one card.
        for (int i = 0; i < 4; ++i) {
            const short top = play().GetTopPicID(area::Stock, 0);
            press(top);
            app::tableController().ReleaseCard(top);
            // The top card is asked for again because the press has already dealt the earlier one.
            // Using the old id would double-click a card that now lies on the waste.
            app::tableController().DoubleClick(play().GetTopPicID(area::Stock, 0));
        }
        // Four rounds of two deals put eight cards on the waste, the last at position 7.
        QCOMPARE(play().GetTop(area::Waste, 0), short(7));
        QCOMPARE(m_table->recorded(), 8);
        QCOMPARE(lastTrans().tMod, std::int32_t(TableModel::StockDealt));
    }

private:
    bool press(const QString& code) { return press(m_table->card(code)); }
    // Tells whether the press left a drag in progress. The point 500, 300 is fixed because dragTo
    // reckons from it.
    bool press(short id)
    {
        app::tableController().PressCard(id, 500, 300);
        return app::tableController().Dragging();
    }
    // Drags the pressed card so that its top-left lies at `to`.
    void dragTo(short id, QPoint to)
    {
        const QPoint at = m_table->surface.pos(TableController::CardSprite(id));
        // A drag moves the card by the pointer's way from the press point. The pointer must
        // therefore go to 500, 300 plus the distance from the present place to the wanted one: to
        // move a card 40 right and 260 down, it goes to 540, 560.
        app::tableController().DragCard(id, 500 + to.x() - at.x(), 300 + to.y() - at.y());
        QCOMPARE(m_table->surface.pos(TableController::CardSprite(id)), to);
    }

    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestPointer)
#include "tst_pointer.moc"
