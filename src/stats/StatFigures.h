#pragma once
// The figures of the game-statistics window: the general summary with its
// derived rates, the winning percentages, and the recent periods of the
// date-wise tab.
#include "storage/ScoreRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ScoreStore;

namespace StatFigures {

// A fraction in the locale's decimal form: at most 15 significant digits,
// no trailing zeros, no group separators ("33.33", "-13", "0").
QString Number(double value);
// x rounded to two decimals, halves to even.
double RoundTwo(double x);

// The thirteen summary lines: "Games Played : 3" ... "Winning Percentage : 33.33%".
QStringList GeneralLines(const StatTotals& t);
// A game's winning percentage in hundredths ("33.33%"), a player's in
// whole percent ("33%"); 0% when nothing was played.
QString GamePercent(const StatTotals& t);
QString PlayerPercent(const StatTotals& t);

// One row of the per-game or per-player list: name, Played, Won, Lost,
// Time, Moves, Score, Perc.
QStringList TotalsRow(const QString& name, const StatTotals& t, const QString& percent);

// The game's first records in table order, at most limit of them (the
// per-game chart shows 50).
inline constexpr int GameChartRecords = 50;
QList<ScoreRecord> FirstRecordsOf(const ScoreStore& store, const QString& game, int limit = GameChartRecords);

// A recent range of days, months or years.
struct Period {
    QString key;       // "5d"
    QString text;      // "Last 5 Days"
    QString interval;  // "d", "m" or "yyyy"
    int earlier = 0;   // how many intervals before the current one are shown
    QString heading;   // "Day", "Month" or "Year"
};
QList<Period> Periods();

// The reference date of each interval, oldest first, the current one last:
// now moved back by earlier..0 days, calendar months or calendar years (a
// day that a month lacks becomes its last day).
QList<QDateTime> ReferenceDates(const Period& period, const QDateTime& now);
// The totals of each interval of the range, oldest first.
QList<DateTotals> PeriodTotals(const ScoreStore& store, const Period& period, const QDateTime& now);

}  // namespace StatFigures
