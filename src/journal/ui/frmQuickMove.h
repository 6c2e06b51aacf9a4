#pragma once
// The moves manager: a slider and a list over the journal's positions.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowMovesManager(QWidget* owner);
