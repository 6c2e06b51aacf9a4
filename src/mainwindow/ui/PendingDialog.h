#pragma once
// The pending list manager.
class QWidget;

// Opens the window modally, owned by the given window.
void ShowPendingDialog(QWidget* owner);
