// The session: games from game files, the pending list and favourites.
#include "core/cGamePlay.h"

#include "core/App.h"
#include "engine/cCustom.h"
#include "journal/GameFile.h"
#include "journal/cEngine.h"
#include "journal/mFile.h"
#include "library/FavoriteFile.h"
#include "library/mRecent.h"
#include "mainwindow/mPending.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

namespace {

void tellFileProblem(const QString& path, const GameFileCheck& check)
{
    app::Prompts().Message(GameFileProblemMessage(path, check), MsgIcon::Error, MsgButtons::Ok);
}

}  // namespace

bool cGamePlay::PlayFile(const QString& fName, bool bRecent)
{
    return openGameFile(fName, mFile::IsFinishedGameFile(fName) ? FinishedFile : IncompleteFile,
                        bRecent);
}

bool cGamePlay::PlayPendFile(const QString& fName)
{
    return openGameFile(fName, PendingGame, false);
}

bool cGamePlay::openGameFile(const QString& fName, short loadType, bool bRecent)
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

    app::Engine().Load(file.moves);
    app::Custom().LoadGameHeader(file.header);
    if (loadType == PendingGame) m_pendingPath = fName;

    const GameFileHeader& h = file.header;
    if (!StartGame(h.GameName, h.GameNo, loadType, h.Time, h.Score, 0)) {
        tellFileProblem(fName, {GameFileProblem::NotThisDeal, m_badMove});
        return false;
    }
    if (bRecent) mRecent::AddOpened(fName);
    if (loadType == PendingGame) {
        // While it is played, a pending game is out of the list; leaving it
        // unfinished writes it back (EndGame).
        mPending::MarkNowPlaying(fName);
        app::FileSys().DeleteFile(fName);
    }
    return true;
}

bool cGamePlay::PlayFavFile(const QString& fName)
{
    FavoriteRecord favorite;
    if (!ReadFavoriteFile(fName, favorite)) {
        app::Prompts().Message(QStringLiteral("The favourite \"%1\" cannot be read.").arg(fName),
                               MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return StartGame(favorite.gameName, favorite.gameNo, NewGame, 0, 0, 0);
}
