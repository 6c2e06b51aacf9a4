#pragma once
// The select dialog, from which every game the program knows is found and
// started.
class QWidget;

// Opens the dialog modally, owned by the given window.
void ShowSelectDialog(QWidget* owner);
