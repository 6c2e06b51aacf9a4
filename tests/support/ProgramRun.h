#pragma once
// One run of the program on the real settings file, for tests that stop it
// (or kill it in a process of its own) and start it again: the long-lived
// objects, the catalogue and a first player, and the next start as the main
// window makes it.
#include "platform/IniSettingsBackend.h"
#include "support/FakePrompts.h"

#include <QProcessEnvironment>
#include <QStringList>

struct ProgramRun {
    IniSettingsBackend settings;
    FakePrompts prompts;
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
};

// Starts the way the main window does after the objects are made: "play"
// when it opened the unfinished game, "select" when it showed the select
// dialog, in the order they came.
QStringList NextStart();

// Runs this test program again in a process of its own with the arguments
// (and the environment); true when that process was killed or crashed
// within a minute.
bool CrashesInItsOwnProcess(const QStringList& arguments,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
