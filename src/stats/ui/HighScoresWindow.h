#pragma once
// The high scores.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowHighScoreDialog(QWidget* owner);
