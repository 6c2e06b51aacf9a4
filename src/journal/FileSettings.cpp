/*
 * Keeps one folder in the settings and repairs it on use: DialogFolder replaces a stored folder
 * that does not exist.
 */
#include "journal/FileSettings.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/IFileSystem.h"
#include "settings/Settings.h"

namespace FileSettings {

namespace {
const QString kSection = QStringLiteral("General");
const QString kKey = QStringLiteral("SaveInitDir");
}  // namespace

QString GetSaveInitDir()
{
    return Settings::GetString(kSection, kKey, app::catalogue().SavedFolder());
}

void SaveSaveInitDir(const QString& folder) { Settings::SaveString(kSection, kKey, folder); }

QString DialogFolder()
{
    const QString stored = GetSaveInitDir();
    if (app::fileSystem().FolderExists(stored)) return stored;
    const QString saved = app::catalogue().SavedFolder();
    // Storing the fallback overwrites the stale path, so later reads through GetSaveInitDir get
    // the saved-games folder too.
    SaveSaveInitDir(saved);
    return saved;
}

}  // namespace FileSettings
