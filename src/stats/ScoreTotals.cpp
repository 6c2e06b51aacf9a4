// Totals over the loaded table or the session list.
#include "stats/ScoreStore.h"

#include "text/DateText.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

// Sums stay at the largest (or smallest) 32-bit value instead of wrapping.
void addTo(qint32& sum, qint64 value)
{
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483600 + 100
    // gives 2147483700, which is stored as 2147483647.
    const qint64 s = qint64(sum) + value;
    sum = qint32(std::clamp<qint64>(s, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Serves StatTotals and DateTotals alike. Lost is not set here; each caller derives it from Played
// and Won.
template <typename Totals>
void count(Totals& t, qint16 won, qint32 score, qint32 moves, qint32 time)
{
    addTo(t.Played, 1);
    if (won == 1) addTo(t.Won, 1);
    addTo(t.Score, score);
    addTo(t.Moves, moves);
    addTo(t.Time, time);
}

template <typename Totals, typename Match>
Totals totalsOf(const QList<ScoreRecord>& records, Match match)
{
    Totals t;
    for (const ScoreRecord& r : records)
        if (match(r)) count(t, r.Won, r.Score, r.Moves, r.Time);
    // Every counted record whose Won is not 1 falls under Lost.
    t.Lost = t.Played - t.Won;
    return t;
}

// Makes the same sums from the compact rows, whose fields are read directly without making a
// ScoreRecord of each.
template <typename Totals, typename Match>
Totals totalsOf(const ScoreTable& table, Match match)
{
    Totals t;
    for (const ScoreTable::Row& r : table.Rows())
        if (match(r)) count(t, r.won, r.score, r.moves, r.time);
    t.Lost = t.Played - t.Won;
    return t;
}

// Totals by a name of the rows (a player or a game): one pass, the rows'
// name indexes used as keys.
template <typename Name>
QHash<QString, StatTotals> totalsBy(const ScoreTable& table, Name name)
{
    QHash<QString, StatTotals> totals;
    for (const ScoreTable::Row& r : table.Rows()) {
        // The first row of a name creates its entry. The reference is used only within this turn,
        // because a later insertion may move the entries.
        StatTotals& t = totals[name(r)];
        count(t, r.won, r.score, r.moves, r.time);
        // Set again on each row, so the figures are right after the last one without a second pass
        // over the hash.
        t.Lost = t.Played - t.Won;
    }
    return totals;
}

// The calendar day, month or year a date falls in, as one number.
qint64 periodOf(const QDate& d, const QString& interval)
{
    if (interval == QLatin1String("d")) return d.toJulianDay();
    // Numbers the months through the years so that the same month of two years stays apart:
    // December 2005 is 2005 * 12 + 12 = 24072 and January 2006 is 24073.
    if (interval == QLatin1String("m")) return qint64(d.year()) * 12 + d.month();
    // An unknown interval would end here too; DateStats and DateStat turn it away first through
    // its empty label.
    return d.year();
}

// The label of a period: "Dec 14", "Dec 05", "2005"; empty for an unknown interval.
QString labelPattern(const QString& interval)
{
    if (interval == QLatin1String("d")) return QStringLiteral("MMM dd");
    if (interval == QLatin1String("m")) return QStringLiteral("MMM yy");
    if (interval == QLatin1String("yyyy")) return QStringLiteral("yyyy");
    return QString();
}

}  // namespace

StatTotals ScoreStore::GeneralTotals() const
{
    return totalsOf<StatTotals>(m_table, [](const ScoreTable::Row&) { return true; });
}

StatTotals ScoreStore::GameTotals(const QString& gName) const
{
    const int game = m_table.GameIndex(gName);
    // An unknown game gives the default totals; otherwise the name is resolved once and the rows
    // are compared by number.
    if (game < 0) return StatTotals();
    return totalsOf<StatTotals>(m_table, [game](const ScoreTable::Row& r) { return r.game == quint32(game); });
}

StatTotals ScoreStore::PlayerTotals(const QString& Player) const
{
    const int player = m_table.PlayerIndex(Player);
    if (player < 0) return StatTotals();
    return totalsOf<StatTotals>(m_table, [player](const ScoreTable::Row& r) { return r.player == quint16(player); });
}

StatTotals ScoreStore::SessionTotals() const
{
    return totalsOf<StatTotals>(m_session, [](const ScoreRecord&) { return true; });
}

QHash<QString, StatTotals> ScoreStore::TotalsByPlayer() const
{
    // The return type is spelled out because a plain lambda would return a copy of the name for
    // every row.
    return totalsBy(m_table, [this](const ScoreTable::Row& r) -> const QString& { return m_table.Player(r); });
}

QHash<QString, StatTotals> ScoreStore::TotalsByGame() const
{
    return totalsBy(m_table, [this](const ScoreTable::Row& r) -> const QString& { return m_table.GameName(r); });
}

QList<DateTotals> ScoreStore::DateStats(const QList<QDateTime>& dates, const QString& interval) const
{
    // One entry for each date, in the same order; an invalid date or an unknown interval leaves
    // entries at their defaults.
    QList<DateTotals> totals(dates.size());
    const QString label = labelPattern(interval);
    if (label.isEmpty()) return totals;
    QHash<qint64, QList<qsizetype>> places;  // period -> the dates falling in it
    const QLocale locale;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const QDate day = dates.at(i).date();
        if (!day.isValid()) continue;
        // Dates of one period share a key: with "m", 3 and 20 December 2005 at places 0 and 1 both
        // go under 24072, and each row of that month then counts in both.
        places[periodOf(day, interval)] << i;
        totals[i].Label = locale.toString(day, label);
    }
    for (const ScoreTable::Row& r : m_table.Rows()) {
        if (!r.recorded.isValid()) continue;
        const auto found = places.constFind(periodOf(r.recorded.date(), interval));
        if (found == places.constEnd()) continue;
        for (qsizetype i : *found) {
            count(totals[i], r.won, r.score, r.moves, r.time);
            totals[i].Lost = totals[i].Played - totals[i].Won;
        }
    }
    return totals;
}

DateTotals ScoreStore::DateStat(const QString& DateText, const QString& interval) const
{
    const QDate day = ReadDateText(DateText).date();
    const QString label = labelPattern(interval);
    if (!day.isValid() || label.isEmpty()) return DateTotals();
    const qint64 period = periodOf(day, interval);
    DateTotals t = totalsOf<DateTotals>(m_table, [&](const ScoreTable::Row& r) {
        return r.recorded.isValid() && periodOf(r.recorded.date(), interval) == period;
    });
    t.Label = QLocale().toString(day, label);
    return t;
}
