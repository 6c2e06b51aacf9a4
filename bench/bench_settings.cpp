// Prints how long the settings take on the per-user INI file (in a
// temporary home) at three sizes of file: a fresh installation's few
// kilobytes, a well-used megabyte, and a file just under the size limit.
// For each: the first read after start (the file is read), a thousand
// reads, one write, and the settings part of quorrel-cli report (the
// objects made afresh and the players' score files opened).
#include "BenchHome.h"
#include "app/Lifecycle.h"
#include "core/App.h"
#include "platform/IniSettingsBackend.h"
#include "settings/Settings.h"
#include "stats/PlayerSettings.h"
#include "stats/ScoreStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString iniFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Varlen Technologies/Quorrel 6.0/6.0.ini");
}

// A settings file of about the given size: filler sections first, the
// program's own sections last, so that a reader that looks through the
// file line by line meets them at the end.
bool writeSettingsFile(qint64 bytes)
{
    QByteArray text;
    text.reserve(bytes + 4096);
    for (int section = 0; text.size() < bytes - 128; ++section) {
        text += "[Fill" + QByteArray::number(section) + "]\n";
        for (int i = 0; i < 500 && text.size() < bytes - 128; ++i)
            text += "Key" + QByteArray::number(i) + "=" + QByteArray(60, 'x') + "\n";
    }
    text += "[Options]\nShowTime=1\nShowScore=1\nRangeIndex=6\n[Players]\nCurPlayer=Ann\n1=Ann\n2=Bob\n";
    QDir().mkpath(QFileInfo(iniFile()).absolutePath());
    QFile f(iniFile());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void makeObjects()
{
    app::Create(Services{});
    Lifecycle::SetupProduct();
}

void measure(const char* label, qint64 bytes)
{
    if (!writeSettingsFile(bytes)) {
        std::printf("%s: the settings file could not be written\n", label);
        return;
    }
    const qint64 size = QFileInfo(iniFile()).size();

    QElapsedTimer t;
    t.start();
    makeObjects();
    int sum = Settings::GetInteger("Options", "ShowTime", 0);
    const double firstRead = msSince(t);

    // A slow store is given at most five seconds; the figure is per thousand.
    const QStringList keys = {"ShowTime", "ShowScore", "RangeIndex", "Missing"};
    int reads = 0;
    t.restart();
    for (; reads < 1000 && (reads < 4 || t.elapsed() < 5000); ++reads)
        sum += Settings::GetInteger("Options", keys.at(reads % keys.size()), 1);
    const double thousandReads = msSince(t) * 1000.0 / reads;

    t.restart();
    Settings::SaveInteger("Options", "ShowTime", 0);
    const double oneWrite = msSince(t);
    app::Release();

    t.restart();
    makeObjects();
    ScoreStore& scores = app::scores();
    scores.OpenAllScore();
    sum += PlayerSettings::PlayerCount();
    scores.CloseScore();
    const double reportLoad = msSince(t);
    app::Release();

    std::printf("%-6s (%8lld bytes): first read %9.2f ms, 1000 reads %9.2f ms%s, one write %8.2f ms, "
                "report's settings load %9.2f ms (checksum %d)\n",
                label, size, firstRead, thousandReads, reads < 1000 ? " (estimated)" : "", oneWrite,
                reportLoad, sum);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home);
    QGuiApplication application(argc, argv);
    measure("4 KB", 4 * 1024);
    measure("1 MB", 1024 * 1024);
    measure("4 MB", IniSettingsBackend::kMaxFileSize - 100 * 1024);
    return 0;
}
