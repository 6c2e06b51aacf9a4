/*
 * Reads and saves the appearance settings in one registry section and checks stored values as they
 * are read. A getter replaces an unusable value, such as a number past the last picture or a path
 * to a file that is gone, with a fallback, but does not write that fallback back. The savers store
 * what they are given unchecked, so callers should read through the getters.
 */
#include "appearance/mCustomize.h"

#include "core/App.h"
#include "core/cData.h"
#include "library/mRecent.h"
#include "platform/IFileSystem.h"
#include "platform/cPictures.h"
#include "settings/mRegistry.h"

namespace mCustomize {

namespace {

QString section() { return QLatin1String(Section); }

qint16 getIndex(const char* key, qint16 defaultValue)
{
    return mRegistry::GetInteger(section(), QLatin1String(key), defaultValue);
}

void saveIndex(const char* key, qint16 value)
{
    mRegistry::SaveInteger(section(), QLatin1String(key), value);
}

// The stored path when it names an existing file, else empty.
QString existingFile(const char* key)
{
    const QString stored = mRegistry::GetString(section(), QLatin1String(key), QString());
    return app::FileSys().FileExists(stored) ? stored : QString();
}

void saveText(const char* key, const QString& value)
{
    mRegistry::SaveString(section(), QLatin1String(key), value);
}

}  // namespace

qint16 GetTextureIndex()
{
    const qint16 v = getIndex("TextureIndex", 1);
    // Textures count from 1: with 10 of them, a stored 0 or 11 reads as 1, while 10 is kept.
    return (v > app::Pictures().TextureCount() || v < 1) ? 1 : v;
}
void SaveTextureIndex(qint16 index) { saveIndex("TextureIndex", index); }

qint16 GetColorIndex()
{
    const qint16 v = getIndex("ColorIndex", 7);
    return (v > app::Pictures().ColorCount() || v < 1) ? 1 : v;
}
void SaveColorIndex(qint16 index) { saveIndex("ColorIndex", index); }

qint16 GetImageIndex()
{
    const qint16 v = getIndex("ImageIndex", 1);
    return (v > app::Pictures().LargePictureCount() || v < 0) ? 1 : v;
}
void SaveImageIndex(qint16 index) { saveIndex("ImageIndex", index); }

qint16 GetDeckIndex()
{
    const qint16 v = getIndex("DeckIndex", 7);
    // An index outside the decks at hand falls back to 7, the same deck an absent setting gives.
    return (v > app::Pictures().DeckCount() || v < 1) ? 7 : v;
}
void SaveDeckIndex(qint16 index) { saveIndex("DeckIndex", index); }

QString GetSchemeFile()
{
    const QString stored = existingFile("SchemeFile");
    if (!stored.isEmpty()) return stored;
    // The default file is created before its path is returned, so a caller can open it straight
    // away.
    app::Data().CreateDefaultSchemeFile();
    return app::Data().DefaultSchemeFile();
}
void SaveSchemeFile(const QString& path) { saveText("SchemeFile", path); }

QString GetCustImageFile()
{
    const QString stored = existingFile("CustImageFile");
    // Existing on disk is not enough: the path must also be held by the recent list 0, otherwise
    // the default image is used.
    if (!stored.isEmpty() && mRecent::LISTHolds(0, stored)) return stored;
    return app::Data().DefaultCustImageFile();
}
void SaveCustImageFile(const QString& path) { saveText("CustImageFile", path); }

QString GetImageFolderFile()
{
    const QString stored = existingFile("ImageFolderFile");
    return stored.isEmpty() ? app::Data().DefaultCustImageFile() : stored;
}
void SaveImageFolderFile(const QString& path) { saveText("ImageFolderFile", path); }

QString GetCustImageInitDir()
{
    const QString stored = mRegistry::GetString(section(), QStringLiteral("CustImageInitDir"), QString());
    // This setting names a folder, so existingFile, which tests for files, cannot serve here.
    return app::FileSys().FolderExists(stored) ? stored : app::Data().DocumentsFolder();
}
void SaveCustImageInitDir(const QString& folder) { saveText("CustImageInitDir", folder); }

// The background is painted by the table view of the main window, which
// brings these three in with it.
void ApplyBackground() {}
void ChangeBackground() {}
void StartBackgroundTimer() {}

}  // namespace mCustomize
