#pragma once
// The rules the solver plays by, taken from a game definition: the same card
// order test, pick-up and drop rules as the table, reduced to what a search
// needs. A card is its card value 0..51: rank value % 13 (0 Ace .. 12 King),
// suit value / 13; the colour is the suit's low bit.
#include "engine/GameDefinition.h"

#include <cstdint>

namespace solver {

using CardCode = std::uint8_t;

constexpr int kCards = 52;
constexpr int kMaxTableau = 16;
constexpr int kFoundations = 4;
constexpr int kFoundationFull = 13;  // a foundation pile takes no 14th card

inline int Rank(CardCode c) { return c % 13; }
inline int SuitOf(CardCode c) { return c / 13; }

struct Rules {
    int piles = 7;              // tableau piles
    int tableauOrder = 6;       // order code 0..15 (anything else fits nothing)
    int space = 12;             // rank that fills an empty tableau pile, 13 any card
    bool wrap = false;          // ace-king wrapping on the tableau
    bool multi = true;          // runs may be moved as a unit
    int foundationOrder = 0;    // order code; foundations always wrap
    int baseRank = 0;           // rank that starts an empty foundation pile
    bool autoplay = true;       // cards that fit a foundation go there by themselves

    // May `upper` lie directly on `lower` under `order`.
    static bool OrderFits(CardCode lower, CardCode upper, int order, bool wrap);
    bool TableauFits(CardCode lower, CardCode upper) const
    {
        return OrderFits(lower, upper, tableauOrder, wrap);
    }
    bool FoundationFits(CardCode lower, CardCode upper) const
    {
        return OrderFits(lower, upper, foundationOrder, true);
    }
    bool FillsSpace(CardCode c) const { return space == 13 || Rank(c) == space; }
    // Whether tableau piles (and foundation piles) may be exchanged without
    // changing what can be won: always without autoplay; with it only when a
    // card can fit one foundation pile at most (foundations in suit), since
    // the automatic moves otherwise depend on the piles' order.
    bool PilesInterchangeable() const;
};

// The rules of a game definition, with autoplay as given.
Rules RulesOf(const GameDefinition& def, bool autoplay);

}  // namespace solver
