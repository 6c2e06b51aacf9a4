// The session: telling whoever shows it that its state or its figures
// changed, so that the window never has to ask.
#include "game/Game.h"

#include "journal/Journal.h"

#include <QMetaObject>

void Game::StartClock()
{
    if (m_clockRunning) return;
    m_clockRunning = true;
    announceState();
}

void Game::StopClock()
{
    if (!m_clockRunning) return;
    m_clockRunning = false;
    announceState();
}

void Game::announceState()
{
    emit StateChanged();
    const bool counting = ClockCounting();
    if (counting == m_clockAnnounced) return;
    m_clockAnnounced = counting;
    emit ClockChanged(counting);
}

void Game::announceFigures()
{
    // Many moves can come in one go (an automatic run, a redo of the
    // whole journal): the caption is worked out once, after them.
    if (m_captionQueued) return;
    m_captionQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_captionQueued = false;
            Update_Title();
        },
        Qt::QueuedConnection);
}
