// The journal: recording, groups, steps, clearing, accessors.
#include "journal/Journal.h"

#include <algorithm>

namespace {
constexpr std::size_t kGrowBy = 100;
}

Journal::Journal()
{
    ClearTRANS();
}

bool Journal::Record(const Transaction& move)
{
    // Tested before the 16-bit position is raised. A refused move leaves the position, the undone
    // moves and the revision as they were.
    if (m_transID >= kMaxTransactions) return false;
    m_transID += 1;
    // Lowering the top cuts off undone moves: at position 5 of 8 the new move becomes 6, and 7 and
    // 8 can no longer be reached.
    m_transTop = m_transID;
    // Index 0 is reserved, so 101 slots hold moves 1 to 100, and move 101 grows the vector to 201.
    if (m_trans.size() <= std::size_t(m_transID)) m_trans.resize(m_trans.size() + kGrowBy);
    Transaction& t = m_trans[m_transID];
    t = move;
    t.Multi = m_multiFlag ? 1 : 0;
    changed();
    return true;
}

void Journal::StartMulti()
{
    m_multiFlag = true;
}

void Journal::EndMulti()
{
    // Taking the mark off the last move is what ends the group for UndoStep and RedoStep.
    if (m_transID > 0) m_trans[m_transID].Multi = 0;
    changed();
    m_multiFlag = false;
}

void Journal::ClearTRANS()
{
    m_trans.assign(kGrowBy + 1, Transaction{});
    m_transID = 0;
    m_transTop = 0;
    m_multiFlag = false;
    m_damaged = false;
    m_brokeRules = false;
    changed();
}

void Journal::Load(const QList<Transaction>& transactions)
{
    ClearTRANS();
    const qsizetype n = std::min<qsizetype>(transactions.size(), kMaxTransactions);
    // Leaves room beyond n: 99 moves give one block and 101 slots, 100 moves give two blocks and
    // 201 slots.
    const std::size_t blocks = (std::size_t(n) + kGrowBy) / kGrowBy;
    m_trans.assign(blocks * kGrowBy + 1, Transaction{});
    for (qsizetype i = 0; i < n; ++i) m_trans[std::size_t(i) + 1] = transactions.at(i);
    m_transTop = short(n);
    changed();
}

std::vector<Transaction> Journal::UndoStep() const
{
    // A group's transactions all carry the mark but its last, so the step
    // reaches down while the transaction below is marked.
    std::vector<Transaction> step;
    for (short id = m_transID; id > 0; --id) {
        step.push_back(m_trans[id]);
        if (m_trans[id - 1].Multi != 1) break;
    }
    return step;
}

std::vector<Transaction> Journal::RedoStep() const
{
    std::vector<Transaction> step;
    for (short id = m_transID + 1; id <= m_transTop; ++id) {
        step.push_back(m_trans[id]);
        if (m_trans[id].Multi != 1) break;
    }
    return step;
}

void Journal::StepBack(short count)
{
    if (count <= 0) return;
    m_transID = short(std::max(0, m_transID - count));
    changed();
}

void Journal::StepForward(short count)
{
    if (count <= 0) return;
    m_transID = short(std::min<int>(m_transTop, m_transID + count));
    changed();
}

void Journal::MarkDamaged(bool brokeRules)
{
    m_damaged = true;
    m_brokeRules = m_brokeRules || brokeRules;
}

void Journal::changed()
{
    ++m_revision;
    emit Changed();
    const StepsPossible now{UndoPossible(), RedoPossible(), MoveStarted()};
    // The three answers are compared with those last announced, and stored before the signal, so a
    // change made from a slot compares against current values.
    if (now == m_announced) return;
    m_announced = now;
    emit StepsPossibleChanged();
}

const Transaction& Journal::Trans(short index) const
{
    // Tested against the top, not the vector's size, because slots above the top can still hold
    // moves that were cut off.
    if (index < 1 || index > m_transTop) return m_trans[0];
    return m_trans[index];
}
