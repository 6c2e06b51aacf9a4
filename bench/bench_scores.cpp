// Prints how long the score store takes with a large history: 20 players
// with 10,000 recorded games each (in a temporary home), read with
// OpenAllScore, ranked, and written out as the statistics report; and how
// long the statistics windows take from their command to being shown with
// their lists and charts drawn.
#include "ScoreHistory.h"
#include "core/App.h"
#include "text/DateText.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "mainwindow/ui/CommandDispatcher.h"
#include "storage/ScoreFile.h"
#include "stats/ScoreStore.h"
#include "stats/PlayerSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Wall-clock milliseconds a run; the processor time of the process goes to
// *cpu (on a busy machine the wall clock says more about the neighbours).
double millisecondsOf(const std::function<void()>& work, int runs, double* cpu = nullptr)
{
    const double cpuStart = ProcessCpuMilliseconds();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i) work();
    if (cpu) *cpu = (ProcessCpuMilliseconds() - cpuStart) / runs;
    return double(t.nsecsElapsed()) / runs / 1e6;
}

// Milliseconds from a command to its window being shown and drawn whole
// (lists and charts); the window is closed at once.
double commandToShown(const QString& key, double* cpu)
{
    const double cpuStart = ProcessCpuMilliseconds();
    QElapsedTimer t;
    double shown = -1;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        window->grab();  // draws everything the screen would show
        shown = double(t.nsecsElapsed()) / 1e6;
        *cpu = ProcessCpuMilliseconds() - cpuStart;
        poll.stop();
        window->reject();
    });
    poll.start();
    t.start();
    DispatchCommand(nullptr, key);
    return shown;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home.path() + "/.local/state").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Month-first dates with AM/PM, as in most recorded histories.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app::Create(Services{});
    GameCatalogue& data = app::catalogue();
    const QStringList games = Definitions::StandardGameNames();
    for (int i = 0; i < games.size(); ++i) data.SetGame(qint16(i + 1), games.at(i), false, 1);

    for (int p = 1; p <= kHistoryPlayers; ++p) {
        const QString name = QStringLiteral("Player%1").arg(p);
        PlayerSettings::SetPlayerName(p, name, p == 1);
        WriteScoreHistory(name, p);
    }

    ScoreStore& score = app::scores();
    const int runs = 3;
    double cpu = 0;
    const double open = millisecondsOf([&score] { score.OpenAllScore(); }, runs, &cpu);
    std::printf("OpenAllScore, %d players x %d records: %.0f ms (processor %.0f ms; %d records, %d damaged)\n",
                kHistoryPlayers, kHistoryRecordsPerPlayer, open, cpu, int(score.ScoreTop()), int(score.DamagedLines()));

    const double sort = millisecondsOf([&score] { score.Sort(QString(), QString(), 0); }, runs);
    const double finSort = millisecondsOf([&score] { score.FinSort(true, false); }, runs);
    std::printf("Sort: %.1f ms, FinSort by time: %.1f ms\n", sort, finSort);

    const QString report = home.filePath(QStringLiteral("Scoreboard.txt"));
    const double write = millisecondsOf([&score, &report] { score.WriteReport(report); }, runs, &cpu);
    std::printf("WriteReport: %.0f ms (processor %.0f ms; %lld bytes)\n", write, cpu, QFile(report).size());

    const double append = millisecondsOf([&score] { score.AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1); }, 200);
    std::printf("AddScore to a %d-line file: %.3f ms\n", kHistoryRecordsPerPlayer, append);
    score.CloseScore();

    for (const char* key : {"GameStat", "LogStat", "HighScore"}) {
        double slowest = 0, total = 0, processor = 0;
        for (int i = 0; i < runs; ++i) {
            double runCpu = 0;
            const double ms = commandToShown(QString::fromLatin1(key), &runCpu);
            slowest = std::max(slowest, ms);
            total += ms;
            processor += runCpu;
        }
        std::printf("Command \"%s\" to window shown: %.0f ms (processor %.0f ms; slowest of %d: %.0f ms)\n", key,
                    total / runs, processor / runs, runs, slowest);
    }
    app::Release();
    return 0;
}
