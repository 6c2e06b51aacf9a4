#pragma once
// The players.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowPlayersDialog(QWidget* owner);
