#pragma once
// What the finish dialog does without its widgets: the summary of the won
// game, its chart values, the default path to save it to, the steps when the
// dialog opens (the automatic copy and the win recorded) and when it closes
// (the chosen save and favourite, then the table cleared).
#include <QString>
#include <QStringList>

namespace FinishSteps {

struct Summary {
    QString frameCaption;   // the game name
    QStringList lines;      // " Game : 12345", " Player : ...", " Time : ...", " Moves : ...", " Score : ..."
    int chartScore = 0;     // the score, 0 when negative
    int chartMoves = 0;
    int chartTime = 0;      // seconds
};

// The won game as the dialog shows it.
Summary Compose();

// folder joined with "<game name>-<game number>" and the finished-game
// extension.
QString SavePathIn(const QString& folder);
// The same in the saved-games folder.
QString DefaultSavePath();

// When the dialog opens: the game clock stops, the "Win" sound plays, a
// pending-list game refreshes the pending menu, the automatic copy is saved
// and the win is recorded in the score file and the session list. A game
// that is not in play (a finished game shown again) records nothing.
void LoadSteps();

// When the dialog closes, however: with "Save this Game" set and a path,
// the game is saved there and added to the recently saved list; with
// "Add this Game to Favorites" set, the favourite is written; then the
// table is cleared. A failing step does not stop the next.
void UnloadSteps(const QString& savePath);

// What the dialog's toolbar does after the dialog has closed: "New" a new
// random game of the same name, "Restart" the same deal. True when the key
// was one of these.
bool AfterClose(const QString& key);

}  // namespace FinishSteps
