#pragma once
// The pending list: games put aside to finish later, kept as incomplete-game
// files in the pending folder and listed in the "Pending List" menu and in
// the pending list manager. Every file of the folder counts, whatever its
// extension.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace PendingList {

// The file a game goes to: "<name>-<number>" + ext in folder, or, when that
// is taken, "<name>-<number>-1" + ext, "-2", ... (the first that exists()
// denies). Empty when the name cannot make a file name (FileNameOf).
QString FreePendingName(const QString& folder, const QString& gameName, const QString& gameNo,
                        const QString& ext, const std::function<bool(const QString&)>& exists);

// Every file path of the pending folder.
QStringList ListPendingFiles();

// One pending game as the menu and the manager show it.
struct PendingRow {
    QString path;
    QString name;     // the file name less its last four characters
    bool readable = false;  // the header could be read
    QString percentage;
    QString time;     // "h:mm:ss"
    QString moves;
    QString score;
    // "Klondike-12 (40%)"; "Klondike-12 (damaged)" when the header does not read.
    QString ListText() const;
    // "Klondike-12 (40% Completed)".
    QString MenuCaption() const;
};
QList<PendingRow> Rows();

// Rebuilds the run-time entries of the pending menu from the folder; the
// separator under "Organize Pending List" shows only when there are some.
void RebuildPendingMenu();
// A pending game is being played: its menu entry shows " - (Now Playing)"
// and cannot be chosen.
void MarkNowPlaying(const QString& path);
// A pending game ends unfinished: it is written back to its own pending
// file, and the menu follows.
void ReturnToPending(const QString& path);
// The game in play goes to the pending list (the "AddPend" command): saved
// under the first free name, the table cleared, nothing scored. A game
// that is already pending only gets a message. False when nothing was put
// aside.
bool MoveToPending();
// Deletes a pending game's file (only a file inside the pending folder) and
// rebuilds the menu. True when the file is gone.
bool DeletePending(const QString& path);

}  // namespace PendingList
