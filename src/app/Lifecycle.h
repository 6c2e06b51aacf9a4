#pragma once
// Start-up and shut-down. The entry point creates the long-lived objects and
// sets up the product; the main window's load runs the load step and then
// the start-game step; its closing runs the shut-down step. The windows are
// reached only through the hooks given here.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct Services;

namespace Lifecycle {

// Creates the twelve long-lived objects, in order, with the given services.
void CreateObjects(const Services& services);

// Fills the product profile (which also sets the application title,
// "Quorrel 6.0") and the catalogue: the five standard games, then the games
// created in the studio.
void SetupProduct();

// The game file named on the command line: the arguments joined with
// blanks and trimmed, taken as one path. Letter case is kept, since file
// names are case-sensitive.
QString CommandLine(const QStringList& arguments);

// One start-up step. A step that fails (throws) is skipped.
struct StartupStep {
    QString name;
    std::function<void()> run;
};

// Runs every step in order, each whatever the earlier ones did; gives the
// names of the steps that failed.
QStringList RunSteps(const QList<StartupStep>& steps);

// The eleven steps of the main window's load, in order: settings root,
// background, session start time, first player, favourites menu, recent
// menus, pending menu, menus, toolbar, background timer, file types.
QList<StartupStep> LoadSteps();
void LoadStep();

// The name of the first player made on a first run.
inline constexpr const char* FirstPlayerName = "Player1";

// What the start-game step asks of the windows.
struct StartGameHooks {
    std::function<void(const QString& fileName, bool addToRecent)> playFile;
    std::function<void()> showSelectDialog;
};

// The question asked when a game file is given while the game left
// unfinished last time waits.
QString UnfinishedGameQuestion();

// Chooses the first game: the command-line file, the unfinished game of the
// last run, or the select dialog.
void StartGameStep(const QString& commandLine, const StartGameHooks& hooks);

// The session ends its game, the help windows close, closeWindows closes
// every other window, and the long-lived objects are released. Runs once.
void ShutDownStep(const std::function<void()>& closeWindows);

}  // namespace Lifecycle
