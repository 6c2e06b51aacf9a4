#pragma once
// The four rankings of the high-score window, each at most 20 records from
// the top list of the loaded table.
#include "storage/ScoreRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScoreStore;

namespace HighScoreLists {

// Best scores of all games and players (a lost game counts too).
QList<ScoreRecord> TopScores(ScoreStore& store);
QList<ScoreRecord> GameScores(ScoreStore& store, const QString& game);
QList<ScoreRecord> PlayerScores(ScoreStore& store, const QString& player);

// The finished-games chooser: "Score", "Moves", "Time".
QStringList FinishedKeys();
// Won games only: by score highest first, by moves or time lowest first.
QList<ScoreRecord> FinishedGames(ScoreStore& store, const QString& key);

}  // namespace HighScoreLists
