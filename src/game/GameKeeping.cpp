// The session: the game in play kept on disk, so that a crash or a power
// cut loses no more than the last fraction of a second of it.
#include "game/Game.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QTimer>

Game::Game() = default;

Game::~Game() = default;

void Game::startKeeping()
{
    m_keptOnce = false;
    m_keepFailureTold = false;
    if (m_loadingType != PendingGame && GeneralSettings::UnFinKept.Get() != 1) GeneralSettings::UnFinKept.Save(1);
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
    // to bring back after a crash. A pending game's file is its own.
    if (m_keptOnce && m_loadingType != PendingGame) app::fileSystem().DeleteFile(app::catalogue().UnFinFile());
    m_keptOnce = false;
    if (GeneralSettings::UnFinKept.Get() != 0) GeneralSettings::UnFinKept.Save(0);
}

void Game::KeepNow()
{
    if (m_status != InPlay || !m_running) return;
    const Journal& journal = app::journal();
    if (m_keptOnce && journal.Revision() == m_keptRevision) return;
    // A won game is recorded by the finish step; there is nothing to keep.
    const TableModel& table = app::table();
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
