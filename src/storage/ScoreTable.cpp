/*
 * Packs score records into fixed-size rows and builds them back on request. Append turns names and
 * text game numbers into list indexes through intern and adds the date text to one shared block;
 * Record follows those indexes and offsets back to whole values. A row therefore has a meaning
 * only with the lists and the block of its own table, which is why Clear replaces all of them at
 * once.
 */
#include "storage/ScoreTable.h"

#include "storage/ScoreFile.h"

#include <cstring>

void ScoreTable::Clear()
{
    *this = ScoreTable();
}

void ScoreTable::Squeeze()
{
    m_rows.shrink_to_fit();
    m_dates.squeeze();
}

quint32 ScoreTable::intern(const QString& text, QStringList& list, QHash<QString, int>& index)
{
    const auto found = index.constFind(text);
    if (found != index.constEnd()) return quint32(*found);
    // The index stored is the list's size before the append, so the insert must come first.
    index.insert(text, int(list.size()));
    list.append(text);
    return quint32(list.size() - 1);
}

void ScoreTable::Append(const ScoreRecord& r)
{
    Row row;
    row.recorded = r.Recorded;
    row.time = r.Time;
    row.moves = r.Moves;
    row.score = r.Score;
    row.won = r.Won;
    row.game = intern(r.GameName, m_games, m_gameIndex);
    // The index is kept in 16 bits, so one table tells apart at most 65536 player names.
    row.player = quint16(intern(r.Player, m_players, m_playerIndex));
    if (!IsNumberGameNo(r.GameNo)) {
        row.gameNoKind = 2;
        row.gameNo = intern(r.GameNo.toString(), m_texts, m_textIndex);
    } else if (r.GameNo.typeId() == QMetaType::Double || r.GameNo.typeId() == QMetaType::Float) {
        row.gameNoKind = 1;
        const double d = r.GameNo.toDouble();
        // The bits of the double go into the integer field unchanged, and GameNo copies them back
        // the same way, so 2.5 returns as exactly 2.5.
        std::memcpy(&row.gameNo, &d, sizeof d);
    } else {
        row.gameNo = r.GameNo.toLongLong();
    }
    // The cut at 65535 bytes keeps the length within the 16 bits of dateLength.
    const QByteArray date = r.DateText.toUtf8().left(0xffff);
    // Taken before the block grows: with 40 bytes in it, a 20-byte date gets offset 40 and the
    // next one 60.
    row.dateAt = quint32(m_dates.size());
    row.dateLength = quint16(date.size());
    m_dates += date;
    m_rows.push_back(row);
}

QVariant ScoreTable::GameNo(const Row& row) const
{
    switch (row.gameNoKind) {
    case 1: {
        double d = 0;
        std::memcpy(&d, &row.gameNo, sizeof d);
        return d;
    }
    case 2: return m_texts.at(qsizetype(row.gameNo));
    default: return qlonglong(row.gameNo);
    }
}

QString ScoreTable::DateText(const Row& row) const
{
    return QString::fromUtf8(m_dates.constData() + row.dateAt, row.dateLength);
}

ScoreRecord ScoreTable::Record(qsizetype i) const
{
    const Row& row = m_rows.at(std::size_t(i));
    ScoreRecord r;
    r.DateText = DateText(row);
    r.GameName = GameName(row);
    r.GameNo = GameNo(row);
    r.Time = row.time;
    r.Moves = row.moves;
    r.Score = row.score;
    r.Won = row.won;
    r.Player = Player(row);
    r.Recorded = row.recorded;
    return r;
}
