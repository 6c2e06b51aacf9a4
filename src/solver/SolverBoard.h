#pragma once
// A position with its rules and the moves made on it, done and undone in
// place: the player's moves with the automatic moves that follow them, as
// the table makes them.
#include "solver/SolverPosition.h"

#include <cstdint>
#include <vector>

namespace solver {

struct Move {
    enum Kind : std::uint8_t { Cards, Deal, Redeal };
    Kind kind = Cards;
    std::uint8_t from = 0;   // pile the cards leave (Cards only)
    std::uint8_t to = 0;     // pile they land on
    std::uint8_t count = 1;  // cards moved: the card and those lying on it
    friend bool operator==(const Move&, const Move&) = default;
};

class Board {
public:
    Board(const Rules& rules, const Position& start);

    const Rules& rules() const { return m_rules; }
    const Position& position() const { return m_pos; }

    // Every move the player may make now: each card that may be picked up
    // (with the run on it) onto each pile that takes it, a deal from the
    // stock, or the redeal of a non-empty waste onto the empty stock.
    std::vector<Move> LegalMoves() const;
    void AppendCardMoves(int from, std::vector<Move>& out) const;
    // How many cards travel when the card at (pile, pos) is picked up, or -1.
    int PickUp(int pile, int pos) const;
    // The lowest place of the pile from which the cards up to the top may be
    // picked up together: on the tableau the bottom of the face-up run on
    // top, elsewhere the top card; the pile's size when none may be.
    // (Inline: the search asks it of every pile of every position.)
    int RunBottom(int p) const
    {
        const Pile& pile = m_pos.pile(p);
        // The stock's cards lie face down, and so may a tableau pile's top card.
        if (pile.empty() || p == kStock || (IsTableau(p) && m_pos.down[p] >= pile.size)) return pile.size;
        int bottom = pile.size - 1;
        // A run: every card lies on the one below it by the tableau order.
        if (IsTableau(p) && m_rules.multi)
            while (bottom > m_pos.down[p] && TableauFits(pile.cards[bottom - 1], pile.cards[bottom])) --bottom;
        return bottom;
    }
    bool FoundationTakes(int pile, CardCode c) const;
    // Whether some foundation pile takes the card.
    bool GoesHome(CardCode c) const { return (HomeMask() >> c) & 1; }
    // Bit c: some foundation pile takes card c now.
    std::uint64_t HomeMask() const
    {
        if (m_homeStale) refreshHomeMask();
        return m_homeMask;
    }
    // Bit c: some tableau pile takes card c (from the waste) now.
    std::uint64_t TableauMask() const
    {
        if (m_tableauStale) refreshTableauMask();
        return m_tableauMask;
    }
    // Bit p: tableau pile p is empty.
    unsigned EmptyPiles() const
    {
        if (m_tableauStale) refreshTableauMask();
        return m_spaces;
    }
    // Bit p: tableau pile p takes card c now (from another pile: a pile
    // whose top card c may lie on, or an empty pile if c fills one).
    unsigned PilesTaking(CardCode c) const
    {
        if (m_tableauStale) refreshTableauMask();
        unsigned piles = (m_spaceMask >> c) & 1 ? m_spaces : 0;
        for (std::uint64_t under = m_liesOn[c] & m_tops; under; under &= under - 1)
            piles |= 1u << m_pileOfTop[__builtin_ctzll(under)];
        return piles;
    }
    // Bit c: card c lies in the stock or the waste. Cards only ever leave
    // them, and pressing keeps their order round the stock's cycle, so in a
    // search from one position this tells the cycle.
    std::uint64_t TalonMask() const { return m_talonMask; }
    // The card at place `at` of the stock's cycle (the waste from its
    // bottom, then the stock from its top), counted from 1; the waste's top
    // card is at the place where the stock stands, its size.
    CardCode CycleCard(int at) const;
    // The cards of the stock and waste, and the place of the cycle where the
    // stock stands after n presses from where it stands now (0: the waste
    // empty, after a redeal).
    int TalonSize() const { return m_pos.pile(kStock).size + m_pos.pile(kWaste).size; }
    int PlaceAfterPresses(int n) const { return (m_pos.pile(kWaste).size + n) % (TalonSize() + 1); }
    // Bit `at`: the card at that place of the cycle is one of `cards`.
    // Pressing keeps every card at its place; one leaving the cycle moves
    // those after it one place down.
    std::uint64_t CyclePlaces(std::uint64_t cards) const;
    // The places of the cards that fit a foundation (kept until the stock's
    // cards or the foundations' change).
    std::uint64_t HomePlaces() const
    {
        const std::uint64_t home = HomeMask();
        if (home != m_placesHome || m_talonMask != m_placesTalon) {
            m_placesHome = home;
            m_placesTalon = m_talonMask;
            m_homePlaces = CyclePlaces(home);
        }
        return m_homePlaces;
    }

    // A card that can never reach its foundation, so that the position is
    // lost: it lies on a card its foundation needs first (or on face-down
    // cards above one), and no card it could be laid on is free to take it,
    // every one lying beneath it or (with autoplay) gone home for good.
    // Only for foundations built in suit in one direction; false otherwise.
    bool HasStuckCard() const;
    // A wider test of the same kind, across piles: some card can never go
    // home even if every card that might ever come free were free at once.
    // The stock and waste (which pressing reaches) and the tableau's top
    // cards are free; a free card goes home once its foundation's earlier
    // cards are home; a tableau card leaves its place, freeing the one
    // beneath, when it is free or lies at the bottom of a run that may move
    // with it, and goes home, or some card it may be laid on is free and on
    // the tableau or could come there (on a space, or on such a card), or
    // it fills a space and some pile can be emptied. Each of these is needed
    // for the card to leave in any play, so a position that can be won
    // passes; one that fails is lost. Only for foundations in suit in one
    // direction; false otherwise.
    bool HasCardNeverHome() const;

    // Whether m carries part of a run from the card it lies on to another
    // card that takes exactly the cards the first one takes (same rank and
    // colour in most games), leaving that first card on top. Gives the card
    // left on top, or -1.
    int TwinShiftUncovers(const Move& m) const;
    // Cards a and b take the same cards on the tableau (twins).
    bool SameTaker(CardCode a, CardCode b) const { return m_tableauFits[a] == m_tableauFits[b]; }
    // With autoplay, whether card c, if left uncovered, might be sent home by
    // the next step: no card its foundation takes before it lies beneath a
    // face-down card that waits for a card still under it (one step cannot
    // bring such a card up). True when the foundations are not built in suit.
    bool MightGoHomeNextStep(CardCode c) const;
    // The same asked of the position the step starts from, more closely:
    // whether one step (presses, then at most one move, then the automatic
    // moves) might bring home every card its foundation takes before c.
    // Cards come home in their foundation's order; a tableau card comes up
    // only when every card above it has left, carried off by the one move
    // (a run from the top, to another pile that takes it) or gone home
    // before it, and the move is made from one pile only. Cards of the
    // stock and waste may all show. True when the foundations are not
    // built in suit.
    bool MightComeHomeBefore(CardCode c) const;
    bool IsHome(CardCode c) const { return (m_homeCards >> c) & 1; }
    std::uint64_t HomeCards() const { return m_homeCards; }
    // Foundations are built up or down in suit, each suit's cards in one order.
    bool HomeInSuit() const { return m_homeInSuit; }
    // Some card that may lie on c is face up where a move could bring it:
    // in the stock or waste, on the tableau, or (without autoplay) on top of
    // a foundation pile.
    bool MayTakeACardNext(CardCode c) const;
    // Card c lies on the tableau under another card.
    bool Covered(CardCode c) const;
    // Every card that goes home before c is home.
    bool HomeReadyFor(CardCode c) const { return !(m_homeFirst[c] & ~m_homeCards); }

    // Makes a player's move, then the automatic moves when autoplay is on
    // (none follow a redeal). Returns the number of automatic moves.
    int Play(const Move& m);
    // A press on the stock: a deal, or a redeal when the stock is empty.
    int Press();
    // n presses known to send no card home, made at once.
    void PressQuietly(int n);
    // The automatic moves of a new deal.
    int Settle();

    // A hash of the cards of a tableau or foundation pile, bottom first,
    // kept up to date as cards come and go.
    std::uint64_t PileHash(int p) const { return m_hash[p][m_pos.pile(p).size]; }
    // The same for its lowest n cards.
    std::uint64_t PileHash(int p, int n) const { return m_hash[p][n]; }
    // The hash of a pile with card c laid on a pile of the given hash.
    static std::uint64_t HashWith(std::uint64_t hash, CardCode c)
    {
        const std::uint64_t h = (hash ^ c) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }

    // Whether move m carries back the cards of the one change made since
    // `mark`, a move between tableau piles that turned no card and was
    // followed by no automatic move: m then restores the position at `mark`.
    bool Reverses(const Move& m, std::size_t mark) const;

    // Undo: everything after a mark is taken back.
    std::size_t Mark() const { return m_log.size(); }
    void UndoTo(std::size_t mark);

private:
    struct Change {
        std::uint8_t from, to, count;
        bool turned;   // the move turned up the tableau card it uncovered
        bool redeal;   // the cards were turned over one by one (a redeal, or deals)
    };
    void moveCards(int from, int to, int count);
    void cardsMoved(int from, int to, const CardCode* cards, int count, bool back);
    void refreshHomeMask() const;
    // The cards that cannot show within one step (see MightGoHomeNextStep),
    // kept for the face-down counts and cards home they were found for.
    std::uint64_t hiddenForAStep() const;
    // The card that goes home next on each foundation built in suit (the
    // cards home only grow along m_homeNext from them).
    std::uint64_t nextHome() const;
    // Those next cards once card c (one of them) has gone home.
    std::uint64_t nextAfter(std::uint64_t next, CardCode c) const
    {
        next &= ~(std::uint64_t(1) << c);
        return m_homeNext[c] >= 0 ? next | std::uint64_t(1) << m_homeNext[c] : next;
    }
    void refreshTableauMask() const;
    void rehash(int p, int from);
    void redeal();
    int autoMoves();

public:
    bool TableauFits(CardCode lower, CardCode upper) const { return (m_tableauFits[lower] >> upper) & 1; }

private:
    bool tableauFits(CardCode lower, CardCode upper) const { return TableauFits(lower, upper); }
    bool foundationFits(CardCode lower, CardCode upper) const { return (m_homeFits[lower] >> upper) & 1; }

    Rules m_rules;
    Position m_pos;
    // Bit u of entry l: card u may lie on card l (the order tests, worked out once).
    std::array<std::uint64_t, kCards> m_tableauFits{};
    std::array<std::uint64_t, kCards> m_liesOn{};  // bit l of entry u: the same
    std::array<std::uint64_t, kCards> m_homeFits{};
    std::uint64_t m_baseMask = 0;  // the cards that start an empty foundation pile
    std::uint64_t m_spaceMask = 0; // the cards that fill an empty tableau pile
    // For the stuck-card test: the cards card c may be laid on, and the
    // cards its foundation takes before it.
    std::array<std::uint64_t, kCards> m_parents{};
    std::array<std::uint64_t, kCards> m_homeFirst{};
    std::array<std::int8_t, kCards> m_homeNext{};     // the card that goes home after c, or -1
    std::uint64_t m_firstHome = 0;                    // the first card of each suit
    // Every card goes home right after the card whose code is one less, up
    // to its foundation's last card, before place m_runEnd[c].
    bool m_homeRunsUp = false;
    std::array<std::uint8_t, kCards> m_runEnd{};
    bool m_homeInSuit = false;     // foundations up or down in suit: the test applies
    bool m_homeForGood = false;    // and with autoplay, a card home stays there
    std::vector<Change> m_log;
    // Worked out again on demand after the piles they depend on change.
    mutable std::uint64_t m_homeMask = 0;
    mutable std::uint64_t m_tableauMask = 0;
    mutable bool m_homeStale = true;
    mutable bool m_tableauStale = true;
    // With the tableau mask: the tableau piles' top cards, the pile of
    // each, and the empty piles (bit p).
    mutable std::uint64_t m_tops = 0;
    mutable std::array<std::int8_t, kCards> m_pileOfTop{};
    mutable unsigned m_spaces = 0;
    std::uint64_t m_talonMask = 0;
    // hiddenForAStep's answer, and the face-down counts and cards home it
    // was found for.
    mutable bool m_hiddenKnown = false;
    mutable std::array<std::uint8_t, kMaxTableau> m_hiddenDown{};
    mutable std::uint64_t m_hiddenHome = 0, m_hidden = 0;
    // HomePlaces for these cards of the stock and foundations' cards.
    mutable std::uint64_t m_placesTalon = ~std::uint64_t(0), m_placesHome = 0, m_homePlaces = 0;
    std::uint64_t m_homeCards = 0;  // the cards on the foundations
    std::uint64_t m_present = 0;    // every card of the position
    // Entry i of pile p: the hash of its lowest i cards.
    std::array<std::array<std::uint64_t, kCards + 1>, kPileCount> m_hash{};
};

}  // namespace solver
