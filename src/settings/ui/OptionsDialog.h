#pragma once
// The options.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowOptionsDialog(QWidget* owner);
