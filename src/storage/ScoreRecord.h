#pragma once
// One recorded game, the totals of a set of them, and the values of a game
// that has just ended as the score store takes them from the session.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

struct ScoreRecord {
    QString DateText;   // when the game was recorded, as stored; empty in session records
    QString GameName;
    QVariant GameNo;    // a number or a text, as the session held it
    qint32 Time = 0;    // seconds
    qint32 Moves = 0;
    qint32 Score = 0;   // may be negative
    qint16 Won = 0;     // 1 won, 0 lost
    QString Player;     // whose file it came from; never written to a file
    // DateText read as a date and time, as on a wall clock (held as
    // Qt::UTC); invalid in session records.
    QDateTime Recorded;
};

// Every member moves with a plain copy of its bytes, so large tables grow fast.
Q_DECLARE_TYPEINFO(ScoreRecord, Q_RELOCATABLE_TYPE);

struct StatTotals {
    qint32 Played = 0;
    qint32 Won = 0;
    qint32 Lost = 0;
    qint32 Score = 0;
    qint32 Moves = 0;
    qint32 Time = 0;
};

struct DateTotals {
    qint32 Played = 0;
    qint32 Won = 0;
    qint32 Lost = 0;
    QString Label;
    qint32 Score = 0;
    qint32 Moves = 0;
    qint32 Time = 0;
};

// The game the session is ending: what AddScore and AddSesGame record.
struct EndedGame {
    QString gameName;
    QVariant gameNo;
    qint32 time = 0;
    qint32 moves = 0;
    qint32 score = 0;
};
