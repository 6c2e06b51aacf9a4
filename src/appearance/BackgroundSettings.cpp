/*
 * Reads and writes the keys of one settings section through a few small helpers, and corrects bad
 * values on reading, not on writing. The savers store what they are given unchecked; the getters
 * test numbers against the picture counts and paths against the disk, and return a fallback for a
 * value that no longer fits. The fallback is not written back, so the stored value counts again
 * once it fits.
 */
#include "appearance/BackgroundSettings.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/RecentSlotKeys.h"
#include "platform/IFileSystem.h"
#include "platform/Pictures.h"
#include "settings/Settings.h"

namespace BackgroundSettings {

namespace {

QString section() { return QLatin1String(Section); }

qint16 getIndex(const char* key, qint16 defaultValue)
{
    return Settings::GetInteger(section(), QLatin1String(key), defaultValue);
}

void saveIndex(const char* key, qint16 value)
{
    Settings::SaveInteger(section(), QLatin1String(key), value);
}

// The stored path when it names an existing file, else empty.
QString existingFile(const char* key)
{
    // A key that is not set reads as an empty path and comes back empty, whatever FileExists
    // answers for it.
    const QString stored = Settings::GetString(section(), QLatin1String(key), QString());
    return app::fileSystem().FileExists(stored) ? stored : QString();
}

void saveText(const char* key, const QString& value)
{
    Settings::SaveString(section(), QLatin1String(key), value);
}

}  // namespace

qint16 GetTextureIndex()
{
    const qint16 v = getIndex("TextureIndex", 1);
    // With 12 textures, a stored 13 or 0 reads as 1.
    return (v > app::pictures().TextureCount() || v < 1) ? 1 : v;
}
void SaveTextureIndex(qint16 index) { saveIndex("TextureIndex", index); }

qint16 GetColorIndex()
{
    const qint16 v = getIndex("ColorIndex", 7);
    // The default goes through the same test: with only 5 colours, an unset key gives 7, which is
    // out of range and becomes 1.
    return (v > app::pictures().ColorCount() || v < 1) ? 1 : v;
}
void SaveColorIndex(qint16 index) { saveIndex("ColorIndex", index); }

qint16 GetImageIndex()
{
    const qint16 v = getIndex("ImageIndex", 1);
    return (v > app::pictures().LargePictureCount() || v < 0) ? 1 : v;
}
void SaveImageIndex(qint16 index) { saveIndex("ImageIndex", index); }

qint16 GetDeckIndex()
{
    const qint16 v = getIndex("DeckIndex", 7);
    return (v > app::pictures().DeckCount() || v < 1) ? 7 : v;
}
void SaveDeckIndex(qint16 index) { saveIndex("DeckIndex", index); }

QString GetSchemeFile()
{
    const QString stored = existingFile("SchemeFile");
    if (!stored.isEmpty()) return stored;
    // The path is returned without a test that the file now exists. If it could not be created,
    // colorschemes::Read finds nothing and the painter has to use another background.
    app::catalogue().CreateDefaultSchemeFile();
    return app::catalogue().DefaultSchemeFile();
}
void SaveSchemeFile(const QString& path) { saveText("SchemeFile", path); }

QString GetCustImageFile()
{
    const QString stored = existingFile("CustImageFile");
    // The empty test comes first so that an empty path is not looked up in a list that may have
    // empty slots. A picture taken off the list is no longer used, even though its file still
    // exists.
    if (!stored.isEmpty() && RecentSlots::LISTHolds(0, stored)) return stored;
    return app::catalogue().DefaultCustImageFile();
}
void SaveCustImageFile(const QString& path) { saveText("CustImageFile", path); }

QString GetImageFolderFile()
{
    const QString stored = existingFile("ImageFolderFile");
    // Unlike the custom image, this file need not be in a list: it also stands for its folder,
    // from which the random change picks.
    return stored.isEmpty() ? app::catalogue().DefaultCustImageFile() : stored;
}
void SaveImageFolderFile(const QString& path) { saveText("ImageFolderFile", path); }

QString GetCustImageInitDir()
{
    const QString stored = Settings::GetString(section(), QStringLiteral("CustImageInitDir"), QString());
    return app::fileSystem().FolderExists(stored) ? stored : app::catalogue().DocumentsFolder();
}
void SaveCustImageInitDir(const QString& folder) { saveText("CustImageInitDir", folder); }

}  // namespace BackgroundSettings
