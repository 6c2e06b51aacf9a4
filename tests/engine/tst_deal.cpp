// The deal: the same name and number always give the same table, which
// matches an independent model of the generator and the deal
// (tools/deal_golden.py wrote the expected tables), and what the deal shows.
#include "core/App.h"
#include "game/NewGameNumber.h"
#include "core/TableSetup.h"
#include "engine/DealRandom.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "settings/OptionSettings.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {

// Deals games by definition and number and checks the resulting piles, the cards' state and what
// the surface was told to show. Standard games go through the fixture's deal(); created ones are
// set up with defineGame() and then dealt with play().Init(). The fixture's table() turns the
// result into one text line per pile, from the bottom card to the top one. A card is written as
// its rank and a suit digit, and "#" marks a card lying face down. A new fixture for each test
// keeps one deal from affecting the next.
TableModel& play() { return app::table(); }

// Makes the current definition a created game and builds its layout.
void defineGame(short piles, short goalOrder, short base, short initial, short space = 12)
{
    Definitions& def = app::definitions();
    def.SetGameName(QStringLiteral("Created"));
    def.Home(piles, 6, space, 0, 1, 2, 0);
    def.Goal(goalOrder, base, initial);
    BuildTableLayout();
}

int countCards(const QString& line)
{
    // Counts what follows the colon. "tableau 1: #J3 62" gives 2; for "foundation 0:" nothing
    // follows, and skipping empty parts makes that 0 instead of 1.
    return line.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

}  // namespace

class TestDeal : public QObject {
    Q_OBJECT
private slots:
    void init() { m_table = std::make_unique<TableFixture>(); }
    // Destroys the fixture here because the assignment in init() builds the new one before it lets
    // go of the old, and two would exist side by side.
    void cleanup() { m_table.reset(); }

    void dealsAsTheIndependentModel_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Klondike 1") << "Klondike" << QVariant(1) << QStringList{
            "foundation 0:", "foundation 1:", "foundation 2:", "foundation 3:",
            "stock 0: #81 #30 #60 #Q1 #Q3 #70 #61 #21 #53 #Q0 #52 #33 #43 #41 #K1 #90 #91 #80 #T1 #A0 #K2 #72 #83 #40",
            "waste 0:",
            "tableau 0: K3",
            "tableau 1: #J3 62",
            "tableau 2: #23 #73 71",
            "tableau 3: #T2 #A2 #93 T3",
            "tableau 4: #82 #32 #J0 #20 A1",
            "tableau 5: #Q2 #22 #51 #31 #A3 63",
            "tableau 6: #T0 #92 #J2 #J1 #42 #50 K0"};
        // Four Kings are home before the piles are dealt, which leaves 52 - 4 - 28 = 20 cards for
        // the stock instead of Klondike's 24.
        QTest::newRow("Klondike Reversed 77") << "Klondike Reversed" << QVariant(77) << QStringList{
            "foundation 0: K0", "foundation 1: K1", "foundation 2: K2", "foundation 3: K3",
            "stock 0: #T1 #60 #80 #A2 #50 #90 #81 #41 #30 #72 #33 #43 #61 #22 #T0 #83 #J1 #20 #51 #23",
            "waste 0:",
            "tableau 0: 70",
            "tableau 1: #A0 73",
            "tableau 2: #J0 #32 40",
            "tableau 3: #63 #T2 #91 53",
            "tableau 4: #A1 #82 #62 #Q0 J3",
            "tableau 5: #71 #42 #J2 #Q2 #31 21",
            "tableau 6: #T3 #52 #Q1 #A3 #Q3 #93 92"};
        // The number is passed as text here and as an int in the other rows; both forms must lead
        // to a deal.
        QTest::newRow("Lawn \"4711\" as text") << "Lawn" << QVariant(QStringLiteral("4711")) << QStringList{
            "foundation 0:", "foundation 1:", "foundation 2:", "foundation 3:",
            "stock 0: #Q0 #53 #73 #31 #23 #Q3 #T0 #70 #T2 #40 #J1 #T1 #43 #J3 #61 #20 #21 #A0 #41 #A2 #J0 #K1 #J2 #72",
            "waste 0:",
            "tableau 0: 91",
            "tableau 1: #93 T3",
            "tableau 2: #33 #A1 81",
            "tableau 3: #50 #Q1 #83 A3",
            "tableau 4: #92 #42 #90 #51 K2",
            "tableau 5: #32 #K0 #71 #K3 #63 62",
            "tableau 6: #Q2 #82 #60 #22 #30 #52 80"};
    }
    void dealsAsTheIndependentModel()
    {
        QFETCH(QString, game);
        QFETCH(QVariant, number);
        QFETCH(QStringList, expected);
        QVERIFY(m_table->deal(game, number));
        QCOMPARE(m_table->table(), expected);
    }

    void createdGamesDealAsTheModel_data()
    {
        QTest::addColumn<int>("piles");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("expected");
        // Nine piles take 1 + 2 + ... + 9 = 45 cards, so 7 of the 52 remain.
        QTest::newRow("nine piles keep seven in the stock") << 9 << 0 << 0 << 2 << QStringList{
            "foundation 0:", "foundation 1:", "foundation 2:", "foundation 3:",
            "stock 0: #82 #31 #51 #T2 #21 #J3 #42",
            "waste 0:",
            "tableau 0: K3",
            "tableau 1: #T1 Q2",
            "tableau 2: #80 #60 A1",
            "tableau 3: #J2 #63 #53 K0",
            "tableau 4: #30 #K2 #70 #43 72",
            "tableau 5: #40 #50 #A3 #32 #J1 52",
            "tableau 6: #T0 #22 #62 #71 #90 #83 81",
            "tableau 7: #20 #73 #61 #J0 #T3 #92 #23 91",
            "tableau 8: #A0 #Q1 #41 #93 #Q3 #A2 #33 #Q0 K1"};
        // Base 6 is the Seven, as ranks count from 0, and two initial cards fill only the first
        // two foundations. The stock gets 52 - 2 - 10 = 40 cards. Its text is split into two
        // literals without a comma between them, so they join into one list entry.
        QTest::newRow("four piles, two Sevens home") << 4 << 6 << 2 << 31 << QStringList{
            "foundation 0: 70", "foundation 1: 71", "foundation 2:", "foundation 3:",
            "stock 0: #20 #50 #J1 #Q3 #60 #51 #21 #43 #J0 #52 #42 #53 #41 #Q1 #80 #81 #91 #62 #31 "
            "#33 #92 #30 #K0 #40 #63 #23 #A3 #22 #T3 #K1 #93 #Q2 #90 #73 #82 #32 #A0 #J2 #T1 #A2",
            "waste 0:",
            "tableau 0: T0",
            "tableau 1: #83 K3",
            "tableau 2: #A1 #T2 K2",
            "tableau 3: #Q0 #J3 #61 72"};
    }
    void createdGamesDealAsTheModel()
    {
        QFETCH(int, piles);
        QFETCH(int, base);
        QFETCH(int, initial);
        QFETCH(int, number);
        QFETCH(QStringList, expected);
        defineGame(short(piles), 0, short(base), short(initial));
        QVERIFY(play().Init(number));
        QCOMPARE(m_table->table(), expected);
        // With a fixed base the table takes the rank straight from the definition; the random
        // base, code 13, is tested separately.
        QCOMPARE(play().BaseCard(), short(base));
    }

    void sameNumberSameDealOnEveryRun()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 12345));
        const QStringList first = m_table->table();
        // Random numbers drawn in between change nothing.
        for (int i = 0; i < 77; ++i) NewNumberGenerator().Draw();
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), QStringLiteral("12345")));
        QCOMPARE(m_table->table(), first);
        // A double without a fraction counts as the same number as the int and the text above.
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 12345.0));
        QCOMPARE(m_table->table(), first);
        // Neighbouring numbers must give different tables; otherwise the comparisons above would
        // also hold for a deal that ignores its number.
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 12346));
        QVERIFY(m_table->table() != first);
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        const QStringList one = m_table->table();
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 2));
        QVERIFY(m_table->table() != one);
    }

    void reversedStartsWithTheKingsHome()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike Reversed"), 5));
        for (short p = 0; p < 4; ++p) {
            // GetTop() is the position of the top card, counted from 0: 0 means one card and -1 an
            // empty pile. The short() casts are there because QCOMPARE wants the same type on both
            // sides.
            QCOMPARE(play().GetTop(area::Foundation, p), short(0));
            const short king = play().GetTopPicID(area::Foundation, p);
            QCOMPARE(play().Num(king), short(12));
            // Each King lies on the foundation with its own suit number, not merely on any free
            // one.
            QCOMPARE(play().Suitpile(king), p);
            QCOMPARE(play().FaceMode(king), short(-1));
        }
        QCOMPARE(play().GetTop(area::Stock, 0) + 1, 20);
        QCOMPARE(play().BaseCard(), short(12));
    }

    void tableauDealShape_data()
    {
        // The stock is what the triangle of piles leaves over: 52 - n(n + 1) / 2, so 4 piles leave
        // 42, 7 leave 24 and 9 leave 7.
        QTest::addColumn<int>("piles");
        QTest::addColumn<int>("stock");
        QTest::newRow("4") << 4 << 42;
        QTest::newRow("7") << 7 << 24;
        QTest::newRow("9") << 9 << 7;
    }
    void tableauDealShape()
    {
        QFETCH(int, piles);
        QFETCH(int, stock);
        defineGame(short(piles), 0, 0, 0);
        QVERIFY(play().Init(99));
        QCOMPARE(play().GetTop(area::Stock, 0) + 1, stock);
        for (short p = 0; p < piles; ++p) {
            // Pile p holds p + 1 cards, so its top position is p, and the p cards below the top
            // are closed. A FaceMode of -1 marks the open card.
            QCOMPARE(play().GetTop(area::Tableau, p), p);
            QCOMPARE(play().ClosedCards(p), p);
            QCOMPARE(play().FaceMode(play().GetTopPicID(area::Tableau, p)), short(-1));
        }
        // The stock holds the rest in PicID order, the highest on top.
        for (short pos = 1; pos < stock; ++pos)
            QVERIFY(play().GetPicID(area::Stock, 0, pos) > play().GetPicID(area::Stock, 0, pos - 1));
    }

    void aRandomBaseStartsFromTheAce()
    {
        // Asks for four cards home together with base 13, the code for a random base. With a real
        // rank they would be laid out, as in Klondike Reversed.
        defineGame(7, 0, 13, 4);
        QVERIFY(play().Init(3));
        QCOMPARE(play().BaseCard(), short(0));
        // Base code 13 puts no card home (no rank 13) and shows marker 13.
        QCOMPARE(play().GetTop(area::Foundation, 0), short(-1));
        QCOMPARE(m_table->surface.picture(TableController::MarkerSprite(area::Foundation, 0)),
                 (PictureRef{PictureKind::Marker, 13}));
    }

    void theDealShowsEveryCardAndMarker()
    {
        QVERIFY(m_table->deal(QStringLiteral("Lawn"), 8));
        const RecordingSurface& s = m_table->surface;
        // One less than the 52 cards, although the loop below finds all ids from 0 to 51 visible:
        // one card sprite is not counted as created.
        QCOMPARE(s.createdCount(SpriteKind::Card), 51);
        QCOMPARE(s.createdCount(SpriteKind::Home), 7);
        QCOMPARE(s.createdCount(SpriteKind::Right), 4);
        QCOMPARE(s.createdCount(SpriteKind::Res), 0);
        const TableLayout& g = app::layout();
        for (short id = 0; id < 52; ++id) {
            const TablePlace at = play().CardPlace(id);
            QVERIFY(s.isVisible(TableController::CardSprite(id)));
            // An open card shows its own face, and all closed cards share the one back picture the
            // controller currently uses.
            const PictureRef expected = play().FaceMode(id) == -1
                ? PictureRef{PictureKind::Face, play().Face(id)}
                : PictureRef{PictureKind::Back, app::tableController().BackPicture()};
            QCOMPARE(s.picture(TableController::CardSprite(id)), expected);
            // Positions are compared for the stock alone. The x comes from the layout, but the y
            // has to be asked of the table.
            if (at.Cell == area::Stock)
                QCOMPARE(s.pos(TableController::CardSprite(id)),
                         QPoint(g.GetCordX(at.Cell, at.Pile, at.Pos), app::table().GetCordY(at.Cell, at.Pile, at.Pos)));
        }
        // Each tableau card lies above the one below it.
        for (short p = 0; p < 7; ++p)
            for (short pos = 1; pos <= play().GetTop(0, p); ++pos)
                QVERIFY(s.isAbove(TableController::CardSprite(play().GetPicID(0, p, pos)),
                                  TableController::CardSprite(play().GetPicID(0, p, pos - 1))));
        // Lawn fills an empty pile with any card: marker 14.
        QCOMPARE(s.picture(TableController::MarkerSprite(area::Tableau, 3)), (PictureRef{PictureKind::Marker, 14}));
        QCOMPARE(s.pos(TableController::MarkerSprite(area::Tableau, 3)), QPoint(g.GetCordX(0, 3, 0), 560 + 1640));
        // The foundation marker carries the base code: Lawn starts from the Ace, code 0, just as
        // the random base showed marker 13.
        QCOMPARE(s.picture(TableController::MarkerSprite(area::Foundation, 2)), (PictureRef{PictureKind::Marker, 0}));
        QCOMPARE(s.picture(TableController::MarkerSprite(area::Waste, 0)), (PictureRef{PictureKind::Marker, 14}));
        QCOMPARE(s.picture(TableController::MarkerSprite(area::Stock, 0)), (PictureRef{PictureKind::Marker, 16}));
        QVERIFY(s.isVisible(TableController::MarkerSprite(area::Stock, 0)));
        QVERIFY(!s.isVisible({SpriteKind::Home, 0}));
        // The deal animates the tableau with two steps per card.
        QCOMPARE(s.animationSteps, 2 * 28);
    }

    void aGameNumberThatIsNotANumberIsRefused_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::newRow("letters") << QVariant(QStringLiteral("abc"));
        QTest::newRow("empty") << QVariant(QString());
        // A QVariant without any value, as distinct from the empty text in the row above.
        QTest::newRow("nothing") << QVariant();
    }
    void aGameNumberThatIsNotANumberIsRefused()
    {
        QFETCH(QVariant, number);
        // The table refuses it silently; telling the player is the game's part.
        QVERIFY(!m_table->deal(QStringLiteral("Klondike"), number));
        QCOMPARE(m_table->prompts.messages.size(), 0);
        QCOMPARE(m_table->surface.createdCount(SpriteKind::Card), 0);
        // This check is what speaks to the player. It runs after the two silent checks so that its
        // message cannot be mistaken for one from the deal.
        QVERIFY(!CheckGameNumber(number));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY(m_table->prompts.lastMessage().contains(QStringLiteral("not a number")));
        QCOMPARE(play().TotalCards(), short(0));
        // No cards and an empty stock: the refusal comes before anything is dealt.
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
    }

    void aRefusedNumberLeavesTheRunningDealAlone()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        const QStringList before = m_table->table();
        // Calls the table directly, so the definition stays that of the running game. "12x" begins
        // with digits, so a reader that stopped at the first letter would wrongly take it as 12.
        // The number has to be checked before the old table is cleared.
        QVERIFY(!play().Init(QStringLiteral("12x")));
        QCOMPARE(m_table->table(), before);
    }

    void dealingAgainReplacesTheTable()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        QVERIFY(m_table->deal(QStringLiteral("Excel"), 2));
        // The same counts as after a single deal: a second deal may not add a second set of
        // sprites.
        QCOMPARE(m_table->surface.createdCount(SpriteKind::Card), 51);
        QCOMPARE(m_table->surface.createdCount(SpriteKind::Home), 7);
        // Adds up the cards of all piles, since leftovers from the first game or cards lost
        // between the two would change the total of 52.
        int cards = 0;
        for (const QString& line : m_table->table()) cards += countCards(line);
        QCOMPARE(cards, 52);
    }

private:
    // Empty between tests; each test slot may rely on it because init() has filled it.
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestDeal)
#include "tst_deal.moc"
