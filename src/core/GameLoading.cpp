// The session: games from game files, the pending list and favourites.
#include "core/Game.h"

#include "core/App.h"
#include "engine/Definitions.h"
#include "journal/GameFile.h"
#include "journal/Journal.h"
#include "journal/SavedGameFiles.h"
#include "library/FavoriteFile.h"
#include "library/RecentSlots.h"
#include "mainwindow/PendingList.h"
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
    // Opening a file ends the game in play first, whatever the file holds;
    // a file that cannot be used then leaves the table empty.
    if (m_status == InPlay) EndGame(false, false);
    else if (m_status == FinishedShown) ClearArea();

    // The whole file is read and checked before any card is dealt.
    GameFile file;
    GameFileCheck check = ReadGameFile(fName, file);
    if (check.ok() && !FileRulesUsable(file.header)) check = {GameFileProblem::UnknownRules, 0};
    if (!check.ok()) {
        tellFileProblem(fName, check);
        return false;
    }

    app::journal().Load(file.moves);
    app::definitions().LoadGameHeader(file.header);
    if (loadType == PendingGame) m_pendingPath = fName;

    const GameFileHeader& h = file.header;
    if (!StartGame(h.GameName, h.GameNo, loadType, h.Time, h.Score, 0)) {
        tellFileProblem(fName, {GameFileProblem::NotThisDeal, m_badMove});
        return false;
    }
    if (bRecent) RecentSlots::AddOpened(fName);
    if (loadType == PendingGame) {
        // While it is played, a pending game is out of the list; leaving it
        // unfinished writes it back (EndGame).
        PendingList::MarkNowPlaying(fName);
        app::fileSystem().DeleteFile(fName);
    }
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
    return StartGame(favorite.gameName, favorite.gameNo, NewGame, 0, 0, 0);
}
