#pragma once
// The log of every recorded game.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowLogStatDialog(QWidget* owner);
