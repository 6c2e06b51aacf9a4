#pragma once
// Organises the favourites and their folders.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowOrganizeFavoritesDialog(QWidget* owner);
