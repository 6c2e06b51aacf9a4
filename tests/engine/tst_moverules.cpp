// The move rules: card order with wrapping, runs, drops on the tableau and
// the foundations, and what may be picked up.
#include "core/App.h"
#include "core/TableSetup.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "settings/OptionSettings.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {
// The live table of the current session, fetched anew on each call because every test has its own
// fixture.
TableModel& play() { return app::table(); }
}

// Asks the table about moves from the narrowest rule to the widest: whether two cards follow each
// other, whether a card may go onto a pile, whether cards form a run, and how many cards a press
// would carry. The tests set a definition, build the layout, deal, and then replace the piles they
// need with written-out cards. Changes to a definition come after loading it and before building
// the layout; otherwise they would be overwritten or not show in the rules asked.
class TestMoveRules : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        OptionSettings::AutoPlay.Save(0);
    }
    void cleanup() { m_table.reset(); }

    // Suits 0 and 2 share one colour, 1 and 3 the other.
    void orderFits_data()
    {
        // "lower" is the card already lying there and "upper" the one to be laid on it. "wrap"
        // says whether King and Ace count as neighbours.
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("fits");
        // Orders 0 to 4 go up, 5 to 9 go down and 11 to 15 go either way. Within each group the
        // suit rule runs through the same series: same suit, other colour, same colour, other
        // suit, any suit. Order 10 stands outside the groups and takes any card.
        QTest::newRow("0 up suit") << "50" << "60" << 0 << false << true;
        QTest::newRow("0 other suit") << "50" << "62" << 0 << false << false;
        QTest::newRow("0 down") << "50" << "40" << 0 << false << false;
        QTest::newRow("0 Ace on King, no wrap") << "K0" << "A0" << 0 << false << false;
        QTest::newRow("0 Ace on King, wrap") << "K0" << "A0" << 0 << true << true;
        QTest::newRow("1 up other colour") << "51" << "60" << 1 << false << true;
        QTest::newRow("1 up same colour") << "51" << "63" << 1 << false << false;
        QTest::newRow("2 up same colour") << "50" << "62" << 2 << false << true;
        QTest::newRow("2 up other colour") << "50" << "61" << 2 << false << false;
        // Suits 0 and 2 share a colour, so this row shows that order 3 asks for a different suit
        // and not for a different colour.
        QTest::newRow("3 up other suit") << "50" << "62" << 3 << false << true;
        QTest::newRow("3 up same suit") << "50" << "60" << 3 << false << false;
        QTest::newRow("4 up any suit") << "50" << "61" << 4 << false << true;
        QTest::newRow("4 two up") << "50" << "71" << 4 << false << false;
        QTest::newRow("5 down suit") << "T0" << "90" << 5 << false << true;
        QTest::newRow("5 down other suit") << "T0" << "92" << 5 << false << false;
        QTest::newRow("6 nine on ten, other colour") << "T0" << "91" << 6 << false << true;
        QTest::newRow("6 nine on ten, same colour") << "T0" << "92" << 6 << false << false;
        QTest::newRow("6 Ace on Two") << "20" << "A1" << 6 << false << true;
        QTest::newRow("6 nothing on an Ace") << "A0" << "K1" << 6 << false << false;
        QTest::newRow("6 King on Ace, wrap") << "A0" << "K1" << 6 << true << true;
        // Wrapping does not reverse the direction. Order 6 goes down, so with wrapping a King may
        // follow an Ace, but an Ace on a King would be a step up.
        QTest::newRow("6 no Ace on a King") << "K0" << "A1" << 6 << true << false;
        QTest::newRow("7 down same colour") << "50" << "42" << 7 << false << true;
        QTest::newRow("7 down other colour") << "50" << "41" << 7 << false << false;
        QTest::newRow("8 down other suit") << "50" << "43" << 8 << false << true;
        QTest::newRow("8 down same suit") << "50" << "40" << 8 << false << false;
        QTest::newRow("9 down any") << "50" << "40" << 9 << false << true;
        // A Two and a King are neighbours in neither direction, even with wrapping, so rank plays
        // no part in this order.
        QTest::newRow("10 any card") << "20" << "K3" << 10 << false << true;
        QTest::newRow("11 up") << "50" << "60" << 11 << false << true;
        QTest::newRow("11 down") << "50" << "40" << 11 << false << true;
        QTest::newRow("11 other suit") << "50" << "41" << 11 << false << false;
        QTest::newRow("11 same rank") << "50" << "52" << 11 << false << false;
        QTest::newRow("11 King on Ace, wrap") << "A0" << "K0" << 11 << true << true;
        QTest::newRow("11 Ace on King, wrap") << "K0" << "A0" << 11 << true << true;
        QTest::newRow("11 Ace on King, no wrap") << "K0" << "A0" << 11 << false << false;
        QTest::newRow("12 either, other colour") << "50" << "61" << 12 << false << true;
        QTest::newRow("12 either, same colour") << "50" << "42" << 12 << false << false;
        QTest::newRow("13 either, same colour") << "50" << "62" << 13 << false << true;
        QTest::newRow("14 either, other suit") << "50" << "43" << 14 << false << true;
        QTest::newRow("14 either, same suit") << "50" << "40" << 14 << false << false;
        QTest::newRow("15 either, any") << "50" << "43" << 15 << false << true;
        QTest::newRow("15 two apart") << "50" << "73" << 15 << false << false;
        // 50 and 60 fit several of the orders above and wrapping is on, so the refusal can come
        // from nothing but the order number. The row below does the same for a number under the
        // range.
        QTest::newRow("16 fits nothing") << "50" << "60" << 16 << true << false;
        QTest::newRow("-1 fits nothing") << "50" << "60" << -1 << true << false;
    }
    void orderFits()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(int, order);
        QFETCH(bool, wrap);
        QFETCH(bool, fits);
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        // The card already lying there is the first argument. Swapping the two would turn up into
        // down.
        QCOMPARE(play().OrderFits(m_table->card(lower), m_table->card(upper), order, wrap), fits);
    }

    void checkNumRefusesUnknownSteps()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        // The two calls differ in the third argument, the step, and in the wrapping. A step of 2
        // is refused although wrapping, the more generous setting, is on.
        QVERIFY(!play().CheckNum(m_table->card("50"), m_table->card("60"), 2, 3, true));
        QVERIFY(play().CheckNum(m_table->card("50"), m_table->card("60"), 1, 3, false));
    }

    void tableauDrops_data()
    {
        QTest::addColumn<QString>("game");
        // The value for SetHAK. At 1 it lets the tableau wrap, so a King may go on an Ace.
        QTest::addColumn<int>("hak");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("pile");
        QTest::addColumn<bool>("accepted");
        // tableau 0: T0, 1: 51, 2: A0, 3: K0, 4 empty; the cards come from the waste.
        QTest::newRow("Klondike red 9 on black 10") << "Klondike" << 0 << "91" << 0 << true;
        QTest::newRow("Klondike black 9 on black 10") << "Klondike" << 0 << "92" << 0 << false;
        QTest::newRow("Klondike nothing on an Ace") << "Klondike" << 0 << "K1" << 2 << false;
        QTest::newRow("Klondike King fills a space") << "Klondike" << 0 << "K1" << 4 << true;
        QTest::newRow("Klondike Queen does not") << "Klondike" << 0 << "Q1" << 4 << false;
        QTest::newRow("Klondike wrap: King on Ace") << "Klondike" << 1 << "K1" << 2 << true;
        QTest::newRow("Lawn 9 on its own 10") << "Lawn" << 0 << "90" << 0 << true;
        QTest::newRow("Lawn 9 of another suit") << "Lawn" << 0 << "91" << 0 << false;
        QTest::newRow("Lawn any card fills a space") << "Lawn" << 0 << "71" << 4 << true;
        // This game builds its tableau upwards, so a Six goes on a Five, and its spaces take an
        // Ace where Klondike's take a King.
        QTest::newRow("Reversed black 6 on red 5") << "Klondike Reversed" << 0 << "62" << 1 << true;
        QTest::newRow("Reversed 4 on 5") << "Klondike Reversed" << 0 << "42" << 1 << false;
        QTest::newRow("Reversed Ace fills a space") << "Klondike Reversed" << 0 << "A1" << 4 << true;
        QTest::newRow("Reversed King does not") << "Klondike Reversed" << 0 << "K1" << 4 << false;
        // The next three rows drop a Nine on T0 and differ in suit rule: Excel takes the same
        // colour, while Impact takes another suit but not the same one.
        QTest::newRow("Excel same colour") << "Excel" << 0 << "92" << 0 << true;
        QTest::newRow("Impact other suit") << "Impact" << 0 << "92" << 0 << true;
        QTest::newRow("Impact same suit") << "Impact" << 0 << "90" << 0 << false;
    }
    void tableauDrops()
    {
        QFETCH(QString, game);
        QFETCH(int, hak);
        QFETCH(QString, card);
        QFETCH(int, pile);
        QFETCH(bool, accepted);
        QVERIFY(app::definitions().Init(game));
        // Init loads the whole definition, so the change has to follow it. BuildTableLayout then
        // carries it into the rules that the table reads.
        app::definitions().SetHAK(short(hak));
        BuildTableLayout();
        QVERIFY(play().Init(1));
        // The tested card is put on the waste so that it cannot already lie on the target pile.
        // Naming tableau 4 without cards empties it of what was dealt there.
        m_table->arrange({"tableau 0: T0", "tableau 1: 51", "tableau 2: A0", "tableau 3: K0",
                          "tableau 4:", "waste 0: " + card});
        QCOMPARE(play().TableauAccepts(m_table->card(card), short(pile)), accepted);
    }

    void noDropOnTheCardsOwnPile()
    {
        QVERIFY(m_table->deal(QStringLiteral("Lawn"), 1));
        m_table->arrange({"tableau 0: T0 90"});
        // 90 would fit T0 by rank and suit, so the refusal is owed to the pile being the card's
        // own.
        QVERIFY(!play().TableauAccepts(m_table->card("90"), 0));
        // Drop rules ask only about the lowest moved card.
        m_table->arrange({"tableau 0: T0 90", "tableau 1: K0 Q0 J0"});
        QVERIFY(play().TableauAccepts(m_table->card("J0"), 0) == false);
        // Lawn builds down in suit, and 90 on J0 would skip the Ten.
        QVERIFY(play().TableauAccepts(m_table->card("90"), 1) == false);
    }

    void foundationDrops()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        m_table->arrange({"foundation 0: A0", "waste 0: 21 20"});
        QVERIFY(play().FoundationAccepts(m_table->card("20"), 0));
        QVERIFY(!play().FoundationAccepts(m_table->card("20"), 1));  // empty pile: Aces only
        // 21 has the right rank for A0 but the wrong suit.
        QVERIFY(!play().FoundationAccepts(m_table->card("21"), 0));
        m_table->arrange({"waste 0: A2"});
        // An empty foundation is not tied to a suit by its number: pile 3 takes the Ace of suit 2.
        QVERIFY(play().FoundationAccepts(m_table->card("A2"), 3));
    }

    void reversedFoundationsBuildDownFromTheKing()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike Reversed"), 1));
        m_table->arrange({"foundation 0: K0", "foundation 1: K1", "waste 0: Q1 Q0"});
        QVERIFY(play().FoundationAccepts(m_table->card("Q0"), 0));
        // Pile 1 shows a King of suit 1, so the Queen has the right rank but the wrong suit there.
        QVERIFY(!play().FoundationAccepts(m_table->card("Q0"), 1));
        QVERIFY(!play().FoundationAccepts(m_table->card("Q0"), 2));  // empty: Kings only
    }

    void foundationsWrapAndStopAtThirteen()
    {
        QVERIFY(app::definitions().Init(QStringLiteral("Klondike")));
        // The first argument is the order, 4 for up in any suit. The second is the starting rank
        // counted from 0 for the Ace, so 6 is the Seven, which BaseCard() confirms below.
        app::definitions().Goal(4, 6, 0);  // up in any suit from the Seven
        BuildTableLayout();
        QVERIFY(play().Init(1));
        QCOMPARE(play().BaseCard(), short(6));
        m_table->arrange({"foundation 0: 70 81 92 T3 J0 Q1", "waste 0: A2 K2"});
        QVERIFY(play().FoundationAccepts(m_table->card("K2"), 0));
        m_table->arrange({"foundation 0: 70 81 92 T3 J0 Q1 K2", "waste 0: A2"});
        QVERIFY(play().FoundationAccepts(m_table->card("A2"), 0));  // Ace on King
        // Seven to King are seven cards and Ace to Six are six more, so the pile holds thirteen.
        // Its top is a Six, on which 71 would fit by rank and suit rule. The refusal therefore
        // comes from the full pile, and the empty pile 1 takes the same card as its first.
        m_table->arrange({"foundation 0: 70 81 92 T3 J0 Q1 K2 A3 20 31 42 53 63", "waste 0: 71"});
        QVERIFY(!play().FoundationAccepts(m_table->card("71"), 0));
        QVERIFY(play().FoundationAccepts(m_table->card("71"), 1));
    }

    void runsFollowTheTableauOrder()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        // Klondike goes down in alternating colours. T1 90 81 fits throughout. In the second pile
        // 71 does not follow 92, because the Eight is left out, so every run that spans those two
        // is broken.
        m_table->arrange({"tableau 0: #K0 T1 90 81", "tableau 1: T3 92 71 60"});
        // The second argument is the number of cards above the named one that belong to the run.
        // With 0 the card stands alone and is a run by itself.
        QVERIFY(play().IsRun(m_table->card("T1"), 2));
        QVERIFY(play().IsRun(m_table->card("T1"), 0));
        QVERIFY(!play().IsRun(m_table->card("T3"), 3));
        QVERIFY(!play().IsRun(m_table->card("92"), 2));
        QVERIFY(play().IsRun(m_table->card("71"), 1));
    }

    void pickingUp_data()
    {
        QTest::addColumn<int>("multi");
        QTest::addColumn<QString>("card");
        // The number of cards that come along with the pressed one: 0 means it moves alone, and -1
        // that it cannot be picked up at all.
        QTest::addColumn<int>("carried");
        // tableau 0: #K0 T1 90 81, tableau 1: T3 92 71 (break at 92-71), 2: Q2,
        // waste: 41 52, foundation 0: A0 20
        QTest::newRow("top card") << 1 << "81" << 0;
        QTest::newRow("run of three") << 1 << "T1" << 2;
        QTest::newRow("run of two") << 1 << "90" << 1;
        QTest::newRow("face-down card") << 1 << "K0" << -1;
        QTest::newRow("below a break") << 1 << "T3" << -1;
        // The card itself is face up and sound, but it cannot leave without the 71 above it, which
        // does not fit on it.
        QTest::newRow("at the break") << 1 << "92" << -1;
        QTest::newRow("above the break") << 1 << "71" << 0;
        QTest::newRow("single pile card") << 1 << "Q2" << 0;
        QTest::newRow("waste top") << 1 << "52" << 0;
        // Runs are picked up from the tableau alone. On the waste and the foundations a covered
        // card stays where it is.
        QTest::newRow("waste below the top") << 1 << "41" << -1;
        QTest::newRow("foundation top") << 1 << "20" << 0;
        QTest::newRow("foundation below the top") << 1 << "A0" << -1;
        // K3 is the top card of the stock here, so being covered is not the reason for the
        // refusal.
        QTest::newRow("stock card") << 1 << "K3" << -1;
        QTest::newRow("no multi move: top card") << 0 << "81" << 0;
        // The same card carries two others in the row "run of three". With multi moves off, a card
        // that has others on it stays.
        QTest::newRow("no multi move: run") << 0 << "T1" << -1;
    }
    void pickingUp()
    {
        QFETCH(int, multi);
        QFETCH(QString, card);
        QFETCH(int, carried);
        QVERIFY(app::definitions().Init(QStringLiteral("Klondike")));
        // Placed between Init and BuildTableLayout for the same reason as the wrapping in
        // tableauDrops: loading would undo it, and building makes it count.
        app::definitions().SetHMulti(short(multi));
        BuildTableLayout();
        QVERIFY(play().Init(1));
        m_table->arrange({"tableau 0: #K0 T1 90 81", "tableau 1: T3 92 71", "tableau 2: Q2",
                          "waste 0: 41 52", "foundation 0: A0 20", "stock 0: #K3"});
        QCOMPARE(play().PickUpCarried(m_table->card(card)), short(carried));
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestMoveRules)
#include "tst_moverules.moc"
