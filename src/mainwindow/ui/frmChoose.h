#pragma once
// The number chooser: picks a game number for the current game and starts it.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowChooseDialog(QWidget* owner);
