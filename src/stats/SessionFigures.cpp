/*
 * Turns the session list and the game in progress into rows of text for tables and rows of numbers
 * for a chart. Ended games are read through GetSesGame in the order they were added, while the
 * running game comes from the LiveGame handed in. Separate functions make the two kinds of text
 * row, with matching columns.
 */
#include "stats/SessionFigures.h"

#include "text/TimeText.h"
#include "stats/PlayerList.h"
#include "stats/RecordCells.h"
#include "stats/ScoreStore.h"

namespace SessionFigures {

QList<QStringList> GameRows(const ScoreStore& store)
{
    QList<QStringList> rows;
    for (qint32 i = 1; i <= store.SesTop(); ++i) {
        const ScoreRecord r = store.GetSesGame(i);
        rows << QStringList{r.GameName,        RecordCells::GameNo(r),   r.Player,
                            TimeText(r.Time),  QString::number(r.Moves), RecordCells::Status(r),
                            QString::number(r.Score)};
    }
    return rows;
}

QStringList RunningGameRow(const LiveGame& live)
{
    // Must keep the seven columns of GameRows in the same order; the status is fixed text here.
    return {live.gameName,
            live.gameNo,
            live.player,
            live.timeString,
            QString::number(live.moves),
            QStringLiteral("Running"),
            QString::number(live.score)};
}

QList<QStringList> DetailRows(const ScoreStore& store)
{
    QList<QStringList> rows;
    for (qint32 i = 1; i <= store.SesTop(); ++i) {
        const ScoreRecord r = store.GetSesGame(i);
        rows << QStringList{QString::number(i), TimeText(r.Time), QString::number(r.Moves), QString::number(r.Score)};
    }
    return rows;
}

QStringList RunningDetailRow(int number, const LiveGame& live)
{
    return {QString::number(number), live.timeString, QString::number(live.moves), QString::number(live.score)};
}

QList<ChartRow> ChartTable(const ScoreStore& store, const LiveGame& live)
{
    QList<ChartRow> rows;
    for (qint32 i = 1; i <= store.SesTop(); ++i) {
        const ScoreRecord r = store.GetSesGame(i);
        rows << ChartRow{r.Score, r.Moves, r.Time};
    }
    // A row is added even when no game runs, so three ended games always give four rows and the
    // last is the running game's place.
    rows << (live.running ? ChartRow{live.score, live.moves, live.time} : ChartRow{});
    return rows;
}

}  // namespace SessionFigures
