// The solver's board: legal moves, moves with their automatic moves, undo.
#include "solver/SolverBoard.h"

#include <algorithm>

namespace solver {

Board::Board(const Rules& rules, const Position& start) : m_rules(rules), m_pos(start)
{
    m_log.reserve(1024);
    for (int l = 0; l < kCards; ++l) {
        for (int u = 0; u < kCards; ++u) {
            if (rules.TableauFits(CardCode(l), CardCode(u))) {
                m_tableauFits[l] |= std::uint64_t(1) << u;
                m_liesOn[u] |= std::uint64_t(1) << l;
            }
            if (rules.FoundationFits(CardCode(l), CardCode(u))) m_homeFits[l] |= std::uint64_t(1) << u;
        }
        if (Rank(CardCode(l)) == rules.baseRank) m_baseMask |= std::uint64_t(1) << l;
        if (rules.FillsSpace(CardCode(l))) m_spaceMask |= std::uint64_t(1) << l;
    }
    for (int l = 0; l < kCards; ++l)
        for (int u = 0; u < kCards; ++u)
            if ((m_tableauFits[l] >> u) & 1) m_parents[u] |= std::uint64_t(1) << l;
    for (int p = 0; p < kPileCount; ++p) rehash(p, 0);
    for (int p = 0; p < kPileCount; ++p) {
        for (int i = 0; i < m_pos.pile(p).size; ++i) {
            const std::uint64_t card = std::uint64_t(1) << m_pos.pile(p).cards[i];
            m_present |= card;
            if (p == kStock || p == kWaste) m_talonMask |= card;
            if (IsFoundation(p)) m_homeCards |= card;
        }
    }
    // Up or down in suit from the base rank (foundations always wrap): the
    // cards of a suit go home in one fixed order.
    const int step = rules.foundationOrder == 0 ? 1 : rules.foundationOrder == 5 ? -1 : 0;
    m_homeInSuit = step != 0;
    m_homeForGood = m_homeInSuit && rules.autoplay;
    const auto place = [&](int rank) { return ((rank - rules.baseRank) * step + 26) % 13; };
    for (int c = 0; c < kCards && m_homeInSuit; ++c)
        for (int d = 0; d < kCards; ++d)
            if (SuitOf(CardCode(d)) == SuitOf(CardCode(c)) && place(Rank(CardCode(d))) < place(Rank(CardCode(c))))
                m_homeFirst[c] |= std::uint64_t(1) << d;
    // The cards of the position each card's foundation takes before it.
    std::array<std::uint64_t, kCards> needs{};
    for (int c = 0; c < kCards; ++c) needs[c] = m_homeFirst[c] & m_present;
    m_homeNext.fill(-1);
    for (int c = 0; c < kCards && m_homeInSuit; ++c)
        if (((m_present >> c) & 1) && needs[c] == 0) m_firstHome |= std::uint64_t(1) << c;
    for (int c = 0; c < kCards && m_homeInSuit; ++c)
        for (int d = 0; d < kCards; ++d)
            if (needs[d] == (needs[c] | (std::uint64_t(1) << c)) && ((m_present >> d) & 1))
                m_homeNext[c] = std::int8_t(d);
    // Where each card goes home right after the card one below it, the
    // place just past the end of its foundation's cards.
    m_homeRunsUp = m_homeInSuit;
    for (int c = 0; c < kCards; ++c)
        if (m_homeNext[c] >= 0 && m_homeNext[c] != c + 1) m_homeRunsUp = false;
    for (int c = 0; c < kCards && m_homeRunsUp; ++c) {
        int last = c;
        while (m_homeNext[last] >= 0) last = m_homeNext[last];
        m_runEnd[c] = std::uint8_t(last + 1);
    }
}

void Board::rehash(int p, int from)
{
    if (!IsTableau(p) && !IsFoundation(p)) return;
    const Pile& pile = m_pos.pile(p);
    auto& hash = m_hash[p];
    hash[0] = 0xCBF29CE484222325ull;
    for (int i = std::max(from, 0); i < pile.size; ++i) {
        hash[i + 1] = HashWith(hash[i], pile.cards[i]);
    }
}

CardCode Board::CycleCard(int at) const
{
    const Pile& waste = m_pos.pile(kWaste);
    const Pile& stock = m_pos.pile(kStock);
    if (at <= waste.size) return waste.cards[at - 1];
    return stock.cards[stock.size - (at - waste.size)];
}

std::uint64_t Board::CyclePlaces(std::uint64_t cards) const
{
    const Pile& waste = m_pos.pile(kWaste);
    const Pile& stock = m_pos.pile(kStock);
    std::uint64_t places = 0;
    for (int i = 0; i < waste.size; ++i) places |= ((cards >> waste.cards[i]) & 1) << (i + 1);
    for (int i = 1; i <= stock.size; ++i) places |= ((cards >> stock.cards[stock.size - i]) & 1) << (waste.size + i);
    return places;
}

int Board::PickUp(int p, int pos) const
{
    const Pile& pile = m_pos.pile(p);
    if (pos < 0 || pos >= pile.size || pos < RunBottom(p)) return -1;
    return pile.size - 1 - pos;
}

bool Board::FoundationTakes(int p, CardCode c) const
{
    const Pile& pile = m_pos.pile(p);
    if (pile.empty()) return Rank(c) == m_rules.baseRank;
    return pile.size < kFoundationFull && foundationFits(pile.top(), c);
}

void Board::refreshHomeMask() const
{
    std::uint64_t mask = 0;
    for (int f = kFirstFoundation; f < kPileCount; ++f) {
        const Pile& pile = m_pos.pile(f);
        if (pile.empty()) mask |= m_baseMask;
        else if (pile.size < kFoundationFull) mask |= m_homeFits[pile.top()];
    }
    m_homeMask = mask;
    m_homeStale = false;
}

void Board::refreshTableauMask() const
{
    std::uint64_t mask = 0;
    m_tops = 0;
    m_spaces = 0;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        if (pile.empty()) {
            mask |= m_spaceMask;
            m_spaces |= 1u << p;
        } else {
            mask |= m_tableauFits[pile.top()];
            m_tops |= std::uint64_t(1) << pile.top();
            m_pileOfTop[pile.top()] = std::int8_t(p);
        }
    }
    m_tableauMask = mask;
    m_tableauStale = false;
}

// Keeps the masks in step with cards that went from one pile to another
// (or came back there when `back`).
void Board::cardsMoved(int from, int to, const CardCode* cards, int count, bool back)
{
    for (int p : {from, to}) {
        if (IsFoundation(p)) m_homeStale = true;
        if (IsTableau(p)) m_tableauStale = true;
    }
    // The cards of a pile kind they leave, or (on undo) come back to (most
    // moves stay on the tableau, and change neither).
    const auto update = [&](std::uint64_t& mask, bool inFrom, bool inTo) {
        if (inFrom == inTo) return;
        std::uint64_t moved = 0;
        for (int i = 0; i < count; ++i) moved |= std::uint64_t(1) << cards[i];
        if (inFrom != back) mask &= ~moved;
        else mask |= moved;
    };
    update(m_talonMask, from == kStock || from == kWaste, to == kStock || to == kWaste);
    update(m_homeCards, IsFoundation(from), IsFoundation(to));
}

bool Board::HasStuckCard() const
{
    if (!m_homeInSuit) return false;
    const std::uint64_t home = m_homeForGood ? m_homeCards : 0;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        // The face-down cards and the lowest face-up one leave the pile only
        // as the bottom card of what moves (or alone to the foundation).
        const int last = std::min<int>(m_pos.down[p], pile.size - 1);
        std::uint64_t below = 0;
        for (int i = 0; i <= last; ++i) {
            const CardCode c = pile.cards[i];
            if (i > 0 && (m_homeFirst[c] & below) && !((m_spaceMask >> c) & 1)
                && (m_parents[c] & ~(below | home)) == 0)
                return true;
            below |= std::uint64_t(1) << c;
        }
    }
    return false;
}

std::uint64_t Board::nextHome() const
{
    std::uint64_t next = m_firstHome & ~m_homeCards;
    for (int f = kFirstFoundation; f < kPileCount; ++f) {
        const Pile& pile = m_pos.pile(f);
        if (!pile.empty() && m_homeNext[pile.top()] >= 0) next |= std::uint64_t(1) << m_homeNext[pile.top()];
    }
    return next;
}

bool Board::HasCardNeverHome() const
{
    if (!m_homeInSuit) return false;
    const auto bit = [](CardCode c) { return std::uint64_t(1) << c; };
    std::uint64_t home = m_homeCards, freed = m_talonMask;
    // Without autoplay a card may come back from its foundation.
    if (!m_homeForGood) freed |= home;
    bool spaceMade = false;
    const std::uint64_t onTableau = m_present & ~m_talonMask & ~m_homeCards;
    // The card beneath each tableau card, the piles' bottom cards, and the
    // face-up cards that hold the card above them in a run that may move
    // with it; and the cards that may move now: from each pile's top down,
    // as long as each is free or holds the card above it. Nothing beneath a
    // card that cannot move comes free.
    std::array<CardCode, kCards> beneath;
    std::uint64_t bottoms = 0, holding = 0, movable = 0;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        if (pile.empty()) {
            spaceMade = true;
            continue;
        }
        bottoms |= bit(pile.cards[0]);
        CardCode above = pile.top();
        freed |= bit(above);
        movable |= bit(above);
        bool fromTop = true;
        for (int i = pile.size - 2; i >= 0; --i) {
            const CardCode c = pile.cards[i];
            beneath[above] = c;
            if (m_rules.multi && i >= m_pos.down[p] && tableauFits(c, above)) {
                holding |= bit(c);
                if (fromTop) movable |= bit(c);
            } else {
                fromTop = false;
            }
            above = c;
        }
    }
    // The free cards a card could be laid on: those on the tableau, and
    // those that could come there themselves, on a space or on such a card;
    // and the cards that could lie on one of them. Both only grow, as do the
    // cards that have left their place (each frees the one beneath once).
    std::uint64_t landing = 0, takers = 0, left = 0;
    std::uint64_t next = nextHome();
    for (;;) {
        if (m_homeRunsUp) {
            // The free cards from each foundation's next one up go home at once.
            for (std::uint64_t go = next & freed; go; go &= go - 1) {
                const int n = __builtin_ctzll(go);
                const int run = std::min(__builtin_ctzll(~(freed >> n)), m_runEnd[n] - n);
                home |= ((std::uint64_t(1) << run) - 1) << n;
                next &= ~bit(CardCode(n));
                if (n + run < m_runEnd[n]) next |= std::uint64_t(1) << (n + run);
            }
        } else {
            for (std::uint64_t go; (go = next & freed & ~home) != 0;) {
                for (; go; go &= go - 1) {
                    const auto c = CardCode(__builtin_ctzll(go));
                    home |= bit(c);
                    next = nextAfter(next, c);
                }
            }
        }
        if (home == m_present) return false;
        for (std::uint64_t grown = freed & ~landing & (onTableau | takers | (spaceMade ? m_spaceMask : 0)); grown;
             grown = freed & ~landing & takers) {
            landing |= grown;
            for (; grown; grown &= grown - 1) takers |= m_tableauFits[__builtin_ctzll(grown)];
        }
        // A card leaves when it may move and goes home, or some card it may
        // be laid on is free, or it fills a space and some pile can be emptied.
        std::uint64_t leave = movable & ~left & (home | takers | (spaceMade ? m_spaceMask : 0));
        if (!leave) return true;
        left |= leave;
        for (; leave; leave &= leave - 1) {
            const auto c = CardCode(__builtin_ctzll(leave));
            if ((bottoms >> c) & 1) {
                spaceMade = true;
                continue;
            }
            const CardCode under = beneath[c];
            if ((freed >> under) & 1) continue;
            // It may move, and so may the cards beneath it that hold it.
            freed |= bit(under);
            movable |= bit(under);
            for (CardCode at = under; !((bottoms >> at) & 1) && (((holding | freed) >> beneath[at]) & 1);) {
                at = beneath[at];
                movable |= bit(at);
            }
        }
    }
}

void Board::AppendCardMoves(int from, std::vector<Move>& out) const
{
    const Pile& src = m_pos.pile(from);
    // Only the waste's and a foundation's top card may be picked up; on the
    // tableau any face-up card that starts a run up to the top.
    const int lowest = RunBottom(from);
    if (lowest >= src.size) return;
    const std::uint64_t tableau = TableauMask();
    const std::uint64_t home = HomeMask();
    for (int pos = lowest; pos < src.size; ++pos) {
        const CardCode c = src.cards[pos];
        const auto count = std::uint8_t(src.size - pos);
        if ((tableau >> c) & 1)
            for (unsigned to = PilesTaking(c) & ~(1u << from); to; to &= to - 1)
                out.push_back({Move::Cards, std::uint8_t(from), std::uint8_t(__builtin_ctz(to)), count});
        if (count == 1 && ((home >> c) & 1))
            for (int f = kFirstFoundation; f < kPileCount; ++f)
                if (f != from && FoundationTakes(f, c))
                    out.push_back({Move::Cards, std::uint8_t(from), std::uint8_t(f), 1});
    }
}

int Board::TwinShiftUncovers(const Move& m) const
{
    if (!m_rules.multi || m.kind != Move::Cards || !IsTableau(m.from) || !IsTableau(m.to)) return -1;
    const Pile& src = m_pos.pile(m.from);
    const Pile& dst = m_pos.pile(m.to);
    const int start = src.size - m.count;
    if (dst.empty() || start <= m_pos.down[m.from]) return -1;
    const CardCode under = src.cards[start - 1];
    if (!tableauFits(under, src.cards[start]) || m_tableauFits[under] != m_tableauFits[dst.top()]) return -1;
    return under;
}

bool Board::MightGoHomeNextStep(CardCode c) const
{
    if (!m_homeInSuit) return true;
    const std::uint64_t needed = m_homeFirst[c] & ~m_homeCards;
    return !needed || !(needed & hiddenForAStep());
}

std::uint64_t Board::hiddenForAStep() const
{
    // The face-down cards of a pile never change but for their number, so
    // the numbers and the cards home tell the answer.
    if (m_hiddenKnown && m_pos.down == m_hiddenDown && m_homeCards == m_hiddenHome) return m_hidden;
    m_hiddenKnown = true;
    m_hiddenDown = m_pos.down;
    m_hiddenHome = m_homeCards;
    m_hidden = 0;
    // A face-down card shows within one step only when every face-down card
    // above it goes home in that step, which none can that needs a card
    // still beneath it in the same pile.
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        std::uint64_t beneath = 0;
        for (int i = 0; i + 1 < m_pos.down[p]; ++i) beneath |= std::uint64_t(1) << pile.cards[i];
        for (int i = m_pos.down[p] - 2; i >= 0; --i) {
            beneath &= ~(std::uint64_t(1) << pile.cards[i]);
            if (m_homeFirst[pile.cards[i + 1]] & ~m_homeCards & (beneath | (std::uint64_t(1) << pile.cards[i]))) {
                // Nothing from index i down can show in one step.
                for (int j = 0; j <= i; ++j) m_hidden |= std::uint64_t(1) << pile.cards[j];
                break;
            }
        }
    }
    return m_hidden;
}

bool Board::MightComeHomeBefore(CardCode c) const
{
    if (!m_homeInSuit) return true;
    const std::uint64_t needed = m_homeFirst[c] & ~m_homeCards;
    if (!needed) return true;
    const auto bit = [](CardCode card) { return std::uint64_t(1) << card; };
    // Bit i of starts[p]: the run from place i of pile p may be carried to
    // another pile.
    std::array<std::uint64_t, kMaxTableau> starts{};
    const std::uint64_t taken = TableauMask();
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        const int lowest = RunBottom(p);
        for (int i = pile.size - 1; i >= lowest; --i) {
            const CardCode card = pile.cards[i];
            if (((taken >> card) & 1) && (PilesTaking(card) & ~(1u << p))) starts[p] |= std::uint64_t(1) << i;
        }
    }
    // Where each tableau card lies: pile and place.
    std::array<std::int8_t, kCards> pileOf, placeOf;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        for (int i = 0; i < pile.size; ++i) {
            pileOf[pile.cards[i]] = std::int8_t(p);
            placeOf[pile.cards[i]] = std::int8_t(i);
        }
    }
    // The cards that might go home in the step, in the order they might:
    // the next card of a foundation, once it might come up (every card
    // above it carried off or gone home first). Added until none more can be.
    std::uint64_t might = 0;
    const auto comesUp = [&](CardCode r) {
        if ((m_talonMask >> r) & 1) return true;
        const Pile& pile = m_pos.pile(pileOf[r]);
        const std::uint64_t carried = starts[pileOf[r]];
        for (int i = placeOf[r] + 1; i < pile.size; ++i) {
            if ((carried >> i) & 1) return true;
            if (!((might >> pile.cards[i]) & 1)) return false;
        }
        return true;
    };
    std::uint64_t next = nextHome();
    for (bool grew = true; grew;) {
        grew = false;
        for (std::uint64_t rest = next; rest; rest &= rest - 1) {
            const auto r = CardCode(__builtin_ctzll(rest));
            if (!comesUp(r)) continue;
            might |= bit(r);
            next = nextAfter(next, r);
            grew = true;
        }
    }
    if (needed & ~might) return false;
    // The one move is made from one pile: at most one pile may need it.
    int moveFrom = -1;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        int low = 0;
        while (low < pile.size && !((needed >> pile.cards[low]) & 1)) ++low;
        bool allGoHome = true;
        for (int i = low + 1; i < pile.size && allGoHome; ++i) allGoHome = (might >> pile.cards[i]) & 1;
        if (low >= pile.size || allGoHome) continue;
        if (moveFrom >= 0) return false;
        moveFrom = p;
    }
    return true;
}

bool Board::MayTakeACardNext(CardCode c) const
{
    std::uint64_t reachable = m_talonMask;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        for (int i = m_pos.down[p]; i < pile.size; ++i) reachable |= std::uint64_t(1) << pile.cards[i];
    }
    if (!m_rules.autoplay)
        for (int f = kFirstFoundation; f < kPileCount; ++f)
            if (!m_pos.pile(f).empty()) reachable |= std::uint64_t(1) << m_pos.pile(f).top();
    return (m_tableauFits[c] & reachable) != 0;
}

bool Board::Covered(CardCode c) const
{
    if (((m_talonMask | m_homeCards) >> c) & 1) return false;
    for (int p = 0; p < m_rules.piles; ++p) {
        const Pile& pile = m_pos.pile(p);
        for (int i = 0; i + 1 < pile.size; ++i)
            if (pile.cards[i] == c) return true;
    }
    return false;
}

std::vector<Move> Board::LegalMoves() const
{
    std::vector<Move> out;
    for (int p = 0; p < m_rules.piles; ++p) AppendCardMoves(p, out);
    AppendCardMoves(kWaste, out);
    for (int f = kFirstFoundation; f < kPileCount; ++f) AppendCardMoves(f, out);
    if (!m_pos.pile(kStock).empty()) out.push_back({Move::Deal, kStock, kWaste, 1});
    else if (!m_pos.pile(kWaste).empty()) out.push_back({Move::Redeal, kWaste, kStock, 0});
    return out;
}

void Board::moveCards(int from, int to, int count)
{
    Pile& src = m_pos.pile(from);
    Pile& dst = m_pos.pile(to);
    const int start = src.size - count;
    const int below = dst.size;
    for (int i = 0; i < count; ++i) dst.push(src.cards[start + i]);
    src.size = std::uint8_t(start);
    rehash(to, below);
    cardsMoved(from, to, &dst.cards[below], count, false);
    bool turned = false;
    if (IsTableau(from) && start > 0 && m_pos.down[from] == start) {
        m_pos.down[from] -= 1;
        turned = true;
    }
    m_log.push_back({std::uint8_t(from), std::uint8_t(to), std::uint8_t(count), turned, false});
}

void Board::redeal()
{
    Pile& waste = m_pos.pile(kWaste);
    Pile& stock = m_pos.pile(kStock);
    const auto count = waste.size;
    while (!waste.empty()) stock.push(waste.pop());
    m_log.push_back({kWaste, kStock, count, false, true});
}

int Board::autoMoves()
{
    if (!m_rules.autoplay) return 0;
    int moved = 0;
    for (;;) {
        // The first card, tableau piles from the left and then the waste,
        // that a foundation takes goes to the first pile that takes it.
        const std::uint64_t home = HomeMask();
        const auto goesHome = [home](CardCode c) { return (home >> c) & 1; };
        int from = -1;
        for (int p = 0; p < m_rules.piles && from < 0; ++p)
            if (!m_pos.pile(p).empty() && goesHome(m_pos.pile(p).top())) from = p;
        if (from < 0 && !m_pos.pile(kWaste).empty() && goesHome(m_pos.pile(kWaste).top()))
            from = kWaste;
        if (from < 0) return moved;
        const CardCode c = m_pos.pile(from).top();
        for (int f = kFirstFoundation; f < kPileCount; ++f) {
            if (FoundationTakes(f, c)) {
                moveCards(from, f, 1);
                break;
            }
        }
        ++moved;
    }
}

int Board::Play(const Move& m)
{
    switch (m.kind) {
    case Move::Redeal:
        redeal();
        return 0;
    case Move::Deal:
        moveCards(kStock, kWaste, 1);
        break;
    case Move::Cards:
        moveCards(m.from, m.to, m.count);
        break;
    }
    return autoMoves();
}

int Board::Press()
{
    if (m_pos.pile(kStock).empty()) return Play({Move::Redeal, kWaste, kStock, 0});
    return Play({Move::Deal, kStock, kWaste, 1});
}

void Board::PressQuietly(int n)
{
    Pile& stock = m_pos.pile(kStock);
    Pile& waste = m_pos.pile(kWaste);
    while (n > 0) {
        if (stock.empty()) {
            redeal();
            --n;
            continue;
        }
        const int dealt = std::min<int>(n, stock.size);
        for (int i = 0; i < dealt; ++i) waste.push(stock.pop());
        m_log.push_back({kStock, kWaste, std::uint8_t(dealt), false, true});
        n -= dealt;
    }
}

int Board::Settle()
{
    return autoMoves();
}

bool Board::Reverses(const Move& m, std::size_t mark) const
{
    if (mark >= m_log.size() || m_log.size() - mark != 1 || m.kind != Move::Cards) return false;
    const Change& last = m_log.back();
    return !last.redeal && !last.turned && IsTableau(last.from) && IsTableau(last.to) && m.from == last.to
           && m.to == last.from && m.count == last.count;
}

void Board::UndoTo(std::size_t mark)
{
    while (m_log.size() > mark) {
        const Change ch = m_log.back();
        m_log.pop_back();
        Pile& src = m_pos.pile(ch.from);
        Pile& dst = m_pos.pile(ch.to);
        if (ch.redeal) {
            for (int i = 0; i < ch.count; ++i) src.push(dst.pop());
            continue;
        }
        if (ch.turned) m_pos.down[ch.from] += 1;
        const int start = dst.size - ch.count;
        const int below = src.size;
        for (int i = 0; i < ch.count; ++i) src.push(dst.cards[start + i]);
        dst.size = std::uint8_t(start);
        rehash(ch.from, below);
        cardsMoved(ch.from, ch.to, &src.cards[below], ch.count, true);
    }
}

}  // namespace solver
