/*
 * Records ended games, loads the score files into one table and deletes them on request. An ended
 * game can take two separate paths: a dated line appended to the current player's file, and an
 * undated record in the session list in memory. Loading runs the other way, from OpenAllScore
 * through OpenScore for each player into m_table, with skipped lines and unreadable files noted in
 * m_damaged and m_readProblems. The lookups and Loaded() read that table, so it must be opened
 * first and is empty again after CloseScore.
 */
#include "stats/ScoreStore.h"

#include "core/App.h"
#include "text/DateText.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "stats/PlayerList.h"
#include "stats/PlayerScoreFile.h"

namespace {

// Leaves Player and DateText unset; RecordOf adds the date and AddSesGame the player.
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
    // In a list of 3, i = 3 gives list[2], while 0 and 4 give a default value.
    if (i < 1 || i > qint64(list.size())) return {};
    return list[i - 1];
}

}  // namespace

// ---- Recording ----

bool ScoreStore::AddScore(const EndedGame& game, qint16 mWon)
{
    return AddRecord(RecordOf(game, mWon));
}

// Each call reads the clock again, so a caller that checks LastLineIs later must keep the record
// it appended instead of building a second one.
ScoreRecord ScoreStore::RecordOf(const EndedGame& game, qint16 mWon) const
{
    ScoreRecord r = recordOf(game, mWon);
    r.DateText = GeneralDateText(app::clock().Now());
    return r;
}

QString ScoreStore::LineOf(const ScoreRecord& record) { return FormatScoreLine(record); }

bool ScoreStore::LastLineIs(const QString& line) const
{
    const QString path = ScoreFilePath(PlayerSettings::CurrentPlayer());
    return !path.isEmpty() && ScoreFileEndsWith(path, line);
}

bool ScoreStore::AddRecord(const ScoreRecord& r)
{
    const QString player = PlayerSettings::CurrentPlayer();
    const QString path = ScoreFilePath(player);
    // This reason stands for an empty path; AppendScoreLine is handed the same string for its own.
    QString why = QStringLiteral("The player's name cannot be part of a file name.");
    if (!path.isEmpty()) {
        if (AppendScoreLine(path, FormatScoreLine(r), &why)) return true;
    }
    app::prompts().Message(QStringLiteral("The game could not be recorded in the statistics of \"%1\".\n").arg(player)
                               + why,
                           MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

void ScoreStore::AddSesGame(const EndedGame& game, qint16 mWon)
{
    ScoreRecord r = recordOf(game, mWon);
    r.Player = PlayerSettings::CurrentPlayer();
    m_session.append(r);
}

// ---- Loaded table ----

void ScoreStore::OpenScore(const QString& Player)
{
    // Nothing is emptied here: opening the same player twice would put the records in the table
    // twice.
    const QString path = ScoreFilePath(Player);
    if (path.isEmpty()) {
        m_readProblems << QStringLiteral("The statistics of \"%1\" cannot have a file of their own.").arg(Player);
        return;
    }
    const ReadProblem problem =
        ReadScoreFile(path, Player, [this](const ScoreRecord& r) { m_table.Append(r); }, m_damaged);
    // A player who has not finished a game yet has no file: nothing is lost.
    if (problem != ReadProblem::None && problem != ReadProblem::Missing)
        m_readProblems << ReadProblemText(problem, path);
}

void ScoreStore::OpenAllScore()
{
    m_table.Clear();
    // Loaded() compares only sizes, so without this a reload with the same number of records would
    // go on showing the old ones.
    m_loaded.clear();
    m_damaged = 0;
    m_readProblems.clear();
    const int count = PlayerSettings::PlayerCount();
    for (int i = 1; i <= count; ++i) OpenScore(PlayerSettings::PlayerName(i));
    m_table.Squeeze();
    const QString problems = ReadProblemsText();
    if (!problems.isEmpty()) app::prompts().Message(problems, MsgIcon::Warning, MsgButtons::Ok);
}

QString ScoreStore::ReadProblemsText() const
{
    QStringList lines = m_readProblems;
    if (m_damaged > 0)
        lines << QStringLiteral("%1 damaged line(s) of the score files were skipped.").arg(m_damaged);
    if (lines.isEmpty()) return QString();
    return QStringLiteral("Some statistics could not be read; the figures shown leave them out.\n")
           + lines.join(QLatin1Char('\n'));
}

void ScoreStore::CloseScore()
{
    m_table.Clear();
    m_loaded = QList<ScoreRecord>();
    m_damaged = 0;
    m_readProblems.clear();
    clearTop();
}

const QList<ScoreRecord>& ScoreStore::Loaded() const
{
    // The table only grows or is emptied together with m_loaded, so a different size is enough to
    // tell a stale copy: 500 copied records against 520 rows after another OpenScore cause a new
    // copy.
    if (m_loaded.size() != m_table.Size()) {
        m_loaded.clear();
        m_loaded.reserve(m_table.Size());
        for (qsizetype i = 0; i < m_table.Size(); ++i) m_loaded.append(m_table.Record(i));
    }
    return m_loaded;
}

ScoreRecord ScoreStore::GetScore(qint32 i) const
{
    if (i < 1 || i > m_table.Size()) return {};
    return m_table.Record(i - 1);
}

// Counts n down at each row of the game: for n = 2 and matches at rows 0, 3 and 7 it returns row
// 3. Fewer than n matches give an empty record.
ScoreRecord ScoreStore::GetGameScore(const QString& gName, qint32 n) const
{
    const int game = m_table.GameIndex(gName);
    if (n < 1 || game < 0) return {};
    const std::vector<ScoreTable::Row>& rows = m_table.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].game == quint32(game) && --n == 0) return m_table.Record(qsizetype(i));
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
    // A failed deletion does not stop the loop; the names are collected so that one message covers
    // them all.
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
