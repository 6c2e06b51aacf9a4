/*
 * Turns stored totals into the texts of the statistics window and works out the date ranges it
 * offers. Rates go through gamesOf and secondsOf, which keep a zero count out of the divisor, and
 * then through one of several roundings, so the choice of helper decides the last digit shown.
 * Records and period totals are read from the ScoreStore passed in, which must already hold its
 * loaded records.
 */
#include "stats/StatFigures.h"

#include "text/TimeText.h"
#include "stats/ScoreStore.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

namespace StatFigures {

namespace {

// P and T: the played games and the seconds, but 1 instead of 0.
double gamesOf(const StatTotals& t) { return t.Played == 0 ? 1.0 : double(t.Played); }
double secondsOf(const StatTotals& t) { return t.Time == 0 ? 1.0 : double(t.Time); }

// Truncated toward zero, as a whole number.
QString fix(double x) { return QString::number(qint64(std::trunc(x))); }

// Rounded to the nearest whole number, halves to even.
qint64 roundEven(double x)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back. With it, 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(mode);
    return qint64(r);
}

}  // namespace

QString Number(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Negative zero also compares equal to 0, so this assignment replaces it with plain zero.
    if (value == 0) value = 0;  // no "-0"
    return locale.toString(value, 'g', 15);
}

double RoundTwo(double x)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // 33.3333 becomes 3333.33, then 3333, then 33.33.
    const double r = std::nearbyint(x * 100) / 100;
    std::fesetround(mode);
    return r;
}

// Averages and hourly rates are cut toward zero, while the time per game is rounded: 5 games in
// 7200 seconds give 2 per hour, not 2.5.
QStringList GeneralLines(const StatTotals& t)
{
    const double p = gamesOf(t);
    const double s = secondsOf(t);
    return {
        QStringLiteral("Games Played : %1").arg(t.Played),
        QStringLiteral("Games Won : %1").arg(t.Won),
        QStringLiteral("Games Lost : %1").arg(t.Lost),
        QStringLiteral("Total Moves : %1").arg(t.Moves),
        QStringLiteral("Total Score : %1").arg(t.Score),
        QStringLiteral("Total Time : %1").arg(TimeText(t.Time)),
        QStringLiteral("Moves Per Game : %1").arg(fix(t.Moves / p)),
        QStringLiteral("Score Per Game : %1").arg(fix(t.Score / p)),
        QStringLiteral("Time Per Game : %1").arg(TimeText(roundEven(t.Time / p))),
        QStringLiteral("Games Per Hour : %1").arg(fix(t.Played / s * 3600)),
        QStringLiteral("Moves Per Hour : %1").arg(fix(t.Moves / s * 3600)),
        QStringLiteral("Score Per Hour : %1").arg(fix(t.Score / s * 3600)),
        QStringLiteral("Winning Percentage : %1%").arg(Number(RoundTwo(t.Won / p * 100))),
    };
}

QString GamePercent(const StatTotals& t) { return Number(RoundTwo(t.Won * 100.0 / gamesOf(t))) + QLatin1Char('%'); }

// The ratio is rounded before it is scaled, which leaves whole percents: 2 wins in 3 games give
// 0.67 and so "67%", where GamePercent shows "66.67%".
QString PlayerPercent(const StatTotals& t) { return Number(100 * RoundTwo(t.Won / gamesOf(t))) + QLatin1Char('%'); }

QStringList TotalsRow(const QString& name, const StatTotals& t, const QString& percent)
{
    return {name,
            QString::number(t.Played),
            QString::number(t.Won),
            QString::number(t.Played - t.Won),
            TimeText(t.Time),
            QString::number(t.Moves),
            QString::number(t.Score),
            percent};
}

QList<ScoreRecord> FirstRecordsOf(const ScoreStore& store, const QString& game, int limit)
{
    QList<ScoreRecord> records;
    for (const ScoreRecord& r : store.Loaded()) {
        // Tested before adding, so a limit of 0 returns an empty list.
        if (records.size() >= limit) break;
        if (r.GameName == game) records << r;
    }
    return records;
}

// The number in each entry is one less than the intervals shown, because the current one counts
// too.
QList<Period> Periods()
{
    const QString day = QStringLiteral("Day"), month = QStringLiteral("Month"), year = QStringLiteral("Year");
    return {
        {QStringLiteral("5d"), QStringLiteral("Last 5 Days"), QStringLiteral("d"), 4, day},
        {QStringLiteral("10d"), QStringLiteral("Last 10 Days"), QStringLiteral("d"), 9, day},
        {QStringLiteral("30d"), QStringLiteral("Last 30 Days"), QStringLiteral("d"), 29, day},
        {QStringLiteral("5m"), QStringLiteral("Last 5 Months"), QStringLiteral("m"), 4, month},
        {QStringLiteral("10m"), QStringLiteral("Last 10 Months"), QStringLiteral("m"), 9, month},
        {QStringLiteral("5y"), QStringLiteral("Last 5 Years"), QStringLiteral("yyyy"), 4, year},
    };
}

QList<QDateTime> ReferenceDates(const Period& period, const QDateTime& now)
{
    QList<QDateTime> dates;
    // Each date is moved from now itself, so a shortened month does not carry over: from 31 March,
    // one month back is the end of February, two back is 31 January.
    for (int j = -period.earlier; j <= 0; ++j) {
        if (period.interval == QLatin1String("d"))
            dates << now.addDays(j);
        else if (period.interval == QLatin1String("m"))
            dates << now.addMonths(j);
        else
            dates << now.addYears(j);
    }
    return dates;
}

QList<DateTotals> PeriodTotals(const ScoreStore& store, const Period& period, const QDateTime& now)
{
    return store.DateStats(ReferenceDates(period, now), period.interval);
}

}  // namespace StatFigures
