#pragma once
// Section "Toolbar": one flag per customisable button, keyed by the
// button's command key; 1 shown, 0 hidden.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace mToolbar {

inline constexpr const char* Section = "Toolbar";

// The customisable buttons shown, and hidden, on a first run.
QStringList ButtonsShownByDefault();
QStringList ButtonsHiddenByDefault();
// 1 for a button shown by default, else 0.
qint16 ButtonDefault(const QString& commandKey);

qint16 GetButton(const QString& commandKey);
void SaveButton(const QString& commandKey, qint16 shown);

// Shows or hides each customisable button from its setting, then the
// separators.
void ApplyToolbar();

}  // namespace mToolbar
