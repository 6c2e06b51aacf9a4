#pragma once
// Automatic saving of games: every game that ends is kept in the
// automatic-save folder, an unfinished one as an incomplete-game file, a won
// one as a finished-game file, under the first free name of its kind:
// "Klondike-123456.qv0", then "Klondike-123456-(1).qv0", "-(2)", ...
//
// The options "Enable Incomplete AutoSave" and "Enable Finished AutoSave"
// (section "Options", keys "EnableInc" and "EnableFin") switch the saves of
// their kind off when set to 0.
//
// Section "Tools": the automatic-save window's last tab (0 incomplete games,
// 1 finished games).
#include "settings/Setting.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace AutoSaves {

inline constexpr IntSetting AutoSaveTab{"Tools", "AutoSaveTab", 0};

enum class Kind { Incomplete = 0, Finished = 1 };

// GameCatalogue.IncExt or GameCatalogue.FinExt.
QString Extension(Kind kind);

// The first free name in folder: base + ext, else base + "-(n)" + ext with
// the first n = 1, 2, ... for which exists() says no. Empty when base is not
// a plain name (FileNameOf): nothing is then written.
QString FreeName(const QString& folder, const QString& base, const QString& ext,
                 const std::function<bool(const QString& path)>& exists);

// Whether the option of the kind lets its automatic saves be written.
bool Enabled(Kind kind);

// Writes the current game under the next free name of its kind (won: a
// finished game) in the automatic-save folder, created when missing.
// Returns the path written; empty when switched off or when the save failed.
QString SaveGame(bool won);
// The game in play ends without a win.
void SaveIncomplete();

// The paths of the automatic-save folder's files of a kind (the last four
// characters of the name, upper-cased, equal the kind's extension).
QStringList ListSaves(Kind kind);

// One row of the automatic-save window.
struct SaveRow {
    QString path;
    QString text;     // the file name without its last four characters
    QString tag;      // "Klondike - 123456" (the file name when unreadable)
    QString date;     // the file's creation date
    QString time;     // "h:mm:ss"
    QString last;     // "52%" for incomplete games, the score for finished ones
};
QList<SaveRow> Rows(Kind kind);

// After "Are you sure you want to delete all Games ?" is answered Yes,
// deletes every file of the kind. True when the player said Yes.
bool EmptySaves(Kind kind);
// After "Are you sure you want to delete " + tag + " ?" is answered Yes,
// deletes the file. True when the player said Yes.
bool DeleteSave(const SaveRow& row);

}  // namespace AutoSaves
