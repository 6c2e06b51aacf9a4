#pragma once
// The loaded table of the score store in a compact form: a few hundred
// thousand records take little more memory than their files. Game and
// player names are kept once each, the date texts in one block; a whole
// ScoreRecord is made only when one is asked for.
#include "storage/ScoreRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <vector>

class ScoreTable {
public:
    struct Row {
        QDateTime recorded;
        qint64 gameNo = 0;      // the number, the bits of a fraction, or the index of a text
        qint32 time = 0;
        qint32 moves = 0;
        qint32 score = 0;
        quint32 dateAt = 0;     // where the date text starts in the block
        quint32 game = 0;       // index of the game name
        quint16 player = 0;     // index of the player name
        quint16 dateLength = 0;
        qint16 won = 0;
        quint8 gameNoKind = 0;  // 0 whole number, 1 fraction, 2 text
    };

    void Clear();
    void Append(const ScoreRecord& record);
    // Gives back memory a growing table held in reserve.
    void Squeeze();
    qsizetype Size() const { return qsizetype(m_rows.size()); }
    const std::vector<Row>& Rows() const { return m_rows; }

    // The record at index i (from 0), whole.
    ScoreRecord Record(qsizetype i) const;
    const QString& GameName(const Row& row) const { return m_games.at(row.game); }
    const QString& Player(const Row& row) const { return m_players.at(row.player); }
    QVariant GameNo(const Row& row) const;
    QString DateText(const Row& row) const;
    // The index a name has in the rows; -1 when no row has it.
    int GameIndex(const QString& name) const { return m_gameIndex.value(name, -1); }
    int PlayerIndex(const QString& name) const { return m_playerIndex.value(name, -1); }

private:
    static quint32 intern(const QString& text, QStringList& list, QHash<QString, int>& index);

    std::vector<Row> m_rows;
    QByteArray m_dates;  // UTF-8
    QStringList m_games;
    QHash<QString, int> m_gameIndex;
    QStringList m_players;
    QHash<QString, int> m_playerIndex;
    QStringList m_texts;  // game numbers that are texts
    QHash<QString, int> m_textIndex;
};
