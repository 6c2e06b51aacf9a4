#include "solver/PositionsBefore.h"

#include "solver/PositionKey.h"

#include <algorithm>
#include <bit>

namespace solver {

PositionsBefore::PositionsBefore(const Position& start)
{
    for (int t : {kStock, kWaste})
        for (int i = 0; i < start.pile(t).size; ++i) m_cycle |= std::uint64_t(1) << start.pile(t).cards[i];
}

void PositionsBefore::Collect(const Board& board, std::uint64_t piles, bool talonFree, bool symmetric,
                              std::vector<std::uint64_t>& keys) const
{
    const Position& pos = board.position();
    if (!talonFree) placesBefore(board, piles, keys);
    pilesBefore(board, piles, symmetric, talonFree ? -1 : pos.pile(kWaste).size, keys);
    // Where the stock stands counts, cards laid from it are not looked back
    // on: it might have stood at any of many places before each, and the
    // searches seldom meet one of those positions (under one key in a
    // thousand).
    if (!talonFree) return;
    for (int p = 0; p < board.rules().piles; ++p) {
        const Pile& pile = pos.pile(p);
        const int faceUp = pile.size - pos.down[p];
        std::uint64_t talon = board.TalonMask();
        for (int lifted = 1; lifted <= faceUp; ++lifted) {
            // The card laid first of those lifted, onto the card below it
            // (face up) or into the space.
            const CardCode c = pile.cards[pile.size - lifted];
            if (!((m_cycle >> c) & 1) || board.GoesHome(c)) break;
            const int below = pile.size - lifted - 1;
            if (below < 0 ? !board.rules().FillsSpace(c) : below < pos.down[p] || !board.TableauFits(pile.cards[below], c))
                break;
            talon |= std::uint64_t(1) << c;
            const std::uint64_t before = WithPile(board, piles, symmetric, p, board.PileHash(p, below + 1));
            keys.push_back(KeyWithTalon(before, talon, -1));
        }
    }
}

// The same position with the stock at an earlier place, from which pressing
// comes here without showing a card that fits a foundation.
void PositionsBefore::placesBefore(const Board& board, std::uint64_t pilesKey, std::vector<std::uint64_t>& keys) const
{
    const std::uint64_t talon = board.TalonMask();
    const std::uint64_t fits = board.HomePlaces();
    const int places = std::popcount(talon) + 1;
    const int here = board.position().pile(kWaste).size;
    const std::uint64_t mixedTalon = MixKey(talon);
    for (int at = here == 0 ? places - 1 : here - 1; at != here; at = at == 0 ? places - 1 : at - 1) {
        if ((fits >> at) & 1) break;
        keys.push_back(KeyWithTalonTerm(pilesKey, TalonTermAt(mixedTalon, at)));
    }
}

// The same position with a run from the top of one tableau pile lying on
// the top card of another pile instead, or alone on an empty one. Carried
// back here it turns no card (it comes onto a face-up card, or into a
// space) and sends none home: the card it leaves on top lies face up here
// too, where it has not gone home.
void PositionsBefore::pilesBefore(const Board& board, std::uint64_t pilesKey, bool symmetric,
                                  int wasteSize, std::vector<std::uint64_t>& keys) const
{
    const Position& pos = board.position();
    const int piles = board.rules().piles;
    const std::uint64_t talonTerm = TalonTerm(board.TalonMask(), wasteSize);
    // Each pile's term in the key as it stands, worked out when first needed.
    std::array<std::uint64_t, kMaxTableau> terms;
    unsigned known = 0;
    const auto termNow = [&](int p) {
        if (!((known >> p) & 1)) {
            terms[p] = PileTerm(board, symmetric, p, board.PileHash(p));
            known |= 1u << p;
        }
        return terms[p];
    };
    // The cards some pile could take now: no other card came from one.
    const std::uint64_t taken = board.TableauMask();
    for (int p = 0; p < piles; ++p) {
        const Pile& pile = pos.pile(p);
        // Down from the top card, while the cards above i can be picked up
        // with it.
        const int lowest = board.RunBottom(p);
        for (int i = pile.size - 1; i >= lowest; --i) {
            // The run came onto the card below it, or into the space; that
            // card, on top there, must not fit a foundation (with autoplay it
            // would have gone home; without, it is simply not looked for).
            const CardCode bottom = pile.cards[i];
            if (!((taken >> bottom) & 1)) continue;
            if (i == 0 ? !board.rules().FillsSpace(bottom)
                       : i == pos.down[p] || !board.TableauFits(pile.cards[i - 1], bottom) || board.GoesHome(pile.cards[i - 1]))
                continue;
            // A whole pile from an empty one, where piles may be exchanged,
            // is this position itself.
            unsigned onto = board.PilesTaking(bottom) & ~(1u << p);
            if (i == 0 && symmetric) onto &= ~board.EmptyPiles();
            if (onto == 0) continue;
            const std::uint64_t without = pilesKey - termNow(p) + PileTerm(board, symmetric, p, board.PileHash(p, i));
            for (; onto; onto &= onto - 1) {
                const int q = std::countr_zero(onto);
                std::uint64_t hash = board.PileHash(q);
                for (int j = i; j < pile.size; ++j) hash = Board::HashWith(hash, pile.cards[j]);
                keys.push_back(KeyWithTalonTerm(without - termNow(q) + PileTerm(board, symmetric, q, hash), talonTerm));
            }
        }
    }
}

}  // namespace solver
