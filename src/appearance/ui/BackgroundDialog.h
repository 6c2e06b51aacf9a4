#pragma once
// The table background: textures, colours, pictures and schemes.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowBackgroundDialog(QWidget* owner);
