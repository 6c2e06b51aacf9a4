/*
 * Sorts game files by extension and runs the open and save dialogs around the session. Opening
 * goes from the dialog through OpenChosenGame to Game::PlayFile, which picks finished or
 * incomplete by asking IsFinishedGameFile here. Saving goes through Game::SaveToFile, and
 * FileSaved is emitted only once the file is written. Both dialogs start in the folder last
 * remembered in FileSettings.
 */
#include "game/SavedGameFiles.h"

#include "core/App.h"
#include "text/Names.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "journal/FileSettings.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QFileInfo>

namespace SavedGameFiles {

namespace {

bool hasExtension(const QString& path, const QString& ext)
{
    // Four characters are compared, so an extension needs its dot and three more, as ".qv0" has.
    // An empty one matches nothing.
    return !ext.isEmpty() && path.right(4).compare(ext, Qt::CaseInsensitive) == 0;
}

QString kindFilter(const QString& kind, const QString& ext)
{
    // The leading space parts the kind from the product name that OpenFilter puts in front.
    return QStringLiteral(" %1 Game (*%2)|*%2").arg(kind, ext);
}

}  // namespace

bool IsFinishedGameFile(const QString& path)
{
    return hasExtension(path, app::catalogue().FinExt());
}

QStringList SavedGames()
{
    const GameCatalogue& data = app::catalogue();
    const QString folder = data.SavedFolder();
    QStringList paths;
    for (const QString& name : app::fileSystem().ListFiles(folder))
        if (hasExtension(name, data.IncExt()) || hasExtension(name, data.FinExt()))
            paths << JoinPath(folder, name);
    return paths;
}

QString OpenFilter()
{
    const GameCatalogue& data = app::catalogue();
    return data.ProdName() + kindFilter(QStringLiteral("InComplete"), data.IncExt())
           + QLatin1Char('|') + data.ProdName()
           + kindFilter(QStringLiteral("Finished"), data.FinExt());
}

QString SaveFilter(const QString& ext)
{
    const GameCatalogue& data = app::catalogue();
    if (ext == data.IncExt()) return kindFilter(QStringLiteral("InComplete"), ext);
    return kindFilter(QStringLiteral("Finished"), data.FinExt());
}

QString SuggestedSaveName(const QString& ext)
{
    const Game& session = app::game();
    return FileNameOf(session.GameName() + QLatin1Char('-') + session.GameNo().toString() + ext);
}

bool OpenGame()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Game");
    request.filter = OpenFilter();
    request.initialDir = FileSettings::DialogFolder();
    const QString path = app::prompts().OpenFile(request);
    if (path.isEmpty() || !app::fileSystem().FileExists(path)) return false;
    return OpenChosenGame(path);
}

bool OpenChosenGame(const QString& path)
{
    // The folder is remembered before the game is opened, so it stays the dialogs' folder even
    // when PlayFile refuses the file.
    FileSettings::SaveSaveInitDir(QFileInfo(path).absolutePath());
    return app::game().PlayFile(path, true);
}

bool SaveGame(const QString& ext)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Game");
    request.filter = SaveFilter(ext);
    // The dialog gets the extension without its dot: ".qv0" becomes "qv0".
    request.defaultExt = ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext;
    request.initialDir = FileSettings::DialogFolder();
    request.fileName = SuggestedSaveName(ext);
    request.overwritePrompt = true;
    const QString path = app::prompts().SaveFile(request);
    if (path.isEmpty()) return false;
    const QString folder = QFileInfo(path).absolutePath();
    // Checked before the folder is remembered, so one that does not exist never becomes the
    // starting folder. A write that fails afterwards still leaves the new folder remembered.
    if (!app::fileSystem().FolderExists(folder)) return false;
    FileSettings::SaveSaveInitDir(folder);
    if (!app::game().SaveToFile(path)) return false;
    emit app::game().FileSaved(path);
    return true;
}

}  // namespace SavedGameFiles
