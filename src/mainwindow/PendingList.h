#pragma once
// The pending list: games put aside to finish later, kept in the pending
// folder and listed in the "Pending List" menu.
#include <QString>

namespace PendingList {

// Rebuilds the run-time entries of the pending menu from the folder.
void RebuildPendingMenu();
// A pending game is being played: its menu entry shows " - (Now Playing)".
void MarkNowPlaying(const QString& path);
// A pending game ends unfinished: it is written back to its own pending
// file, and the menu follows.
void ReturnToPending(const QString& path);
// The game in play goes to the pending list (the "AddPend" command).
void MoveToPending();

}  // namespace PendingList
