// The session: what the table tells of its moves. They are kept in the
// journal, sounded, and the win is announced.
#include "game/Game.h"

#include "core/App.h"
#include "journal/Journal.h"
#include "platform/IPrompts.h"
#include "settings/OptionSettings.h"

bool Game::MayMove(int count)
{
    if (app::journal().RoomForMoves(count)) return true;
    if (!m_limitTold) {
        m_limitTold = true;
        app::prompts().Message(
            QStringLiteral("This game has reached the limit of %1 moves, so no further move can be "
                           "made. Undo some moves to go on, or start a new game.")
                .arg(Journal::kMaxTransactions),
            MsgIcon::Information, MsgButtons::Ok);
    }
    return false;
}

void Game::Moved(const Transaction& move) { app::journal().Record(move); }

void Game::GroupStarted() { app::journal().StartMulti(); }

void Game::GroupEnded() { app::journal().EndMulti(); }

void Game::Dealing() { emit DealStarted(); }

void Game::AutoMoved() { emit AutoMoveMade(); }

void Game::AllHome() { emit Won(); }

bool Game::AutoPlayOn() const { return OptionSettings::AutoPlay.Get() != 0; }
