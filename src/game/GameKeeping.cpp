// The session: the game in play kept on disk, so that a crash or a power
// cut loses no more than the last fraction of a second of it.
#include "game/Game.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "stats/ScoreStore.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/StepKill.h"

#include <QTimer>

Game::Game() = default;

Game::~Game() = default;

void Game::Use(TableModel& table, Journal& journal, Definitions& definitions, TableLayout& layout)
{
    if (m_journal) disconnect(m_journal, nullptr, this, nullptr);
    m_table = &table;
    m_journal = &journal;
    connect(m_journal, &Journal::Changed, this, &Game::announceFigures);
    m_definitions = &definitions;
    m_layout = &layout;
}

void Game::startKeeping()
{
    m_keptOnce = false;
    m_keepFailureTold = false;
    if (m_loadingType != PendingGame) {
        // A record mark left by an earlier game belongs to that game.
        if (!GeneralSettings::UnFinLeft.Get().isEmpty()) GeneralSettings::UnFinLeft.Save(QString());
        if (GeneralSettings::UnFinKept.Get() != 1) GeneralSettings::UnFinKept.Save(1);
        // The kept mark stands for the game from here on; the game left
        // by the last run (if this is it) is now the one in play.
        if (GeneralSettings::UnFin.Get() != 0) GeneralSettings::UnFin.Save(0);
    }
    KeepNow();
    if (!m_keepTimer) {
        m_keepTimer = std::make_unique<QTimer>();
        m_keepTimer->setInterval(KeepIntervalMs);
        QObject::connect(m_keepTimer.get(), &QTimer::timeout, [this] { KeepNow(); });
    }
    m_keepTimer->start();
}

void Game::stopKeeping()
{
    if (m_keepTimer) m_keepTimer->stop();
    // The game ended (and was recorded, returned or won): nothing is left
    // to bring back after a crash. The mark goes first: a crash before the
    // file is deleted leaves a file nobody reads, never a mark without its
    // game. A pending game's file is its own.
    if (GeneralSettings::UnFinKept.Get() != 0) GeneralSettings::UnFinKept.Save(0);
    StepKill("kept-mark-cleared");
    if (!GeneralSettings::UnFinLeft.Get().isEmpty()) GeneralSettings::UnFinLeft.Save(QString());
    if (m_keptOnce && m_loadingType != PendingGame) app::fileSystem().DeleteFile(app::catalogue().UnFinFile());
    m_keptOnce = false;
}

void Game::recordKeptGame(const ScoreRecord& record)
{
    ScoreStore& scores = app::scores();
    // The line is named before it is appended: a start after a crash in
    // between finds it at the end of the score file (recorded: the kept
    // game is let go) or not (the game comes back, or is recorded then).
    if (GeneralSettings::UnFinKept.Get() == 1) GeneralSettings::UnFinLeft.Save(ScoreStore::LineOf(record));
    StepKill("record-named");
    scores.AddRecord(record);
    StepKill("recorded");
}

void Game::KeepNow()
{
    if (m_status != InPlay || !m_running) return;
    const Journal& journal = *m_journal;
    if (m_keptOnce && journal.Revision() == m_keptRevision) return;
    // A won game is recorded by the finish step; there is nothing to keep.
    const TableModel& table = *m_table;
    if (table.TotalCards() > 0 && table.CardsHome() == table.TotalCards()) return;
    const QString path = m_loadingType == PendingGame ? m_pendingPath : app::catalogue().UnFinFile();
    if (path.isEmpty()) return;
    QString why;
    if (app::game().WriteGameFile(path, &why)) {
        m_keptOnce = true;
        m_keptRevision = journal.Revision();
        return;
    }
    // Told once a game: the game goes on, only its copy on disk is stale.
    if (m_keepFailureTold) return;
    m_keepFailureTold = true;
    app::prompts().Message(QStringLiteral("The game in play cannot be kept on disk, so a crash would lose it.\n")
                               + why,
                           MsgIcon::Warning, MsgButtons::Ok);
}
