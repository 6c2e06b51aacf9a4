#pragma once
// The statistics of this session.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowSessionStatDialog(QWidget* owner);
