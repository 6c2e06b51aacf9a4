// Prints what the statistics report of a large history costs, as
// `quorrel-cli report` makes it: 20 players with 10,000 recorded games each
// (200,000 records, in a temporary home), read with OpenAllScore and written
// out as the report. The memory figure is the growth of the resident set
// while the table is loaded, next to the size of the score files.
//
// QUORREL_BENCH_HOME=DIR writes the history into DIR and keeps it, so that
// `HOME=DIR quorrel-cli report` can be measured from outside.
#include "BenchHome.h"
#include "ScoreHistory.h"
#include "core/App.h"
#include "text/DateText.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "stats/PlayerSettings.h"
#include "storage/ScoreFile.h"
#include "stats/ScoreStore.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <ctime>

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Discards what it is given, as a report sent to /dev/null.
class NullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override { return len; }
};

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir temporary;
    const QString given = qEnvironmentVariable("QUORREL_BENCH_HOME");
    if (given.isEmpty()) {
        UseTemporaryHome(temporary);
    } else {
        qputenv("HOME", given.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (given + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (given + "/.local/share").toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    // Month-first dates with AM/PM, as in most recorded histories.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app::Create(Services{});
    GameCatalogue& data = app::catalogue();
    const QStringList games = Definitions::StandardGameNames();
    for (int i = 0; i < games.size(); ++i) data.SetGame(qint16(i + 1), games.at(i), false, 1);

    qint64 fileBytes = 0;
    for (int p = 1; p <= kHistoryPlayers; ++p) {
        const QString name = QStringLiteral("Player%1").arg(p);
        PlayerSettings::SetPlayerName(p, name, p == 1);
        fileBytes += WriteScoreHistory(name, p);
    }

    ScoreStore& score = app::scores();
    const qint64 rssBefore = statusKb("VmRSS");
    const double cpuStart = ProcessCpuMilliseconds();
    QElapsedTimer wall;
    wall.start();
    score.OpenAllScore();
    const double openMs = double(wall.nsecsElapsed()) / 1e6;
    const double openCpu = ProcessCpuMilliseconds() - cpuStart;
    const qint64 rssLoaded = statusKb("VmRSS");
    NullDevice sink;
    sink.open(QIODevice::WriteOnly);
    score.WriteReportTo(sink);
    const double totalMs = double(wall.nsecsElapsed()) / 1e6;
    const double totalCpu = ProcessCpuMilliseconds() - cpuStart;
    const qint64 peak = statusKb("VmHWM");

    std::printf("report of %d records (%d players, score files %.1f MB)\n", int(score.ScoreTop()), kHistoryPlayers,
                fileBytes / 1048576.0);
    std::printf("  OpenAllScore: %.0f ms (processor %.0f ms)\n", openMs, openCpu);
    std::printf("  OpenAllScore + report: %.0f ms (processor %.0f ms)\n", totalMs, totalCpu);
    std::printf("  loaded table: %.1f MB resident (%.2f x the files); peak resident %.1f MB\n",
                (rssLoaded - rssBefore) / 1024.0, (rssLoaded - rssBefore) * 1024.0 / fileBytes, peak / 1024.0);
    score.CloseScore();
    app::Release();
    return 0;
}
