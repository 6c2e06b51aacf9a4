/*
 * Carries out the editor's commands on created games, putting the checks and messages before any
 * change. Most commands take a game name and first ask whether the game is in play or its file
 * reads; BeginEdit then records the name and loads the rules into the shared definition.
 * SaveDesign writes that same shared definition, so the choices made in the dialog must be stored
 * there before it is called.
 */
#include "library/Studio.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "library/Favorites.h"
#include "library/RecentSlots.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "library/RulesAndHelp.h"

#include <QDir>

namespace Studio {

namespace {

QString& editGameName()
{
    // One name shared by the whole program, empty until SetEditGameName is called.
    static QString name;
    return name;
}

void inform(const QString& text)
{
    app::prompts().Message(text, MsgIcon::Information, MsgButtons::Ok);
}

// Refuses, with a message, a game whose file does not read.
bool readable(const QString& name)
{
    // One string serves as both verdict and message: empty means the file reads.
    const QString problem = FileProblem(name);
    if (problem.isEmpty()) return true;
    app::prompts().Message(problem, MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

}  // namespace

QString EditGameName() { return editGameName(); }
void SetEditGameName(const QString& name) { editGameName() = name; }

QString NewGameName() { return QStringLiteral("New Game 01"); }
QString StartingGame() { return app::catalogue().GetGName(1); }

void StartNewDesign() { app::definitions().Init(StartingGame()); }

QStringList CreatedGames()
{
    QStringList games = app::definitions().GetStudioGames();
    // With two games the list is "2", "A", "B", and dropping the first item leaves the names. The
    // check is needed because removeFirst() requires a non-empty list.
    if (!games.isEmpty()) games.removeFirst();  // the count
    return games;
}

// Works from the definition passed in, so listing a game's details leaves the shared definition
// alone.
QStringList DetailRows(const GameDefinition& d)
{
    return {
        QStringLiteral("Tableau Card Arranging Order : ") + Definitions::OrderName(d.HOrder),
        QStringLiteral("Number of Tableau Piles : ") + QString::number(d.HPiles),
        QStringLiteral("Tableau Space Filling Card : ") + Definitions::SpaceName(d.HSpace),
        QStringLiteral("Ace-King Wrapping in Tableau : ") + Definitions::FlagName(d.HAK),
        QStringLiteral("Multi Move in Tableau : ") + Definitions::FlagName(d.HMulti),
        QStringLiteral("Foundation Card Arranging Order : ") + Definitions::OrderName(d.GOrder),
        QStringLiteral("Foundation Base Card : ") + Definitions::BaseName(d.GBase),
        QStringLiteral("Initial Cards in Foundation : ") + QString::number(d.GCards),
    };
}

QString FileProblem(const QString& name)
{
    return app::definitions().StudioFileProblem(name);
}

bool IsInPlay(const QString& name)
{
    const Game& game = app::game();
    // A matching name counts only while a game is running, and the comparison is case-sensitive.
    return game.Game_Running() && game.GameName() == name;
}

bool BeginEdit(const QString& name)
{
    if (IsInPlay(name)) {
        inform(QStringLiteral("You cannot edit the current playing game. To edit this game please close this game."));
        return false;
    }
    // Both refusals come before the two changes below, so a refused edit keeps the previous edited
    // name and current definition.
    if (!readable(name)) return false;
    SetEditGameName(name);
    app::definitions().Init(name);
    return true;
}

bool DeleteGame(const QString& name)
{
    if (IsInPlay(name)) {
        inform(QStringLiteral("You cannot delete the current playing game. To delete this game please close this game."));
        return false;
    }
    const MsgAnswer answer =
        app::prompts().Message(QStringLiteral("Are you sure you want to delete game : ") + name + QStringLiteral(" ?"),
                               MsgIcon::Error, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes) return false;
    bool deleted = true;
    for (const QString& path : Definitions::StudioFiles(name)) {
        // A failure is reported and the loop goes on, so one stuck file does not keep the others;
        // a single failure is enough to make the result false.
        if (app::fileSystem().DeleteFile(path)) continue;
        deleted = false;
        app::prompts().Message(QStringLiteral("The file \"%1\" cannot be deleted.").arg(QDir::toNativeSeparators(path)),
                               MsgIcon::Error, MsgButtons::Ok);
    }
    // A file that went already, or could not go, still leaves the lists
    // showing what is on disk.
    app::catalogue().Refresh_NewGames();
    Favorites::RebuildFavoritesMenu();
    RecentSlots::RefreshRecentMenus();
    return deleted;
}

// Shows the problem message itself when the answer is false, so callers need not add one.
bool CanPlay(const QString& name) { return readable(name); }

bool PlayGame(const QString& name)
{
    // Checks again on its own, so CanPlay need not come first; calling both on an unreadable game
    // would show the message twice.
    if (!readable(name)) return false;
    return app::game().StartGame(name, RandomGameNumber(), 0, 0, 0, 0);
}

bool ShowRules(const QString& name)
{
    if (!readable(name)) return false;
    RulesAndHelp::ShowRules(name, true);
    return true;
}

bool SaveDesign(const QString& name, bool editing)
{
    // The flag is turned round: a new design (editing false) passes true, an edited one false.
    return app::definitions().SaveStudioGame(name, !editing, false);
}

}  // namespace Studio
