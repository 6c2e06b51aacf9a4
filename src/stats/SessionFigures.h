#pragma once
// The rows and the chart table of the session-statistics window: the games
// ended in this run, then the game being played now.
#include "storage/ScoreRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScoreStore;

namespace SessionFigures {

// The game in play as the session holds it now (Game::LiveFigures).
struct LiveGame {
    bool running = false;
    QString gameName;
    QString gameNo;
    QString player;
    QString timeString;  // h:mm:ss
    qint32 time = 0;
    qint32 moves = 0;
    qint32 score = 0;
};

// "Game", "Game No", "Player", "Time", "Moves", "Status", "Score".
QList<QStringList> GameRows(const ScoreStore& store);
QStringList RunningGameRow(const LiveGame& live);
// "No.", "Time", "Moves", "Score".
QList<QStringList> DetailRows(const ScoreStore& store);
QStringList RunningDetailRow(int number, const LiveGame& live);

// Score, moves and seconds of each ended game, and a last row for the game
// in play (empty, all zero, when none runs).
struct ChartRow {
    qint32 score = 0;
    qint32 moves = 0;
    qint32 time = 0;
};
QList<ChartRow> ChartTable(const ScoreStore& store, const LiveGame& live);

}  // namespace SessionFigures
