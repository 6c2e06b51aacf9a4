#pragma once
// The game editor.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowGameStudio(QWidget* owner);
