// Automatic moves to the foundations.
#include "engine/TableModel.h"

#include "engine/TableLayout.h"

#include <algorithm>

void TableModel::AutoMoveCheck()
{
    if (!listener().GameInPlay()) return;
    const TableLayout& games = *m_layout;
    if (games.DisAutoPlay() == -1) return;

    // The top card of every foundation pile, or whether it is empty or full.
    constexpr short kEmpty = -1, kFull = -2;
    const int order = games.Order(area::Foundation);
    const short homes = std::min<short>(games.Piles(area::Foundation), kMaxPiles);
    short homeTops[kMaxPiles];
    for (short p = 0; p < homes; ++p) {
        const short top = GetTop(area::Foundation, p);
        homeTops[p] = top < 0 ? kEmpty : top >= 12 ? kFull : GetPicID(area::Foundation, p, top);
    }
    const auto goesHome = [&](short picID) {
        for (short p = 0; p < homes; ++p) {
            if (homeTops[p] == kEmpty ? Num(picID) == m_baseCard
                                      : homeTops[p] != kFull && OrderFits(homeTops[p], picID, order, true))
                return true;
        }
        return false;
    };

    // The first card, tableau piles from the left and then the waste, that
    // a foundation takes. One move is enough: its own MoveCard runs the next scan.
    short candidate = -1;
    for (short p = 0; p < games.Piles(area::Tableau) && candidate < 0; ++p)
        if (GetTop(area::Tableau, p) >= 0 && goesHome(GetTopPicID(area::Tableau, p)))
            candidate = GetTopPicID(area::Tableau, p);
    if (candidate < 0 && GetTop(area::Waste, 0) >= 0 && goesHome(GetTopPicID(area::Waste, 0)))
        candidate = GetTopPicID(area::Waste, 0);
    // The switch is read only when there is something to move.
    if (candidate < 0 || !listener().AutoPlayOn()) return;
    TryFoundation(candidate);
}

bool TableModel::TryFoundation(short picID)
{
    // A full pile is passed over: it takes no 14th card, so it must not stop
    // the search for another pile.
    for (short p = 0; p < m_layout->Piles(area::Foundation); ++p) {
        if (!FoundationAccepts(picID, p)) continue;
        if (!MoveCard(picID, area::Foundation, p, GetTop(area::Foundation, p) + 1, PlainMove, 1,
                      0, -1))
            return false;
        listener().AutoMoved();
        return true;
    }
    return false;
}
