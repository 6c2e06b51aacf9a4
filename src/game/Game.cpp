// The session: starting games.
#include "game/Game.h"

#include "core/App.h"
#include "core/TableSetup.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "storage/GameFileHeader.h"
#include "journal/Journal.h"
#include "platform/IClock.h"
#include "platform/IPrompts.h"
#include "text/Names.h"

namespace {

const QString kDealSeparator = QStringLiteral(" - ");
const QString kFirstGame = QStringLiteral("Klondike");

// Whether the named game can be dealt as a new game here, without changing
// the current definition.
bool gameAvailable(Definitions& custom, const QString& name)
{
    const bool known = custom.RulesOf(name);
    if (!known) {
        // A created game is listed from its file; say which file failed.
        const QString text = app::catalogue().IsOriginal(name)
                                 ? Definitions::StudioFileProblem(name)
                                 : QStringLiteral("The game \"%1\" cannot be found.").arg(name);
        app::prompts().Message(text, MsgIcon::Warning, MsgButtons::Ok);
    }
    return known;
}

}  // namespace

QString Game::LastGName() { return GeneralSettings::LastGName.Get(); }

void Game::SetLastGName(const QString& name)
{
    // A settings write is durable and slow; the same name needs none.
    if (LastGName() != name) GeneralSettings::LastGName.Save(name);
}

bool Game::StartGame(const QString& cGameName, const QVariant& cGameNo, short cLoadType,
                          qint32 cTime, short storedScore, short cRedealsComp)
{
    // Refusals come before anything changes.
    if (!CheckGameNumber(cGameNo)) return false;
    if (!IsPlainName(cGameName)) {
        // Its saved copies would be written outside their folders.
        app::prompts().Message(QStringLiteral("The game name \"%1\" cannot be used.").arg(cGameName),
                               MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    if (cLoadType == NewGame && !gameAvailable(definitions(), cGameName)) return false;

    if (m_status == InPlay) EndGame(false, false);
    else if (m_status == FinishedShown) ClearArea();

    if (m_paused) showPaused(false);
    m_loadingType = cLoadType;
    emit NewGameStarting();
    m_gameName = cGameName;
    m_gameNo = cGameNo;
    m_startTime = GeneralDateText(app::clock().Now());
    m_time = cTime;
    m_storedScore = storedScore;

    // A game from a file keeps the file's rules when this installation does
    // not know its name.
    definitions().Init(cGameName);
    BuildTableLayout();
    table().Init(m_gameNo);
    table().SetRedealsMade(cRedealsComp);
    m_limitTold = false;

    Journal& journal = *m_journal;
    if (cLoadType == NewGame) {
        journal.ClearTRANS();
    } else {
        const bool fits = ReplayAll();
        if (!fits) {
            m_badMove = journal.GetTransID() + 1;
            ClearArea();
            journal.ClearTRANS();
            return false;
        }
        if (cLoadType == FinishedFile) {
            // Checked to the end; the replay shows it from the deal.
            short speed = 0;
            UndoAll(speed);
            m_status = FinishedShown;
            emit FinishedGameOpened();
            Update_Title();
            announceState();
            return true;
        }
    }

    emit GamePlayed(m_gameName + kDealSeparator + m_gameNo.toString());
    m_running = true;
    StartClock();
    SetLastGName(cGameName);
    m_status = InPlay;
    // The automatic moves of a new deal run once the game is in play, so
    // that they are made and recorded like every later one.
    if (cLoadType == NewGame) table().AutoMoveCheck();
    startKeeping();
    Update_Title();
    announceState();
    return true;
}

bool Game::PlayNumber(const QString& gName, const QVariant& gNo)
{
    return StartGame(gName, gNo, NewGame, 0, 0, 0);
}

QString Game::RandomGameName(const QString& gName)
{
    QString name = gName.isEmpty() ? LastGName() : gName;
    if (name.isEmpty()) name = kFirstGame;
    return name;
}

bool Game::PlayRandom(const QString& gName)
{
    return StartGame(RandomGameName(gName), RandomGameNumber(), NewGame, 0, 0, 0);
}

bool Game::Restart()
{
    if (m_gameName.isEmpty()) return false;
    return StartGame(m_gameName, m_gameNo, NewGame, 0, 0, 0);
}

bool Game::PlayString(const QString& gNameNo)
{
    const qsizetype at = gNameNo.lastIndexOf(kDealSeparator);
    if (at < 0) {
        app::prompts().Message(QStringLiteral("\"%1\" does not name a game and its number.").arg(gNameNo),
                               MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    return StartGame(gNameNo.left(at), gNameNo.mid(at + kDealSeparator.size()), NewGame, 0, 0, 0);
}
