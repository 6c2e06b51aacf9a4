/*
 * Decides which records the log shows for a chosen player, game and date range. Rows tests each
 * record with Passes, which compares the names first and leaves the date to InRange. The keys
 * handed out by Ranges are the ones InRange compares against, so a range added to one needs adding
 * to the other.
 */
#include "stats/LogFilter.h"

namespace LogFilter {

namespace {

// Days of the month play no part: 31 January to 1 February is 1 month, and 1 January to 30 April
// is 3.
int monthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

}  // namespace

QList<Range> Ranges()
{
    return {
        {QStringLiteral("t"), QStringLiteral("Show Today")},
        {QStringLiteral("3d"), QStringLiteral("Last 3 Days")},
        {QStringLiteral("7d"), QStringLiteral("Last 7 Days")},
        {QStringLiteral("30d"), QStringLiteral("Last 30 Days")},
        {QStringLiteral("3m"), QStringLiteral("Last 3 Months")},
        {QStringLiteral("5m"), QStringLiteral("Last 5 Months")},
        {QString(), QStringLiteral("Show All")},
    };
}

bool InRange(const QDate& recorded, const QDate& today, const QString& rangeKey)
{
    // Tested before the date, so that "Show All" keeps records whose date is invalid or in the
    // future.
    if (rangeKey.isEmpty()) return true;
    if (!recorded.isValid()) return false;
    const qint64 days = recorded.daysTo(today);
    if (days < 0) return false;
    const int months = monthsBetween(recorded, today);
    if (rangeKey == QLatin1String("t")) return days == 0;
    // Seen on the 10th, a game of the 7th is 3 days back and passes; one of the 6th is not shown.
    if (rangeKey == QLatin1String("3d")) return days <= 3;
    if (rangeKey == QLatin1String("7d")) return days <= 7;
    if (rangeKey == QLatin1String("30d")) return days <= 30;
    if (rangeKey == QLatin1String("3m")) return months <= 3;
    if (rangeKey == QLatin1String("5m")) return months <= 5;
    // An unknown key lets no record through.
    return false;
}

bool Passes(const ScoreRecord& r, const Choice& choice, const QDate& today)
{
    if (!choice.player.isEmpty() && r.Player != choice.player) return false;
    if (!choice.game.isEmpty() && r.GameName != choice.game) return false;
    return InRange(r.Recorded.date(), today, choice.rangeKey);
}

QList<qsizetype> Rows(const QList<ScoreRecord>& records, const Choice& choice, const QDate& today)
{
    QList<qsizetype> rows;
    rows.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        if (Passes(records.at(i), choice, today)) rows << i;
    return rows;
}

}  // namespace LogFilter
