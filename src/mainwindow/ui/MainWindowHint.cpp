// The main window's hint and the status of the deal in play: the hint is
// worked out in the background and shown on the table; anything the player
// does next clears it. The status line tells, discreetly, whether the deal
// can be won.
#include "mainwindow/ui/MainWindow.h"

#include "core/App.h"
#include "game/Game.h"
#include "mainwindow/DealStatus.h"
#include "mainwindow/HintRequest.h"
#include "mainwindow/ui/TableView.h"

#include <QLabel>
#include <QStatusBar>

namespace {
constexpr int kNoteOnStatusMs = 8000;
}

void MainWindow::setUpHint()
{
    m_hint = new HintRequest(this);
    m_dealStatus = new DealStatus(this);
    m_dealLabel = new QLabel(this);
    m_dealLabel->setObjectName(QStringLiteral("lblDealStatus"));
    m_dealLabel->setContentsMargins(6, 0, 6, 0);
    m_dealLabel->setToolTip(tr("Whether this deal can be won from its start, as the solver finds"));
    statusBar()->setObjectName(QStringLiteral("statusLine"));
    statusBar()->addPermanentWidget(m_dealLabel);
    connect(m_hint, &HintRequest::Answered, this, &MainWindow::showHint);
    connect(m_dealStatus, &DealStatus::Changed, this, [this] {
        const QString text = m_dealStatus->Text();
        m_dealLabel->setText(text.isEmpty() ? QString() : tr("Deal: %1").arg(text));
    });
    // A note is painted at once: one may come just before the window's
    // thread is busy for a moment (a new game searching for a winnable
    // deal). An empty note clears the line.
    connect(&app::game(), &Game::Note, this, [this](const QString& note) {
        statusBar()->showMessage(note, kNoteOnStatusMs);
        statusBar()->repaint();
    });
}

// Asking while a search runs calls it off.
void MainWindow::askHint()
{
    if (m_hint->Busy()) {
        clearHint();
        return;
    }
    clearHint();
    if (!m_hint->Start())
        return;
    m_table->setCursor(Qt::BusyCursor);
    statusBar()->showMessage(m_hint->Text());
}

void MainWindow::showHint()
{
    m_table->unsetCursor();
    if (m_hint->Outdated()) {
        clearHint();
        return;
    }
    const QString text = m_hint->Text();
    m_table->SetHintMarks(m_hint->MovingSprites(), m_hint->TargetSprite());
    m_table->ShowNote(text);
    statusBar()->showMessage(text);
}

void MainWindow::clearHint()
{
    if (!m_hint || (!m_hint->Busy() && !m_hint->Found() && m_table->HintMoving().isEmpty()))
        return;
    const bool hadText = m_hint->Busy() || m_hint->Found();
    m_hint->Clear();
    m_table->unsetCursor();
    m_table->SetHintMarks({}, std::nullopt);
    if (hadText)
        statusBar()->clearMessage();
}

// The deal's status follows the session (a new deal is searched), and a
// hint about a table that has changed since goes.
void MainWindow::followDealStatus()
{
    m_dealStatus->Follow();
    if ((m_hint->Busy() || m_hint->Found()) && m_hint->Outdated())
        clearHint();
}
