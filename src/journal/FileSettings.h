#pragma once
// Section "General", key "SaveInitDir": the folder in which the open and
// save dialogs of game files (and the history export) start.
#include <QString>

namespace FileSettings {

// The stored folder; the saved-games folder when none is stored.
QString GetSaveInitDir();
void SaveSaveInitDir(const QString& folder);

// The folder a dialog starts in: the stored one when it exists; otherwise
// the saved-games folder, which is then stored.
QString DialogFolder();

}  // namespace FileSettings
