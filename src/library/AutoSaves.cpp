/*
 * Writes the current game to the automatic-save folder when it ends, and lists and deletes the
 * files kept there. The kind, unfinished or finished, picks the option to check, the extension to
 * write and the files to list. Saving goes from the option to the folder, then to a free name and
 * the write, and stops at the first step that fails. The folder itself is the only record: each
 * listing reads it again, and nothing is cached between calls.
 */
#include "library/AutoSaves.h"

#include "core/App.h"
#include "text/Names.h"
#include "text/TimeText.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "storage/GameFileHeader.h"
#include "journal/Journal.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "settings/OptionSettings.h"

namespace AutoSaves {

namespace {

constexpr int kExtLength = 4;

QString gameBaseName()
{
    const Game& session = app::game();
    return session.GameName() + QLatin1Char('-') + session.GameNo().toString();
}

bool ofKind(const QString& name, Kind kind)
{
    // Both sides are upper-cased, so "GAME.QV0" counts as a ".qv0" file.
    return name.right(kExtLength).toUpper() == Extension(kind).toUpper();
}

bool askYesNo(const QString& question)
{
    // Any answer other than Yes counts as a refusal, so nothing is deleted by default.
    return app::prompts().Message(question, MsgIcon::Error, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

QString Extension(Kind kind)
{
    return kind == Kind::Finished ? app::catalogue().FinExt() : app::catalogue().IncExt();
}

QString FreeName(const QString& folder, const QString& base, const QString& ext,
                 const std::function<bool(const QString& path)>& exists)
{
    // A counter added to a plain name leaves it plain.
    if (FileNameOf(base + ext).isEmpty()) return QString();
    QString path = JoinPath(folder, base + ext);
    // Each try starts again from base, so counters do not pile up: after "-(1)" comes "-(2)", not
    // "-(1)-(2)". The loop ends only when exists says no.
    for (int n = 1; exists(path); ++n)
        path = JoinPath(folder, base + QStringLiteral("-(") + QString::number(n) + QLatin1Char(')') + ext);
    return path;
}

bool Enabled(Kind kind)
{
    const IntSetting& option = kind == Kind::Finished ? OptionSettings::EnableFin : OptionSettings::EnableInc;
    return option.Get() != 0;
}

QString SaveGame(bool won)
{
    const Kind kind = won ? Kind::Finished : Kind::Incomplete;
    if (!Enabled(kind)) return QString();
    IFileSystem& files = app::fileSystem();
    const QString folder = app::catalogue().AutoSaveFolder();
    // The folder must be there before a name is sought and the game written; a failure ends the
    // save without a message.
    if (!files.CreateFolder(folder)) return QString();
    const QString path = FreeName(folder, gameBaseName(), Extension(kind),
                                  [&files](const QString& p) { return files.FileExists(p); });
    if (path.isEmpty()) return QString();
    return app::game().SaveToFile(path) ? path : QString();
}

void SaveIncomplete()
{
    SaveGame(false);
}

QStringList ListSaves(Kind kind)
{
    const QString folder = app::catalogue().AutoSaveFolder();
    QStringList paths;
    for (const QString& name : app::fileSystem().ListFiles(folder))
        if (ofKind(name, kind)) paths << JoinPath(folder, name);
    return paths;
}

QList<SaveRow> Rows(Kind kind)
{
    QList<SaveRow> rows;
    for (const QString& path : ListSaves(kind)) {
        SaveRow row;
        row.path = path;
        // Without a slash lastIndexOf gives -1, so the name starts at 0 and is the whole path.
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // "Klondike-123456.qv0" has 19 characters; the first 15 remain, "Klondike-123456".
        row.text = name.left(name.size() - kExtLength);
        // A new header for each file, so no values carry over from the one before.
        GameFileHeader header;
        if (ReadGameFileHeader(path, header) == HeaderProblem::None) {
            row.tag = header.GameName + QStringLiteral(" - ") + header.GameNo.toString();
            row.date = header.CreationDate;
            row.time = TimeText(header.Time);
            row.last = kind == Kind::Incomplete ? QString::number(header.Percentage) + QLatin1Char('%')
                                                : QString::number(header.Score);
        } else {
            // Listed all the same, so that it can be deleted here.
            row.tag = name;
        }
        rows << row;
    }
    return rows;
}

bool EmptySaves(Kind kind)
{
    if (!askYesNo(QStringLiteral("Are you sure you want to delete all Games ?"))) return false;
    // The list is complete before the first deletion, so removing files does not disturb the loop.
    for (const QString& path : ListSaves(kind)) app::fileSystem().DeleteFile(path);
    return true;
}

bool DeleteSave(const SaveRow& row)
{
    if (!askYesNo(QStringLiteral("Are you sure you want to delete ") + row.tag + QStringLiteral(" ?")))
        return false;
    app::fileSystem().DeleteFile(row.path);
    return true;
}

}  // namespace AutoSaves
