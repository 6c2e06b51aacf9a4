#pragma once
// The new-game wizard.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowNewGameWizard(QWidget* owner);
