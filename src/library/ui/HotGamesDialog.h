#pragma once
// Marks the games listed as hot.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowHotGamesDialog(QWidget* owner);
