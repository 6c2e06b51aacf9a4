// The solver plays by the table's rules: over many positions reached by
// random play, in every standard game and in random created games, with
// autoplay on and off, the solver lists exactly the moves the table allows,
// and each move leaves both with the same table.
#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/LegalMoves.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "settings/OptionSettings.h"
#include "solver/TablePosition.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <algorithm>

using namespace solver;

namespace {

// Plays the same random moves on the game table and on the solver's Board and requires the two to
// agree at each step. playAlongside sets up both from one definition and deal number, compares the
// positions, then the move lists, and picks one of the shared moves for both to play. asTableMove
// puts a solver move into the table's own form, and sortedTexts makes two lists comparable
// whatever their order. The generators have fixed seeds, so a failing run can be repeated.
LegalMove asTableMove(const Position& pos, const Move& m)
{
    const TablePile from = TablePileOf(m.from);
    const TablePile to = TablePileOf(m.to);
    switch (m.kind) {
    case Move::Deal:
        return {LegalMove::StockDeal, pos.picOf[pos.pile(kStock).top()], area::Stock, 0,
                area::Waste, 0, 0};
    case Move::Redeal:
        return {LegalMove::Redeal, -1, area::Waste, 0, area::Stock, 0, 0};
    case Move::Cards: break;
    }
    const Pile& src = pos.pile(m.from);
    // The card that leads the run lies count places below the pile's end: with size 7 and count 3
    // it is cards[4], and the two cards on top of it give carried = 2.
    return {LegalMove::CardMove, pos.picOf[src.cards[src.size - m.count]], from.cell, from.pile,
            to.cell, to.pile, short(m.count - 1)};
}

QString moveText(const LegalMove& m)
{
    // All seven values that asTableMove fills go into the text, so two moves that differ in any of
    // them cannot pass as equal.
    return QStringLiteral("%1:%2 %3/%4->%5/%6 +%7")
        .arg(int(m.kind)).arg(m.picID).arg(m.fromCell).arg(m.fromPile).arg(m.toCell).arg(m.toPile)
        .arg(m.carried);
}

QStringList sortedTexts(const QList<LegalMove>& moves)
{
    QStringList texts;
    for (const LegalMove& m : moves) texts << moveText(m);
    // Sorting keeps duplicates, so a move listed twice on one side only still fails the
    // comparison.
    texts.sort();
    return texts;
}

// The fields are drawn from rng in a fixed order; adding or moving a draw changes the games that
// follow for the same seed.
GameDefinition randomDefinition(QRandomGenerator& rng, int index)
{
    GameDefinition def;
    def.GameName = QStringLiteral("Random %1").arg(index);
    // The upper bound is exclusive, so this gives 4 to 9 piles.
    def.HPiles = qint16(rng.bounded(4, 10));
    def.HOrder = qint16(rng.bounded(16));
    def.HSpace = qint16(rng.bounded(14));
    def.HAK = qint16(rng.bounded(2));
    def.HMulti = qint16(rng.bounded(2));
    // The studio offers foundation orders 0..8; any order code must work.
    def.GOrder = qint16(rng.bounded(4) == 0 ? rng.bounded(16) : rng.bounded(9));
    def.GBase = qint16(rng.bounded(14));
    def.GCards = qint16(rng.bounded(5));
    def.Suits = 2;
    return def;
}

struct Counts {
    int positions = 0;
    int moves = 0;
};

// Plays `steps` random moves on the table and on the solver's board side by
// side, comparing the moves both allow and the tables after each.
void playAlongside(const GameDefinition& def, int number, bool autoplay, int steps,
                   QRandomGenerator& rng, Counts& counts)
{
    // The saved setting has to match the autoplay handed to RulesOf below, or table and board
    // would play by different rules.
    OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
    app::definitions().SetDefinition(def);
    BuildTableLayout();
    QVERIFY(app::table().Init(number));
    app::game().SetGame_Running(true);
    app::game().SetGame_Status(1);
    TableModel& table = app::table();
    const TableLayout& layout = app::layout();

    const Rules rules = RulesOf(def, autoplay);
    // The board copies the table as dealt, before automatic moves. Each side then makes its own,
    // so the first comparison in the loop covers those too.
    Board board(rules, PositionOfTable(table, layout));
    table.AutoMoveCheck();  // as a new game starts
    board.Settle();
    const QString where = QStringLiteral("%1 #%2 autoplay %3").arg(def.GameName).arg(number).arg(autoplay);

    for (int step = 0; step < steps; ++step) {
        const Position seen = PositionOfTable(table, layout);
        // Positions are compared before moves because asTableMove looks up the board's moves in
        // the table's position, which only works while both are the same.
        QVERIFY2(board.position().SameTable(seen, rules.piles),
                 qPrintable(where + QStringLiteral(" step %1\nsolver:\n%2table:\n%3")
                                        .arg(step).arg(board.position().Text(rules.piles), seen.Text(rules.piles))));
        const QList<LegalMove> tableMoves = ListLegalMoves(table, layout);
        QList<LegalMove> solverMoves;
        const std::vector<Move> moves = board.LegalMoves();
        for (const Move& m : moves) solverMoves << asTableMove(seen, m);
        QCOMPARE(sortedTexts(solverMoves), sortedTexts(tableMoves));
        ++counts.positions;
        if (moves.empty()) return;
        const Move m = moves[rng.bounded(int(moves.size()))];
        QVERIFY2(PlayOnTable(table, seen, m), qPrintable(where + QStringLiteral(" move ") + moveText(asTableMove(seen, m))));
        board.Play(m);
        ++counts.moves;
    }
}

}  // namespace

class TestSolverRules : public QObject {
    Q_OBJECT
private slots:
    void init() { m_table = TableFixture::FreshSession(); }
    // The old fixture has to go before init makes the next one: assigning over it would build the
    // new one first and destroy the old one afterwards.
    void cleanup() { m_table.reset(); }

    void standardGamesAgreeWithTheTable()
    {
        QRandomGenerator rng(20261215);
        Counts counts;
        for (const QString& name : Definitions::StandardGameNames()) {
            QVERIFY(app::definitions().Init(name));
            const GameDefinition def = app::definitions().Definition();
            for (int deal = 1; deal <= 16; ++deal) {
                // Deal numbers run from 7919 to 126704, and even deals use autoplay, so each game
                // gets eight deals either way.
                playAlongside(def, deal * 7919, deal % 2 == 0, 150, rng, counts);
                // A failed check inside playAlongside leaves only that function, so the loop has
                // to ask for the failure itself.
                if (QTest::currentTestFailed()) return;
            }
        }
        QVERIFY2(counts.positions > 10000, qPrintable(QString::number(counts.positions)));
    }

    void createdGamesAgreeWithTheTable()
    {
        QRandomGenerator rng(4711);
        Counts counts;
        for (int game = 0; game < 120; ++game) {
            const GameDefinition def = randomDefinition(rng, game);
            playAlongside(def, int(rng.bounded(1, 1000000)), rng.bounded(2) == 0, 120, rng, counts);
            if (QTest::currentTestFailed()) return;
        }
        // At most 120 games of 120 steps give 14400 positions; asking for more than 10000 keeps
        // the test from passing on games that end after a few moves.
        QVERIFY2(counts.positions > 10000, qPrintable(QString::number(counts.positions)));
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestSolverRules)
#include "tst_solver_rules.moc"
