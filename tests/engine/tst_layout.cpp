// The table layout: what the builder makes of a definition, and where each
// table place lies on the screen.
#include "core/App.h"
#include "core/Definitions.h"
#include "core/TableSetup.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "platform/Headless.h"
#include "settings/OptionSettings.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {

// Returns a reference, so SetScreenWidth in a test changes the app's own layout.
TableLayout& games() { return app::layout(); }

// A Klondike-like game with the given number of tableau piles.
void defineGame(short piles)
{
    Definitions& def = app::definitions();
    // The standard game comes first, since it sets the whole definition, and the pile count is
    // changed afterwards. The layout is built from the definition, so it must be rebuilt last for
    // the change to show.
    def.StandardGame(QStringLiteral("Klondike"));
    def.SetHPiles(piles);
    BuildTableLayout();
}

// Local x and y: the screen position less the centring and the top offset.
int localX(int cell, int pile, int pos)
{
    // The table is 11550 twips wide and centred on the screen. On a screen of 19200 the amount
    // taken off is (19200 - 11550) / 2 = 3825.
    return games().GetCordX(cell, pile, pos) - (games().ScreenWidth() - 11550) / 2;
}
// The 560 is the top offset of 200 plus another 360, the same sum that
// standardPlacesOfASevenPileTable writes out for an absolute position. A card at y 2200 thus has
// the local y 1640.
int localY(int cell, int pile, int pos) { return app::table().GetCordY(cell, pile, pos) - 560; }

}  // namespace

// Each test sets a definition, builds the layout from it and reads back either the stored rules or
// card positions in twips. X comes from the layout alone, while y is asked of the table, because
// it depends on the cards that lie in the pile. Most positions are checked in local coordinates;
// the centring tests use the absolute ones.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { m_table = std::make_unique<TableFixture>(); }
    void cleanup() { m_table.reset(); }

    void buildsTheStandardLayout()
    {
        QVERIFY(app::definitions().Init(QStringLiteral("Klondike Reversed")));
        BuildTableLayout();
        QCOMPARE(games().Piles(area::Tableau), short(7));
        // Order 1 is up in the other colour and order 5, for the foundations below, is down in
        // suit. The rows of orderFits in tst_moverules.cpp show the whole series.
        QCOMPARE(games().Order(area::Tableau), 1);
        QCOMPARE(games().Cards(area::Tableau), short(52));
        QCOMPARE(games().EmptyNum(), short(0));
        QVERIFY(games().MultiMove());
        QCOMPARE(games().MultiOrder(), 1);  // runs follow the tableau order
        QCOMPARE(games().Piles(area::Foundation), short(4));
        QCOMPARE(games().Order(area::Foundation), 5);
        QCOMPARE(games().Cards(area::Foundation), short(4));
        // Ranks count from 0 for the Ace, so 12 is the King, with which the foundations of this
        // reversed game start.
        QCOMPARE(games().GoalType(), 12);
        QCOMPARE(games().AK(area::Foundation), short(1));
        QCOMPARE(games().Piles(area::Stock), short(1));
        QCOMPARE(games().Piles(area::Waste), short(1));
        QCOMPARE(games().Piles(area::Reserve), short(0));
        QCOMPARE(games().ResNum(), short(-1));
        QCOMPARE(games().StockNum(), short(2));
        QCOMPARE(games().Redeals(), short(-1));
        QCOMPARE(games().TotalCards(), short(52));
        QCOMPARE(games().DisAutoPlay(), short(0));
        QCOMPARE(games().BaseX(), short(11550));
        QCOMPARE(games().BaseY(), short(200));
        QCOMPARE(games().SuitType(), 2);
        QCOMPARE(games().HomeType(), 1);
    }

    void standardPlacesOfASevenPileTable()
    {
        defineGame(7);
        // The cell numbers used in this file are 0 tableau, 1 stock, 2 waste and 3 foundation.
        // Neighbouring piles are 1165 twips apart: a card width of 1065 and a gap of 100.
        QCOMPARE(QPoint(localX(1, 0, 0), localY(1, 0, 0)), QPoint(1165, 0));
        QCOMPARE(QPoint(localX(2, 0, 0), localY(2, 0, 0)), QPoint(2430, 0));
        for (int p = 0; p < 4; ++p)
            QCOMPARE(QPoint(localX(3, p, 0), localY(3, p, 0)), QPoint(5975 + 1165 * p, 0));
        for (int p = 0; p < 7; ++p)
            QCOMPARE(QPoint(localX(0, p, 0), localY(0, p, 0)), QPoint(1748 + 1165 * p, 1640));
        QCOMPARE(app::table().GetCordY(0, 0, 0), short(200 + 1640 + 360));
    }

    void tableauIsCentredInTenPiles_data()
    {
        QTest::addColumn<int>("piles");
        QTest::addColumn<int>("startX");
        // The start is half the width of the places left free out of ten, with halves rounded to
        // the even neighbour. Four piles leave six places: 6 * 1165 / 2 = 3495. Seven leave three,
        // 1747.5, which becomes 1748; five leave five, 2912.5, which becomes 2912.
        QTest::newRow("4") << 4 << 3495;
        QTest::newRow("5") << 5 << 2912;
        QTest::newRow("6") << 6 << 2330;
        QTest::newRow("7") << 7 << 1748;
        QTest::newRow("8") << 8 << 1165;
        QTest::newRow("9") << 9 << 582;
    }
    void tableauIsCentredInTenPiles()
    {
        QFETCH(int, piles);
        QFETCH(int, startX);
        defineGame(short(piles));
        QCOMPARE(localX(0, 0, 0), startX);
        // The right edge of the last card must stay on the table. For nine piles it is 582 + 8 *
        // 1165 + 1065 = 10967.
        QVERIFY(localX(0, piles - 1, 0) + 1065 <= 11550);
    }

    void stockStepsUpAndLeft_data()
    {
        QTest::addColumn<int>("pos");
        // Cards higher in the pile are shifted by 30 twips at a time, left and up alike. The rows
        // sit on both sides of each step: between positions 2 and 3, 12 and 13, and 30 and 31.
        QTest::addColumn<int>("offset");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("3") << 3 << 30;
        QTest::newRow("12") << 12 << 30;
        QTest::newRow("13") << 13 << 60;
        QTest::newRow("23") << 23 << 60;
        QTest::newRow("30") << 30 << 60;
        QTest::newRow("31") << 31 << 90;
        QTest::newRow("56") << 56 << 90;
    }
    void stockStepsUpAndLeft()
    {
        QFETCH(int, pos);
        QFETCH(int, offset);
        defineGame(7);
        QCOMPARE(QPoint(localX(1, 0, pos), localY(1, 0, pos)), QPoint(1165 - offset, -offset));
        // The waste steps in the same way as the stock, from its own corner.
        QCOMPARE(QPoint(localX(2, 0, pos), localY(2, 0, pos)), QPoint(2430 - offset, -offset));
    }

    void foundationCardsLieOnEachOther()
    {
        defineGame(7);
        for (int pos = 0; pos < 13; ++pos)
            QCOMPARE(QPoint(localX(3, 2, pos), localY(3, 2, pos)), QPoint(8305, 0));
    }

    void faceDownCardsAreCloserTogether()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        // In a card code the rank comes first and the suit digit second, and # marks a face-down
        // card. A pile is listed from the bottom to the top, so the next free position here is 3.
        m_table->arrange({"tableau 0: #K0 #K1 #K2"});
        // The first face-up card on three face-down ones, then the next.
        QCOMPARE(localY(0, 0, 3), 1640 + 180);
        m_table->arrange({"tableau 0: #K0 #K1 #K2 Q0"});
        // A face-up card takes a full fan step of 250, against 60 for each face-down one: 3 * 60 +
        // 250 = 430.
        QCOMPARE(localY(0, 0, 4), 1640 + 430);
        // Any card placed on two face-down cards lies 120 twips down.
        m_table->arrange({"tableau 0: #K0 #K1"});
        QCOMPARE(localY(0, 0, 2), 1640 + 120);
        // The empty pile's target place lies one fan step above the marker.
        QCOMPARE(localY(0, 1, -1), 1640 - 250);
    }

    void tableIsCentredOnTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("stockX");
        QTest::addColumn<int>("tableauX");
        // The shift is half of the screen width less the table width, and it may be negative:
        // (9000 - 11550) / 2 = -1275.
        QTest::newRow("exact") << 11550 << 1165 << 1748;
        QTest::newRow("wider") << 19200 << 1165 + 3825 << 1748 + 3825;
        // A half twip of centring goes to the even neighbour:
        // 1165.5 -> 1166 and 1748.5 -> 1748; 1166.5 -> 1166 and 1749.5 -> 1750.
        QTest::newRow("odd by 1") << 11551 << 1166 << 1748;
        QTest::newRow("odd by 3") << 11553 << 1166 << 1750;
        // Narrower than the table: the left edge goes off the window.
        QTest::newRow("narrow") << 9000 << 1165 - 1275 << 1748 - 1275;
        QTest::newRow("very narrow") << 8000 << 1165 - 1775 << 1748 - 1775;
    }
    void tableIsCentredOnTheScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, stockX);
        QFETCH(int, tableauX);
        defineGame(7);
        games().SetScreenWidth(screen);
        // Read without localX, whose whole-number division would drop the half twip that the odd
        // widths are here to test.
        QCOMPARE(int(games().GetCordX(1, 0, 0)), stockX);
        QCOMPARE(int(games().GetCordX(0, 0, 0)), tableauX);
    }

    void takesTheScreenWidthWhenBuilt()
    {
        FixedScreen wide(15000);
        // The session of the fixture made in init() has to end before this test creates the app
        // with its own screen. cleanup() then finds an empty pointer, which reset() accepts.
        m_table.reset();
        Services services;
        services.screen = &wide;
        app::Create(services);
        defineGame(7);
        QCOMPARE(games().ScreenWidth(), 15000);
        // (15000 - 11550) / 2 = 1725, so the width was taken from the screen service without a
        // call to SetScreenWidth.
        QCOMPARE(int(games().GetCordX(1, 0, 0)), 1165 + 1725);
        app::Release();
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
