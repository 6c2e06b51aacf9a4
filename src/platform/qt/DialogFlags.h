#pragma once
// A dialog with a fixed border: a title and a close button, no minimise,
// maximise or help buttons.
#include <QWidget>

inline void SetFixedDialogFlags(QWidget* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}
