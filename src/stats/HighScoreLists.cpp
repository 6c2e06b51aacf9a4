/*
 * Ranks recorded games by having the ScoreStore sort its loaded records into its top list and then
 * copying that list out. The list belongs to the store and each sort sets it anew, so sorting and
 * reading must stay together in one call.
 */
#include "stats/HighScoreLists.h"

#include "stats/ScoreStore.h"

namespace HighScoreLists {

namespace {

// Empty game or player means no restriction.
QList<ScoreRecord> rankedByScore(ScoreStore& store, const QString& game, const QString& player, qint16 wonOnly)
{
    store.Sort(game, player, wonOnly);
    QList<ScoreRecord> rows;
    for (int i = 1; i <= ScoreStore::TopSize; ++i) {
        ScoreRecord r = store.TopEntry(i);
        // A record with a score of zero or less is left out.
        if (r.Score > 0) rows << r;
    }
    return rows;
}

}  // namespace

QList<ScoreRecord> TopScores(ScoreStore& store) { return rankedByScore(store, QString(), QString(), 0); }

QList<ScoreRecord> GameScores(ScoreStore& store, const QString& game)
{
    return rankedByScore(store, game, QString(), 0);
}

QList<ScoreRecord> PlayerScores(ScoreStore& store, const QString& player)
{
    return rankedByScore(store, QString(), player, 0);
}

QStringList FinishedKeys() { return {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}; }

QList<ScoreRecord> FinishedGames(ScoreStore& store, const QString& key)
{
    if (key == QLatin1String("Moves"))
        store.FinSort(false, true);
    else if (key == QLatin1String("Time"))
        store.FinSort(true, false);
    else
        store.Sort(QString(), QString(), 1);
    QList<ScoreRecord> rows;
    for (int i = 1; i <= ScoreStore::TopSize; ++i) {
        ScoreRecord r = store.TopEntry(i);
        // Rows are judged by their date text here, not by score, so a won game with a score of 0
        // still shows.
        if (!r.DateText.isEmpty()) rows << r;
    }
    return rows;
}

}  // namespace HighScoreLists
