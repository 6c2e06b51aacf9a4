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
    const int game = gName.isEmpty() ? -1 : m_table.GameIndex(gName);
    const int player = Player.isEmpty() ? -1 : m_table.PlayerIndex(Player);
    if ((!gName.isEmpty() && game < 0) || (!Player.isEmpty() && player < 0)) return;
    const std::vector<ScoreTable::Row>& rows = m_table.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScoreTable::Row& r = rows[i];
        if (r.score <= 0) continue;
        if (mWon == 1 && r.won == 0) continue;
        if (game >= 0 && r.game != quint32(game)) continue;
        if (player >= 0 && r.player != quint16(player)) continue;
        // The list runs from the highest score down: below its last entry
        // there is no place.
        if (m_top[TopSize].Score > r.score) continue;
        // An empty entry has a score of 0, so it takes any candidate.
        placeInTop(m_table.Record(qsizetype(i)),
                   [](const ScoreRecord& c, const ScoreRecord& entry) { return entry.Score <= c.Score; });
    }
}

void ScoreStore::FinSort(bool Time, bool Moves)
{
    clearTop();
    const auto key = [Time, Moves](const ScoreRecord& r) -> qint32 {
        if (Moves) return r.Moves;
        return Time ? r.Time : 0;
    };
    const std::vector<ScoreTable::Row>& rows = m_table.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only won games, and never one without time or moves to rank by.
        const qint32 rowKey = Moves ? rows[i].moves : Time ? rows[i].time : 0;
        if (rows[i].won != 1 || rowKey <= 0) continue;
        // The list runs from the lowest key up: beyond a full list's last
        // entry there is no place.
        const qint32 lastKey = key(m_top[TopSize]);
        if (lastKey != 0 && rowKey > lastKey) continue;
        placeInTop(m_table.Record(qsizetype(i)), [&key](const ScoreRecord& c, const ScoreRecord& entry) {
            const qint32 entryKey = key(entry);
            return entryKey == 0 || key(c) <= entryKey;
        });
    }
}
