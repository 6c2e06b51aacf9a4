/*
 * Keeps the state of the moves window in step with the journal. Load builds the rows and the
 * slider range; after that, scrolling, stepping and row clicks ask the game to move and then read
 * the journal's position back, so slider, labels and highlight show where the table really
 * stopped. During a replay the direction reverses: ReplayTick follows a position that the replay
 * timers change.
 */
#include "mainwindow/MovesManagerLogic.h"

#include "core/App.h"
#include "game/Game.h"
#include "journal/MoveText.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"

#include <algorithm>

QString MovesManagerLogic::MoreCaption() const
{
    return m_expanded ? QStringLiteral("<< Less") : QStringLiteral("More >>");
}

void MovesManagerLogic::Load()
{
    const Journal& journal = app::journal();
    const Game& session = app::game();
    // The range is read only here, so after the journal's length changes Load must run again
    // before slider and rows match it.
    m_sliderMax = journal.GetTransTop();
    m_sliderValue = journal.GetTransID();

    m_rows.clear();
    m_rows.reserve(m_sliderMax + 1);
    m_rows.append({QStringLiteral("Start"), QStringLiteral("Name :") + session.GameName(),
                   QStringLiteral("Game No.:") + session.GameNo().toString(), QString(), false});
    // Transactions count from 1 because row 0 is "Start". With 3 transactions there are rows 0 to
    // 3, and a row's index is its journal position, which ClickRow relies on.
    for (short k = 1; k <= m_sliderMax; ++k) {
        const Transaction& t = journal.Trans(k);
        m_rows.append({QString::number(k), SourceText(t, Counting::FromZero),
                       DestinationText(t, Counting::FromZero), CardsText(t), t.Multi == 1});
    }

    m_highlighted = m_sliderValue;
    ShowLabels(m_sliderValue);
    m_expanded = false;
    // Must come before MoveTick, which does nothing while m_moveTimerOn is false, and which then
    // switches off the arrows that have nowhere to go.
    enableControls(true);
    MoveTick();
    m_replayTimerOn = false;
}

void MovesManagerLogic::ShowLabels(int p)
{
    // Position 0 lies before the first move and has no transaction to describe, so the game's name
    // and number stand in.
    if (p == 0) {
        const Game& session = app::game();
        m_text1 = QStringLiteral("Game Name : ") + session.GameName() + QStringLiteral(" - Game No.: ")
                  + session.GameNo().toString();
        m_text3 = QStringLiteral("Cards Moved : 0");
    } else {
        const Transaction& t = app::journal().Trans(static_cast<short>(p));
        m_text1 = SourceText(t, Counting::FromZero) + QStringLiteral(" -> ")
                  + DestinationText(t, Counting::FromZero);
        m_text3 = QStringLiteral("Cards Moved : ") + CardsText(t);
    }
    m_text2 = QStringLiteral("Move : ") + QString::number(p);
    m_caption = QStringLiteral("Move: ") + QString::number(p) + QStringLiteral(" - ") + m_text1;
}

// The slider, labels and highlighted row follow the journal's position.
void MovesManagerLogic::followPosition()
{
    const int position = app::journal().GetTransID();
    m_sliderValue = position;
    ShowLabels(position);
    m_highlighted = position;
    // The arrows follow at once rather than at the next enabling tick.
    MoveTick();
}

void MovesManagerLogic::Scroll(int value)
{
    m_sliderValue = std::clamp(value, 0, m_sliderMax);
    app::game().MoveTo(static_cast<short>(m_sliderValue));
    // Replaces the requested value with the journal's: asking for a position inside a group can
    // leave the slider on another one.
    followPosition();
}

void MovesManagerLogic::StepBack() { Scroll(std::max(m_sliderValue - 1, 0)); }

void MovesManagerLogic::StepForward() { Scroll(std::min(m_sliderValue + 1, m_sliderMax)); }

void MovesManagerLogic::ClickRow(int row)
{
    if (m_replayTimerOn) return;
    if (row < 0 || row > m_sliderMax) return;
    app::game().MoveTo(static_cast<short>(row));
    followPosition();
}

void MovesManagerLogic::ReplayBack()
{
    ReplayControl::StartBack();
    m_replayTimerOn = true;
}

void MovesManagerLogic::ReplayForward()
{
    ReplayControl::StartForward();
    m_replayTimerOn = true;
}

// Leaves m_replayTimerOn set, so that the next ReplayTick finds the replay idle and gives the
// controls back.
void MovesManagerLogic::ReplayStop() { ReplayControl::StopReplay(); }

void MovesManagerLogic::enableControls(bool idle)
{
    m_sliderEnabled = idle;
    m_backEnabled = idle;
    m_forwardEnabled = idle;
    m_replayBackEnabled = idle;
    m_replayForwardEnabled = idle;
    // Tied to idle so that MoveTick cannot enable the arrows again in the middle of a replay.
    m_moveTimerOn = idle;
    m_replayStopEnabled = !idle;
}

void MovesManagerLogic::ReplayTick()
{
    if (!m_replayTimerOn) return;
    // Runs before the idle check, so the last position of a replay is still shown. It also has to
    // precede enableControls(false), because Scroll ends in MoveTick, which on the first tick may
    // still enable arrows.
    Scroll(app::journal().GetTransID());
    enableControls(false);
    if (ReplayControl::Idle()) {
        m_replayTimerOn = false;
        enableControls(true);
        MoveTick();
    }
}

void MovesManagerLogic::MoveTick()
{
    if (!m_moveTimerOn) return;
    // At position 0 of 5 both backward buttons go off, at 5 both forward ones; with an empty
    // journal all four are off.
    m_backEnabled = m_replayBackEnabled = m_sliderValue != 0;
    m_forwardEnabled = m_replayForwardEnabled = m_sliderValue != m_sliderMax;
}

void MovesManagerLogic::ToggleMore() { m_expanded = !m_expanded; }
