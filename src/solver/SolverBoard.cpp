// The solver's board: legal moves, moves with their automatic moves, undo.
#include "solver/SolverBoard.h"

namespace solver {

Board::Board(const Rules& rules, const Position& start) : m_rules(rules), m_pos(start)
{
    m_log.reserve(1024);
    for (int l = 0; l < kCards; ++l) {
        for (int u = 0; u < kCards; ++u) {
            if (rules.TableauFits(CardCode(l), CardCode(u))) m_tableauFits[l] |= std::uint64_t(1) << u;
            if (rules.FoundationFits(CardCode(l), CardCode(u))) m_homeFits[l] |= std::uint64_t(1) << u;
        }
    }
}

int Board::PickUp(int p, int pos) const
{
    const Pile& pile = m_pos.pile(p);
    if (pos < 0 || pos >= pile.size || !m_pos.FaceUp(p, pos)) return -1;
    const int carried = pile.size - 1 - pos;
    if (carried == 0) return 0;
    if (!IsTableau(p) || !m_rules.multi) return -1;
    // A run: every card lies on the one below it by the tableau order.
    for (int q = pos; q < pile.size - 1; ++q)
        if (!tableauFits(pile.cards[q], pile.cards[q + 1])) return -1;
    return carried;
}

bool Board::TableauTakes(int p, CardCode c, int from) const
{
    const Pile& pile = m_pos.pile(p);
    if (pile.empty()) return m_rules.FillsSpace(c);
    return from != p && tableauFits(pile.top(), c);
}

bool Board::FoundationTakes(int p, CardCode c) const
{
    const Pile& pile = m_pos.pile(p);
    if (pile.empty()) return Rank(c) == m_rules.baseRank;
    return pile.size < kFoundationFull && foundationFits(pile.top(), c);
}

bool Board::GoesHome(CardCode c) const
{
    for (int f = kFirstFoundation; f < kPileCount; ++f)
        if (FoundationTakes(f, c)) return true;
    return false;
}

void Board::AppendCardMoves(int from, std::vector<Move>& out) const
{
    const Pile& src = m_pos.pile(from);
    // Only the waste's and a foundation's top card may be picked up; on the
    // tableau any face-up card that starts a run.
    const int lowest = IsTableau(from) ? m_pos.down[from] : src.size - 1;
    for (int pos = std::max(lowest, 0); pos < src.size; ++pos) {
        const int carried = PickUp(from, pos);
        if (carried < 0) continue;
        const CardCode c = src.cards[pos];
        const auto count = std::uint8_t(carried + 1);
        for (int p = 0; p < m_rules.piles; ++p)
            if (p != from && TableauTakes(p, c, from)) out.push_back({Move::Cards, std::uint8_t(from), std::uint8_t(p), count});
        if (carried == 0)
            for (int f = kFirstFoundation; f < kPileCount; ++f)
                if (f != from && FoundationTakes(f, c))
                    out.push_back({Move::Cards, std::uint8_t(from), std::uint8_t(f), 1});
    }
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
    for (int i = 0; i < count; ++i) dst.push(src.cards[start + i]);
    src.size = std::uint8_t(start);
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
        int from = -1;
        for (int p = 0; p < m_rules.piles && from < 0; ++p)
            if (!m_pos.pile(p).empty() && GoesHome(m_pos.pile(p).top())) from = p;
        if (from < 0 && !m_pos.pile(kWaste).empty() && GoesHome(m_pos.pile(kWaste).top()))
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

int Board::Settle()
{
    return autoMoves();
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
        for (int i = 0; i < ch.count; ++i) src.push(dst.cards[start + i]);
        dst.size = std::uint8_t(start);
    }
}

}  // namespace solver
