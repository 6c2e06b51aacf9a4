#pragma once
// The game session: starting, timing, scoring, titling, pausing and ending games.
#include <QString>
#include <QVariant>
#include <QtGlobal>

class cGamePlay {
public:
    cGamePlay() = default;

    // The game being shown, as the score store records it when it ends.
    QString GameName() const { return m_gameName; }
    QVariant GameNo() const { return m_gameNo; }  // a number, or the text of one
    qint32 Time() const { return m_time; }        // seconds played
    qint32 Moves() const { return m_moves; }
    qint32 Score() const { return m_score; }

private:
    QString m_gameName;
    QVariant m_gameNo;
    qint32 m_time = 0;
    qint32 m_moves = 0;
    qint32 m_score = 0;
};
