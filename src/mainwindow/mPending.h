#pragma once
// The pending list: games put aside to finish later, kept in the pending
// folder and listed in the "Pending" menu.
namespace mPending {

// Rebuilds the run-time entries of the pending menu from the folder.
void RebuildPendingMenu();

}  // namespace mPending
