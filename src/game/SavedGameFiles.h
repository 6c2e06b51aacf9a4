#pragma once
// Game files as the player meets them: which kind a file is, the saved
// games, and the open and save dialogs (which start in the remembered
// folder, "SaveInitDir", see FileSettings). The header reader is
// ReadGameFileHeader (GameFileHeader.h).
#include <QString>
#include <QStringList>

namespace SavedGameFiles {

// A finished game: the path ends in ".qv1", any letter case.
bool IsFinishedGameFile(const QString& path);
// The paths of the incomplete and finished games in the saved-games folder.
QStringList SavedGames();

// "Quorrel 6.0 InComplete Game (*.qv0)|*.qv0|Quorrel 6.0 Finished Game (*.qv1)|*.qv1"
QString OpenFilter();
// " InComplete Game (*.qv0)|*.qv0" for ".qv0", else " Finished Game (*.qv1)|*.qv1".
QString SaveFilter(const QString& ext);
// Game name, "-", game number and ext: "Klondike-123456.qv0".
QString SuggestedSaveName(const QString& ext);

// The open dialog: the chosen game is opened (and added to the recently
// opened list). False when cancelled or the file could not be opened.
bool OpenGame();
// Opens a game file as the open dialog opens the one chosen in it: its
// folder becomes the dialogs' folder and it joins the recently opened list.
bool OpenChosenGame(const QString& path);
// The save dialog for the game in play, with ext (".qv0" for the "Save"
// command). False when cancelled or the file could not be written.
bool SaveGame(const QString& ext);

}  // namespace SavedGameFiles
