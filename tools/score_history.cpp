// Writes a hand-made history of a few hundred recorded games for four
// players (Ann, Bob, Cy, Dee; Ann current) into the home folder the
// environment names, spread over the last year with most in the last
// month, plus one damaged line. Built and run by tools/screenshot_stats.sh
// against the core library.
//
//   score_history
#include "core/App.h"
#include "text/DateText.h"
#include "stats/PlayerSettings.h"
#include "stats/PlayerScoreFile.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    app::Create(Services{});
    const QStringList players{"Ann", "Bob", "Cy", "Dee"};
    const QStringList games{"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"};
    const DateTextWriter dates;
    const QDateTime now = QDateTime::currentDateTime();
    int written = 0;
    for (int p = 0; p < players.size(); ++p) {
        PlayerSettings::SetPlayerName(p + 1, players.at(p), p == 0);
        QByteArray bytes;
        const int count = 120 - 25 * p;
        for (int i = 0; i < count; ++i) {
            // Oldest first: a third over the past year, the rest in the last month.
            const int back = i < count / 3 ? 365 - i * 330 / (count / 3) : (count - i) * 30 / (count - count / 3);
            ScoreRecord r;
            r.DateText = dates.General(now.addDays(-back).addSecs(-((i * 3137 + p * 911) % 36000)));
            r.GameName = games.at((i * 7 + p * 3) % games.size());
            r.GameNo = (i * 104729 + p * 7919) % 32000;
            r.Won = qint16((i + p) % 3 != 0);
            r.Time = 90 + (i * 37 + p * 53) % 600 + (r.Won ? 0 : 120);
            r.Moves = 60 + (i * 13 + p * 17) % 120;
            r.Score = r.Won ? 700 - r.Time / 2 - r.Moves : (i % 5) * 40 - 30;
            bytes += FormatScoreLine(r).toUtf8();
            ++written;
            if (p == 1 && i == 10) bytes += "this line was damaged\r\n";
        }
        QFile file(ScoreFilePath(players.at(p)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return 1;
    }
    std::printf("%d records\n", written);
    app::Release();
    return 0;
}
