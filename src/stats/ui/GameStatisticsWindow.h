#pragma once
// The statistics of one game, with charts.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowGameStatDialog(QWidget* owner);
