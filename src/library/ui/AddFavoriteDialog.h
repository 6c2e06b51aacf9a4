#pragma once
// Adds the current deal to the favourites.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowAddToFavoritesDialog(QWidget* owner);
