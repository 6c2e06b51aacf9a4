#pragma once
// The solver's own compact position: every pile as a run of card bytes,
// bottom first, and the number of face-down cards at the bottom of each
// tableau pile. Stock cards lie face down, waste and foundation cards face up.
// Piles are numbered in one row: tableau 0..kMaxTableau-1, then the stock,
// the waste and the four foundation piles.
#include "solver/SolverRules.h"

#include <QString>
#include <array>
#include <cstdint>

namespace solver {

constexpr int kStock = kMaxTableau;
constexpr int kWaste = kMaxTableau + 1;
constexpr int kFirstFoundation = kMaxTableau + 2;
constexpr int kPileCount = kFirstFoundation + kFoundations;

inline bool IsTableau(int pile) { return pile >= 0 && pile < kMaxTableau; }
inline bool IsFoundation(int pile) { return pile >= kFirstFoundation && pile < kPileCount; }

struct Pile {
    std::uint8_t size = 0;
    std::array<CardCode, kCards> cards{};

    bool empty() const { return size == 0; }
    CardCode top() const { return cards[size - 1]; }
    void push(CardCode c) { cards[size++] = c; }
    CardCode pop() { return cards[--size]; }
    friend bool operator==(const Pile& a, const Pile& b);
};

struct Position {
    std::array<Pile, kPileCount> piles{};
    std::array<std::uint8_t, kMaxTableau> down{};  // face-down cards of each tableau pile
    // The table's card id of each card value, to name moves as the table does.
    std::array<std::int8_t, kCards> picOf{};

    Pile& pile(int p) { return piles[p]; }
    const Pile& pile(int p) const { return piles[p]; }
    int CardsHome() const;
    bool Won() const { return CardsHome() == kCards; }
    // Face up: every waste and foundation card, tableau cards above the face-down ones.
    bool FaceUp(int pile, int pos) const;
    // Same cards in the same places and faces (the card ids are not compared).
    bool SameTable(const Position& other, int tableauPiles) const;
    // One line per pile in use, e.g. "tableau 2: #K3 Q1", for messages.
    QString Text(int tableauPiles) const;
};

// "K3": rank letter and suit digit.
QString CardText(CardCode c);

}  // namespace solver
