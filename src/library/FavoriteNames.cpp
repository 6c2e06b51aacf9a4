// The names the player gives favourites and their folders.
#include "library/Favorites.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "text/Names.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QDir>
#include <QFileInfo>

namespace Favorites {

namespace {

bool holdsControlCharacter(const QString& name)
{
    // Both categories are tested because format characters are invisible: "Klondike" followed by a
    // zero-width joiner (U+200D) looks the same as the plain name.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return true;
    return false;
}

// A name that stays one plain file or folder name in the holding folder.
bool isPlainName(const QString& name)
{
    // Joined to a folder, "." and ".." would lead to that folder itself or to its parent, not to a
    // new entry in it.
    return IsValidName(name) && name != QLatin1String(".") && name != QLatin1String("..")
           && name.trimmed() == name && !holdsControlCharacter(name);
}

QString canonical(const QString& path)
{
    // Makes the path absolute and folds "." and ".." by text alone, so two spellings of one place
    // compare equal. Symbolic links are not followed.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QString NameProblem(const QString& name, NameKind kind, const QString& folder)
{
    if (name.isEmpty()) return QString();
    if (!isPlainName(name)) return QStringLiteral("Name should not contain these characters : /\\:*?\"<>|");
    const QString path = JoinPath(folder, name);
    const IFileSystem& files = app::fileSystem();
    // A file and a folder cannot share one name in the same folder, so both kinds look for both;
    // only the message differs.
    if (kind == FolderName && (files.FolderExists(path) || files.FileExists(path))) return QStringLiteral("Folder already exists");
    if (kind == FavoriteName && (files.FileExists(path) || files.FolderExists(path)))
        return QStringLiteral("Game already exists");
    return QString();
}

bool CheckNewName(const QString& name, NameKind kind, const QString& folder)
{
    // NameProblem answers an empty name just as it answers a good one, so the empty name must be
    // turned away before that call.
    if (name.isEmpty()) return false;
    const QString problem = NameProblem(name, kind, folder);
    if (problem.isEmpty()) return true;
    app::prompts().Message(problem, MsgIcon::Error, MsgButtons::Ok);
    return false;
}

bool IsInsideFavorites(const QString& path)
{
    if (path.isEmpty()) return false;
    const QString root = canonical(app::catalogue().FavFolder());
    const QString target = canonical(path);
    // The added slash keeps out neighbours that merely begin alike: with the root "/a/Fav",
    // "/a/Fav/x" is inside and "/a/Favorites/x" is not.
    return target == root || target.startsWith(root + QLatin1Char('/'));
}

}  // namespace Favorites
