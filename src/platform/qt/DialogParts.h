#pragma once
// Pieces the program's small dialogs share.
#include <QColor>
#include <QIcon>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace dialogparts {

// A fixed-size dialog with a title bar that holds only the close box.
void SetUpFixed(QDialog& dialog, const char* objectName, const QString& caption);

// A row with "Cancel" and "OK" at its right; "OK" is the default button.
// The buttons are named cmdCancel and cmdOK.
QHBoxLayout* OkCancelRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel);

// An icon of the desktop's icon theme, or a small disc of the given colour
// where the theme has none.
QIcon ThemeIcon(const char* name, QColor fallback);

}  // namespace dialogparts
