#pragma once
// The log's three filters: a player, a game and a recent date range.
#include "storage/ScoreRecord.h"

#include <QDate>
#include <QList>
#include <QString>

namespace LogFilter {

inline QString AllPlayers() { return QStringLiteral("All Players"); }
inline QString AllGames() { return QStringLiteral("All Games"); }

struct Range {
    QString key;  // "t", "3d", ...; empty for "Show All"
    QString text;
};
// "Show Today" ... "Last 5 Months", then "Show All".
QList<Range> Ranges();

struct Choice {
    QString player;    // empty: every player
    QString game;      // empty: every game
    QString rangeKey;  // empty: every date
};

// True when a game recorded on the given day passes the range, seen on
// today: days and months are counted in calendar boundaries, and a record
// dated after today passes only "Show All".
bool InRange(const QDate& recorded, const QDate& today, const QString& rangeKey);
bool Passes(const ScoreRecord& r, const Choice& choice, const QDate& today);

// The places (from 0) of the records that pass, in table order.
QList<qsizetype> Rows(const QList<ScoreRecord>& records, const Choice& choice, const QDate& today);

}  // namespace LogFilter
