#pragma once
// The finish dialog opens when the last card reaches a foundation. The table
// logic calls OpenFinishDialog; the program hands in the dialog at start-up
// (a window the core library cannot see); without one nothing opens.
#include <functional>

void OpenFinishDialog();
void SetFinishDialogHandler(std::function<void()> handler);
