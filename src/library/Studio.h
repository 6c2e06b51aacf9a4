#pragma once
// The game studio without its windows: the game the edit dialog works on,
// the details shown for a created game, and the editor's commands (play,
// rules, edit, delete, save) with their checks and messages.
#include <QString>
#include <QStringList>

struct GameDefinition;

namespace Studio {

// The created game the edit dialog edits; empty when it creates a new one.
// The game editor sets it just before it opens the dialog.
QString EditGameName();
void SetEditGameName(const QString& name);

// The name a new design is offered under, and the game it starts from
// (the catalogue's first game).
QString NewGameName();  // "New Game 01"
QString StartingGame();

// Makes the catalogue's first game the current definition, as a new design
// starts.
void StartNewDesign();

// The created games, in the order the games folder lists them.
QStringList CreatedGames();

// The rows of the editor's details list for a definition.
QStringList DetailRows(const GameDefinition& def);

// Empty when the game's file reads; otherwise the message that names the
// file, shown in the editor and when the game is refused.
QString FileProblem(const QString& name);

// Whether the named game is the one being played.
bool IsInPlay(const QString& name);

// "Edit Game": refused with a message for the game in play or a game whose
// file does not read; otherwise the game becomes the edited game and the
// current definition. True when the edit dialog may open.
bool BeginEdit(const QString& name);

// "Delete Game": refused for the game in play; asks first. On Yes the
// game's files go (every one listed under the name, whatever the letter
// case of its extension), then the catalogue and the favourites and recent
// menus are rebuilt. True when the player said Yes and nothing failed.
bool DeleteGame(const QString& name);

// "Play": a new random deal of the game. A game whose file does not read is
// refused with its message. True when the game started.
bool CanPlay(const QString& name);
bool PlayGame(const QString& name);

// "Rules": the rules window of the game, modal.
bool ShowRules(const QString& name);

// "Create" / "Save" of the edit dialog and "Finish" of the wizard: saves
// the current definition under the name; a new game asks before it
// replaces another created game's file. True when saved.
bool SaveDesign(const QString& name, bool editing);

}  // namespace Studio
