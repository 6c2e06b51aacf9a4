#include "stats/ScoreStore.h"

#include "core/App.h"
#include "core/DateText.h"
#include "core/Game.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "stats/PlayerList.h"
#include "stats/ScoreFile.h"

namespace {

EndedGame sessionGame()
{
    const Game& session = app::game();
    return EndedGame{session.GameName(), session.GameNo(), session.Time(), session.Moves(), session.Score()};
}

ScoreRecord recordOf(const EndedGame& game, qint16 mWon)
{
    ScoreRecord r;
    r.GameName = game.gameName;
    r.GameNo = game.gameNo;
    r.Time = game.time;
    r.Moves = game.moves;
    r.Score = game.score;
    r.Won = mWon;
    return r;
}

template <typename List>
auto entryAt(const List& list, qint64 i) -> typename List::value_type
{
    if (i < 1 || i > qint64(list.size())) return {};
    return list[i - 1];
}

}  // namespace

// ---- Recording ----

bool ScoreStore::AddScore(qint16 mWon) { return AddScore(sessionGame(), mWon); }

bool ScoreStore::AddScore(const EndedGame& game, qint16 mWon)
{
    const QString path = ScoreFilePath(PlayerSettings::CurrentPlayer());
    if (path.isEmpty()) return false;
    ScoreRecord r = recordOf(game, mWon);
    r.DateText = GeneralDateText(app::clock().Now());
    return AppendScoreLine(path, FormatScoreLine(r));
}

void ScoreStore::AddSesGame(qint16 mWon) { AddSesGame(sessionGame(), mWon); }

void ScoreStore::AddSesGame(const EndedGame& game, qint16 mWon)
{
    ScoreRecord r = recordOf(game, mWon);
    r.Player = PlayerSettings::CurrentPlayer();
    m_session.append(r);
}

// ---- Loaded table ----

void ScoreStore::OpenScore(const QString& Player)
{
    ReadScoreFile(ScoreFilePath(Player), Player, m_table, m_damaged);
}

void ScoreStore::OpenAllScore()
{
    m_table.clear();
    m_damaged = 0;
    const int count = PlayerSettings::PlayerCount();
    for (int i = 1; i <= count; ++i) OpenScore(PlayerSettings::PlayerName(i));
}

void ScoreStore::CloseScore()
{
    m_table.clear();
    m_table.squeeze();
    m_damaged = 0;
    clearTop();
}

ScoreRecord ScoreStore::GetScore(qint32 i) const { return entryAt(m_table, i); }

ScoreRecord ScoreStore::GetGameScore(const QString& gName, qint32 n) const
{
    if (n < 1) return {};
    for (const ScoreRecord& r : m_table)
        if (r.GameName == gName && --n == 0) return r;
    return {};
}

ScoreRecord ScoreStore::TopEntry(int i) const
{
    if (i < 0 || i > TopSize) return {};
    return m_top[i];
}

ScoreRecord ScoreStore::GetSesGame(qint32 i) const { return entryAt(m_session, i); }

// ---- Whole store ----

void ScoreStore::ClearStat()
{
    IPrompts& prompts = app::prompts();
    if (prompts.Message(QStringLiteral("Are you sure you want to clear the Statistics, High Score and Log "
                                       "for all Players and Games ?"),
                        MsgIcon::Question, MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    QStringList failed;
    const int count = PlayerSettings::PlayerCount();
    for (int i = 1; i <= count; ++i) {
        const QString player = PlayerSettings::PlayerName(i);
        const QString path = ScoreFilePath(player);
        if (path.isEmpty() || !app::fileSystem().FileExists(path)) continue;
        if (!app::fileSystem().DeleteFile(path)) failed << player;
    }
    if (!failed.isEmpty()) {
        prompts.Message(QStringLiteral("The Statistics of %1 could not be Cleared.").arg(failed.join(QStringLiteral(", "))),
                        MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    prompts.Message(QStringLiteral("Statistics, High Score and Log have been Cleared."), MsgIcon::Information,
                    MsgButtons::Ok);
}
