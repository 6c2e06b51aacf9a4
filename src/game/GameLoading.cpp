// The session: games from game files, the pending list and favourites.
#include "game/Game.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "storage/GameFile.h"
#include "game/GameFileReplay.h"
#include "journal/Journal.h"
#include "game/SavedGameFiles.h"
#include "engine/TableModel.h"
#include "storage/FavoriteFile.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

namespace {

void tellFileProblem(const QString& path, const GameFileCheck& check)
{
    app::prompts().Message(GameFileProblemMessage(path, check), MsgIcon::Error, MsgButtons::Ok);
}

}  // namespace

bool Game::PlayFile(const QString& fName, bool bRecent)
{
    return openGameFile(fName, SavedGameFiles::IsFinishedGameFile(fName) ? FinishedFile : IncompleteFile,
                        bRecent);
}

bool Game::PlayPendFile(const QString& fName)
{
    return openGameFile(fName, PendingGame, false);
}

bool Game::openGameFile(const QString& fName, short loadType, bool bRecent)
{
    // The whole file is read and checked, every move redone on a table of
    // its own, before the game in play is touched: a file that is refused
    // leaves that game exactly as it was.
    GameFile file;
    GameFileCheck check = ReadGameFile(fName, file);
    if (check.ok()) check = CheckGameFile(file);
    if (!check.ok()) {
        tellFileProblem(fName, check);
        return false;
    }

    if (m_status == InPlay) EndGame(false, false);
    else if (m_status == FinishedShown) ClearArea();

    journal().Load(file.moves);
    definitions().LoadGameHeader(file.header);
    if (loadType == PendingGame) m_pendingPath = fName;

    const GameFileHeader& h = file.header;
    if (!StartGame(h.GameName, h.GameNo, loadType, h.Time, h.Score, 0)) {
        tellFileProblem(fName, {GameFileProblem::NotThisDeal, m_badMove});
        return false;
    }
    // The game is shown as it stands, not dealt card by card first: the
    // moves redone at speed 0 caught up with the deal, and a file with no
    // moves catches up here.
    table().ShowAtOnce();
    if (bRecent) emit FileOpened(fName);
    // A pending game's file stays on disk while it is played, kept up to
    // date after its moves; leaving it unfinished writes it back (EndGame),
    // winning it deletes it.
    if (loadType == PendingGame) emit PendingGameOpened(fName);
    return true;
}

bool Game::PlayFavFile(const QString& fName)
{
    FavoriteRecord favorite;
    if (!ReadFavoriteFile(fName, favorite)) {
        app::prompts().Message(QStringLiteral("The favourite \"%1\" cannot be read.").arg(fName),
                               MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return StartGame(favorite.gameName, favorite.GameNumber(), NewGame, 0, 0, 0);
}
