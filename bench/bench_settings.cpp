// Prints how long settings reads and writes take on the per-user INI file
// (in a temporary home), with a catalogue-sized file.
#include "BenchHome.h"
#include "core/App.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home);
    QGuiApplication application(argc, argv);
    app::Create(Services{});

    // About as many values as a well-used installation holds.
    for (int i = 1; i <= 150; ++i) Settings::SaveString("Fill", QString::number(i), QString(60, 'x'));

    const int writes = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < writes; ++i) Settings::SaveInteger("Options", "ShowTime", qint16(i % 2));
    const double perWrite = double(t.nsecsElapsed()) / writes / 1000.0;

    const int reads = 5000;
    t.restart();
    int sum = 0;
    for (int i = 0; i < reads; ++i) sum += Settings::GetInteger("Options", "ShowTime", 1);
    const double perRead = double(t.nsecsElapsed()) / reads / 1000.0;

    std::printf("settings write (durable, 150-value file): %.1f us\n", perWrite);
    std::printf("settings read: %.1f us (checksum %d)\n", perRead, sum);
    app::Release();
    return 0;
}
