/*
 * Lets the player open and save game files through the platform's file dialogs. Two extensions,
 * both taken from the program's data, tell unfinished games from finished ones and drive the
 * filters, the list of saved games and the suggested names. Opening and saving both start in the
 * remembered folder and store the chosen one for next time; the path then goes to the game session
 * to be played or to the engine to be written.
 */
#include "journal/mFile.h"

#include "core/App.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "journal/cEngine.h"
#include "journal/mFileSettings.h"
#include "library/mRecent.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QFileInfo>

namespace mFile {

namespace {

bool hasExtension(const QString& path, const QString& ext)
{
    // Compares exactly four characters, so an extension matches only if it is four long with its
    // dot, such as ".qv0". An empty one matches nothing.
    return !ext.isEmpty() && path.right(4).compare(ext, Qt::CaseInsensitive) == 0;
}

QString kindFilter(const QString& kind, const QString& ext)
{
    return QStringLiteral(" %1 Game (*%2)|*%2").arg(kind, ext);
}

}  // namespace

bool IsFinishedGameFile(const QString& path)
{
    return hasExtension(path, app::Data().FinExt());
}

QStringList SavedGames()
{
    const cData& data = app::Data();
    const QString folder = data.SavedFolder();
    QStringList paths;
    for (const QString& name : app::FileSys().ListFiles(folder))
        if (hasExtension(name, data.IncExt()) || hasExtension(name, data.FinExt()))
            paths << JoinPath(folder, name);
    return paths;
}

QString OpenFilter()
{
    const cData& data = app::Data();
    return data.ProdName() + kindFilter(QStringLiteral("InComplete"), data.IncExt())
           + QLatin1Char('|') + data.ProdName()
           + kindFilter(QStringLiteral("Finished"), data.FinExt());
}

QString SaveFilter(const QString& ext)
{
    const cData& data = app::Data();
    // Any extension other than the unfinished one gets the finished-game filter.
    if (ext == data.IncExt()) return kindFilter(QStringLiteral("InComplete"), ext);
    return kindFilter(QStringLiteral("Finished"), data.FinExt());
}

QString SuggestedSaveName(const QString& ext)
{
    const cGamePlay& session = app::GamePlay();
    return session.GameName() + QLatin1Char('-') + session.GameNo().toString() + ext;
}

bool OpenGame()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Game");
    request.filter = OpenFilter();
    request.initialDir = mFileSettings::DialogFolder();
    const QString path = app::Prompts().OpenFile(request);
    if (path.isEmpty() || !app::FileSys().FileExists(path)) return false;
    // Stored before the game is played, so the folder is kept even when PlayFile returns false.
    mFileSettings::SaveSaveInitDir(QFileInfo(path).absolutePath());
    return app::GamePlay().PlayFile(path, true);
}

bool SaveGame(const QString& ext)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Game");
    request.filter = SaveFilter(ext);
    // The dialog gets the extension without its dot: ".qv0" becomes "qv0".
    request.defaultExt = ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext;
    request.initialDir = mFileSettings::DialogFolder();
    request.fileName = SuggestedSaveName(ext);
    request.overwritePrompt = true;
    const QString path = app::Prompts().SaveFile(request);
    if (path.isEmpty()) return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!app::FileSys().FolderExists(folder)) return false;
    mFileSettings::SaveSaveInitDir(folder);
    // Only a file that was really written enters the recent list.
    if (!app::Engine().SavetoFile(path)) return false;
    mRecent::AddSaved(path);
    return true;
}

}  // namespace mFile
