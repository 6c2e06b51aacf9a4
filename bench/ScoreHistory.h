#pragma once
// The large score history the score benchmarks read: 20 players with 10,000
// recorded games each, spread over the years from 2004 and over the
// standard games, and the processor clock they are timed with.
#include "text/DateText.h"
#include "core/Definitions.h"
#include "stats/PlayerScoreFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <ctime>

constexpr int kHistoryPlayers = 20;
constexpr int kHistoryRecordsPerPlayer = 10000;

// Writes one player's score file (seed varies the records); the bytes written.
inline qint64 WriteScoreHistory(const QString& player, int seed)
{
    const QStringList games = Definitions::StandardGameNames();
    const DateTextWriter dates;
    QDateTime when(QDate(2004, 1, 1), QTime(8, 0), Qt::UTC);
    QByteArray bytes;
    for (int i = 0; i < kHistoryRecordsPerPlayer; ++i) {
        when = when.addSecs(3600 + (i * 7919 + seed) % 20000);
        ScoreRecord r;
        r.DateText = dates.General(when);
        r.GameName = games.at((i + seed) % games.size());
        r.GameNo = (i * 104729 + seed) % 1000000;
        r.Time = 60 + (i * 31) % 900;
        r.Moves = 40 + (i * 17) % 200;
        r.Score = 520 - r.Time / 3 - r.Moves / 2;
        r.Won = qint16(i % 3 == 0);
        bytes += FormatScoreLine(r).toUtf8();
    }
    QFile file(ScoreFilePath(player));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return bytes.size();
}

// Processor time of the whole process, in milliseconds.
inline double ProcessCpuMilliseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
