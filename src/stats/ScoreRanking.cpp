// The top list: the best 20 of the loaded records by score, time or moves.
#include "stats/ScoreStore.h"

void ScoreStore::clearTop() { m_top.fill(ScoreRecord()); }

// Puts the candidate at the first position 1..20 whose entry it is at least
// as good as; the entries from there move one place down and the 20th falls
// off. So among equals the one placed last stands highest.
template <typename Better>
void ScoreStore::placeInTop(const ScoreRecord& candidate, Better atLeastAsGood)
{
    for (int pos = 1; pos <= TopSize; ++pos) {
        if (!atLeastAsGood(candidate, m_top[pos])) continue;
        for (int i = TopSize; i > pos; --i) m_top[i] = m_top[i - 1];
        m_top[pos] = candidate;
        return;
    }
}

void ScoreStore::Sort(const QString& gName, const QString& Player, qint16 mWon)
{
    clearTop();
    for (const ScoreRecord& r : m_table) {
        if (r.Score <= 0) continue;
        if (mWon == 1 && r.Won == 0) continue;
        if (!gName.isEmpty() && r.GameName != gName) continue;
        if (!Player.isEmpty() && r.Player != Player) continue;
        // An empty entry has a score of 0, so it takes any candidate.
        placeInTop(r, [](const ScoreRecord& c, const ScoreRecord& entry) { return entry.Score <= c.Score; });
    }
}

void ScoreStore::FinSort(bool Time, bool Moves)
{
    clearTop();
    const auto key = [Time, Moves](const ScoreRecord& r) -> qint32 {
        if (Moves) return r.Moves;
        return Time ? r.Time : 0;
    };
    for (const ScoreRecord& r : m_table) {
        // Only won games, and never one without time or moves to rank by.
        if (r.Won != 1 || key(r) <= 0) continue;
        placeInTop(r, [&key](const ScoreRecord& c, const ScoreRecord& entry) {
            const qint32 entryKey = key(entry);
            return entryKey == 0 || key(c) <= entryKey;
        });
    }
}
