/*
 * Puts the game in play aside as a file and shows the pending folder as rows and menu entries. The
 * folder itself is the list: Rows reads the headers afresh, and RebuildPendingMenu swaps the
 * entries recorded in menuKeys() for new ones. Code that adds or deletes a file there must
 * therefore rebuild the menu, as MoveToPending and DeletePending do. MoveToPending saves first and
 * clears the table near the end, so a failed save leaves the table as it was.
 */
#include "library/PendingList.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "text/Names.h"
#include "text/TimeText.h"
#include "storage/GameFileHeader.h"
#include "journal/Journal.h"
#include "core/MenuItems.h"
#include "appearance/SoundEvents.h"
#include "platform/IFileSystem.h"
#include "platform/IMenuIcons.h"
#include "platform/IPrompts.h"
#include "platform/StepKill.h"
#include "settings/GeneralSettings.h"

#include <QDir>
#include <QFileInfo>

namespace PendingList {

namespace {

constexpr int kExtLength = 4;
const QString kSeparator = QStringLiteral("mPend(3)");
const QString kMenu = QStringLiteral("mPendMain");

// The menu keeps the keys of the entries the last rebuild added.
QStringList& menuKeys()
{
    static QStringList keys;
    return keys;
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

bool insidePendingFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(app::catalogue().PendingFolder()).absoluteFilePath());
    const QFileInfo file(path);
    // Compares the folder that directly holds the file, so a file in a subfolder is refused.
    // Cleaning folds ".." first, which puts "pending/../x" outside.
    return QDir::cleanPath(file.absolutePath()) == folder;
}

}  // namespace

QString FreePendingName(const QString& folder, const QString& gameName, const QString& gameNo,
                        const QString& ext, const std::function<bool(const QString&)>& exists)
{
    const QString base = gameName + QLatin1Char('-') + gameNo;
    // A counter added to a plain name leaves it plain.
    if (FileNameOf(base + ext).isEmpty()) return QString();
    QString path = JoinPath(folder, base + ext);
    // The counter goes on base, not on the last path tried: with "Klondike-12" and "Klondike-12-1"
    // taken, n = 2 gives "Klondike-12-2". The loop ends only when exists denies a path.
    for (int n = 1; exists(path); ++n)
        path = JoinPath(folder, base + QLatin1Char('-') + QString::number(n) + ext);
    return path;
}

QStringList ListPendingFiles()
{
    const QString folder = app::catalogue().PendingFolder();
    QStringList paths;
    for (const QString& name : app::fileSystem().ListFiles(folder)) paths.append(JoinPath(folder, name));
    return paths;
}

QString PendingRow::ListText() const
{
    return name + (readable ? QStringLiteral(" (") + percentage + QStringLiteral("%)") : QStringLiteral(" (damaged)"));
}

QString PendingRow::MenuCaption() const
{
    return name + (readable ? QStringLiteral(" (") + percentage + QStringLiteral("% Completed)")
                            : QStringLiteral(" (damaged)"));
}

QList<PendingRow> Rows()
{
    QList<PendingRow> rows;
    for (const QString& path : ListPendingFiles()) {
        PendingRow row;
        row.path = path;
        // Cuts by length without looking for a dot: "game.save" becomes "game.". The qMin is
        // needed because chopped must not be given more than the name holds; "abc" loses 3
        // characters and becomes empty.
        row.name = fileName(path).chopped(qMin<qsizetype>(kExtLength, fileName(path).size()));
        GameFileHeader header;
        // A file whose header does not read still gets a row, with its four header texts left
        // empty, so it stays visible in the list.
        row.readable = ReadGameFileHeader(path, header) == HeaderProblem::None;
        if (row.readable) {
            row.percentage = QString::number(header.Percentage);
            row.time = TimeText(header.Time);
            row.moves = QString::number(header.Moves);
            row.score = QString::number(header.Score);
        }
        rows.append(row);
    }
    return rows;
}

void RebuildPendingMenu()
{
    IMenuIcons& menu = app::menuIcons();
    for (const QString& key : std::as_const(menuKeys())) menu.RemoveEntry(key);
    menuKeys().clear();
    const QList<PendingRow> rows = Rows();
    // Set before the parent is looked up, so the separator follows the folder even when the menu
    // item is not found.
    menu.ItemVisible(kSeparator, !rows.isEmpty());
    const int parent = menu.MenuId(kMenu);
    if (parent < 0) return;
    const int icon = MenuEntries::ImageIndex(QStringLiteral("Q1"));
    for (const PendingRow& row : rows) {
        // The path is also the key by which MarkNowPlaying finds the entry. New entries carry the
        // plain caption, which is how the "(Now Playing)" mark goes when ReturnToPending rebuilds
        // the menu.
        if (menu.AddEntry(parent, icon, kEntryPending, row.path, row.path, row.MenuCaption()) >= 0)
            menuKeys().append(row.path);
    }
}

bool MoveToPending()
{
    Game& session = app::game();
    if (session.IsPending()) {
        app::prompts().Message(QStringLiteral("This game is already in Pending List. Once added, the game will "
                                              "remain in Pending List till you finish it or delete it."),
                               MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    // Any other status ends here silently, before a folder or file is touched.
    if (session.Game_Status() != Game::InPlay) return false;
    IFileSystem& files = app::fileSystem();
    const QString folder = app::catalogue().PendingFolder();
    // Has to come before the save, which writes into this folder.
    files.CreateFolder(folder);
    const QString path = FreePendingName(folder, session.GameName(), session.GameNo().toString(),
                                         app::catalogue().IncExt(),
                                         [&files](const QString& p) { return files.FileExists(p); });
    // Named before it is written: a start after a crash before the kept
    // game is let go finds the game in the list and does not bring it back.
    if (!path.isEmpty() && GeneralSettings::UnFinKept.Get() == 1) GeneralSettings::UnFinLeft.Save(path);
    // The empty path is tested first, so SaveToFile is not called without a name; both failures
    // share the message below.
    if (path.isEmpty() || !app::game().SaveToFile(path)) {
        app::prompts().Message(QStringLiteral("The game could not be written to the Pending List:\n") + path,
                               MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    StepKill("put-aside");
    RebuildPendingMenu();
    session.ClearArea();
    app::sounds().AddPend();
    return true;
}

bool DeletePending(const QString& path)
{
    if (path.isEmpty() || !insidePendingFolder(path)) return false;
    IFileSystem& files = app::fileSystem();
    if (files.FileExists(path)) files.DeleteFile(path);
    // Rebuilds even when there was no file to delete, which drops a menu entry whose file had
    // already gone.
    RebuildPendingMenu();
    // Looks at the disk again, so a file that was already gone counts as deleted and one that
    // could not be deleted gives false.
    return !files.FileExists(path);
}

}  // namespace PendingList
