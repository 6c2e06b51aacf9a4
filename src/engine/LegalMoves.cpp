// The list of the player's possible moves, from the table's own rules.
#include "engine/LegalMoves.h"

#include "engine/TableLayout.h"
#include "engine/TableModel.h"

namespace {

// Cards of one pile that may be picked up, each onto every pile that takes it.
void cardMovesFrom(const TableModel& table, const TableLayout& layout, short cell, short pile,
                   QList<LegalMove>& out)
{
    const short top = table.GetTop(cell, pile);
    for (short pos = 0; pos <= top; ++pos) {
        const short card = table.GetPicID(cell, pile, pos);
        const short carried = table.PickUpCarried(card);
        if (carried < 0) continue;
        // A drop on the pile the card comes from is no move (MoveCard refuses it).
        for (short p = 0; p < layout.Piles(area::Tableau); ++p)
            if (!(cell == area::Tableau && p == pile) && table.TableauAccepts(card, p))
                out.append({LegalMove::CardMove, card, cell, pile, area::Tableau, p, carried});
        if (carried != 0) continue;
        for (short p = 0; p < layout.Piles(area::Foundation); ++p)
            if (!(cell == area::Foundation && p == pile) && table.FoundationAccepts(card, p))
                out.append({LegalMove::CardMove, card, cell, pile, area::Foundation, p, 0});
    }
}

}  // namespace

QList<LegalMove> ListLegalMoves(const TableModel& table, const TableLayout& layout)
{
    QList<LegalMove> moves;
    for (short p = 0; p < layout.Piles(area::Tableau); ++p)
        cardMovesFrom(table, layout, area::Tableau, p, moves);
    for (short p = 0; p < layout.Piles(area::Waste); ++p)
        cardMovesFrom(table, layout, area::Waste, p, moves);
    for (short p = 0; p < layout.Piles(area::Foundation); ++p)
        cardMovesFrom(table, layout, area::Foundation, p, moves);
    if (table.GetTop(area::Stock, 0) >= 0) {
        moves.append({LegalMove::StockDeal, table.GetTopPicID(area::Stock, 0), area::Stock, 0,
                      area::Waste, 0, 0});
    } else if (table.GetTop(area::Waste, 0) >= 0 && table.StockMark() == TableModel::kRedealPossible) {
        moves.append({LegalMove::Redeal, -1, area::Waste, 0, area::Stock, 0, 0});
    }
    return moves;
}
