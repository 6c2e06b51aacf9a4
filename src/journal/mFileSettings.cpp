/*
 * Remembers the folder where the game file dialogs open, with the saved-games folder as the
 * default.
 */
#include "journal/mFileSettings.h"

#include "core/App.h"
#include "core/cData.h"
#include "platform/IFileSystem.h"
#include "settings/mRegistry.h"

namespace mFileSettings {

namespace {
const QString kSection = QStringLiteral("General");
const QString kKey = QStringLiteral("SaveInitDir");
}  // namespace

QString GetSaveInitDir()
{
    return mRegistry::GetString(kSection, kKey, app::Data().SavedFolder());
}

void SaveSaveInitDir(const QString& folder) { mRegistry::SaveString(kSection, kKey, folder); }

QString DialogFolder()
{
    const QString stored = GetSaveInitDir();
    if (app::FileSys().FolderExists(stored)) return stored;
    const QString saved = app::Data().SavedFolder();
    // Writing the default back replaces a stored folder that no longer exists, so the next
    // GetSaveInitDir returns the folder actually used.
    SaveSaveInitDir(saved);
    return saved;
}

}  // namespace mFileSettings
