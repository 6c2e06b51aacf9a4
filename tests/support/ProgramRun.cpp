/*
 * Sets up the program's objects as a start would, with settings in memory and scripted prompts,
 * and releases them at the end. NextStart works on those objects, so it needs a living ProgramRun.
 */
#include "support/ProgramRun.h"

#include "app/Lifecycle.h"
#include "core/App.h"
#include "game/Game.h"
#include "stats/PlayerSettings.h"
#include "support/ProgramFolders.h"

#include <QCoreApplication>
#include <QProcess>

ProgramRun::ProgramRun()
{
    Services services;
    services.settings = &settings;
    services.prompts = &prompts;
    Lifecycle::CreateObjects(services);
    SetupCatalogue();
    // Adds a player only when the settings hold none.
    if (PlayerSettings::PlayerCount() == 0) PlayerSettings::SetPlayerName(1, QStringLiteral("Player1"), true);
}

ProgramRun::~ProgramRun() { app::Release(); }

QStringList NextStart()
{
    QStringList calls;
    Lifecycle::StartGameHooks hooks;
    // Notes the call and also plays the file, whereas the select hook only notes it.
    hooks.playFile = [&calls](const QString& file, bool recent) {
        calls << QStringLiteral("play");
        app::game().PlayFile(file, recent);
    };
    hooks.showSelectDialog = [&calls] { calls << QStringLiteral("select"); };
    Lifecycle::StartGameStep(QString(), hooks);
    return calls;
}

bool CrashesInItsOwnProcess(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // Runs this same test program again, so a crash there leaves the calling test alive.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(60000)) return false;
    return child.exitStatus() == QProcess::CrashExit;
}
