#pragma once
// The games saved automatically.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowAutoSaveDialog(QWidget* owner);
