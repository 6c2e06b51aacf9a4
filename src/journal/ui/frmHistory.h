#pragma once
// The history of the current game, move by move.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowHistoryDialog(QWidget* owner);
