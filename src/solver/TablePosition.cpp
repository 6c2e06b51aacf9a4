// The solver's position read off the table, and its moves made there.
#include "solver/TablePosition.h"

#include "engine/TableLayout.h"
#include "engine/TableModel.h"

namespace solver {

// Translates between the table and the solver in both directions: pile numbers one for one, the
// whole table into a Position, and one solver Move into a call on TableModel. PositionOfTable
// notes in picOf which table card each card code came from, and PlayOnTable looks up the card to
// move there. The Position handed to PlayOnTable must therefore match the table as it stands just
// before the move.
TablePile TablePileOf(int p)
{
    if (IsTableau(p)) return {area::Tableau, short(p)};
    if (p == kStock) return {area::Stock, 0};
    if (p == kWaste) return {area::Waste, 0};
    return {area::Foundation, short(p - kFirstFoundation)};
}

int SolverPileOf(short cell, short pile)
{
    switch (cell) {
    case area::Tableau: return pile;
    case area::Stock: return kStock;
    case area::Waste: return kWaste;
    default: return kFirstFoundation + pile;
    }
}

Position PositionOfTable(const TableModel& table, const TableLayout& layout)
{
    Position pos;
    // -1 stays for a card code that no pile read below contains.
    pos.picOf.fill(-1);
    const int tableau = std::min<int>(layout.Piles(area::Tableau), kMaxTableau);
    const auto read = [&](short cell, short pile) {
        const int solverPile = SolverPileOf(cell, pile);
        // A layout pile the solver has no place for is passed over.
        if (solverPile < 0 || solverPile >= kPileCount) return;
        Pile& into = pos.pile(solverPile);
        const short top = table.GetTop(cell, pile);
        for (short i = 0; i <= top && into.size < kCards; ++i) {
            const short id = table.GetPicID(cell, pile, i);
            // Num 4 of Suit 2 gives 4 + 26 = 30. The parts are checked for negatives as well as
            // the sum, because Num -1 with Suit 1 would give 12, a valid code for another card.
            const int value = table.Num(id) + 13 * table.Suit(id);
            if (table.Num(id) < 0 || table.Suit(id) < 0 || value >= kCards) continue;
            const auto code = CardCode(value);
            pos.picOf[code] = std::int8_t(id);
            into.push(code);
            if (IsTableau(solverPile) && table.FaceMode(id) == 0) pos.down[std::size_t(solverPile)] += 1;
        }
    };
    for (short p = 0; p < tableau; ++p) read(area::Tableau, p);
    read(area::Stock, 0);
    read(area::Waste, 0);
    for (short f = 0; f < kFoundations; ++f) read(area::Foundation, f);
    return pos;
}

bool PlayOnTable(TableModel& table, const Position& position, const Move& move)
{
    switch (move.kind) {
    case Move::Deal: {
        const short before = table.GetTop(area::Stock, 0);
        table.StockDeal();
        // The table's own count tells whether the deal happened: the stock must be exactly one
        // card shorter.
        return table.GetTop(area::Stock, 0) == before - 1;
    }
    case Move::Redeal: {
        const short before = table.GetTop(area::Waste, 0);
        table.Redeal();
        // An empty waste before the call counts as done; otherwise the redeal must have emptied
        // it.
        return before < 0 || table.GetTop(area::Waste, 0) < 0;
    }
    case Move::Cards: break;
    }
    const Pile& from = position.pile(move.from);
    if (move.count < 1 || move.count > from.size) return false;
    // The table is told the lowest card of the run: with 7 cards and a count of 3 that is
    // cards[4]. The count - 1 cards above it are passed separately below.
    const short id = position.picOf[from.cards[from.size - move.count]];
    const TablePile to = TablePileOf(move.to);
    return table.MoveCard(id, to.cell, to.pile, table.GetTop(to.cell, to.pile) + 1,
                          TableModel::PlainMove, 0, short(move.count - 1), -1);
}

}  // namespace solver
