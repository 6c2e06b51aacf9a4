/*
 * Shows the journal as a list of moves with a slider, step buttons and replay buttons, all tied to
 * the journal's position. Load must come first: it builds the rows and takes the slider's maximum,
 * which bounds Scroll and ClickRow. Both jump the journal and then read its position back through
 * followPosition, so the display shows where the jump really ended. While a replay runs,
 * ReplayTick keeps the display in step until mReplay is idle.
 */
#include "journal/QuickMoveLogic.h"

#include "core/App.h"
#include "core/cGamePlay.h"
#include "journal/MoveText.h"
#include "journal/cEngine.h"
#include "mainwindow/mReplay.h"

#include <algorithm>

namespace {

// Keeps a handler from running again inside itself (card moves let window
// events through).
class Reentry {
public:
    // m_entered remembers whether the flag was clear on arrival.
    explicit Reentry(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~Reentry()
    {
        // Only the instance that set the flag clears it. A nested one leaving early must not open
        // the handler while the outer call still runs.
        if (m_entered) m_flag = false;
    }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;
    // False when the handler was already running.
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

}  // namespace

QString QuickMoveLogic::MoreCaption() const
{
    return m_expanded ? QStringLiteral("<< Less") : QStringLiteral("More >>");
}

void QuickMoveLogic::Load()
{
    const cEngine& journal = app::Engine();
    const cGamePlay& session = app::GamePlay();
    m_sliderMax = journal.GetTransTop();
    m_sliderValue = journal.GetTransID();

    m_rows.clear();
    m_rows.reserve(m_sliderMax + 1);
    // The start takes row 0, so a row's number equals the journal position it stands for.
    m_rows.append({QStringLiteral("Start"), QStringLiteral("Name :") + session.GameName(),
                   QStringLiteral("Game No.:") + session.GameNo().toString(), QString(), false});
    for (short k = 1; k <= m_sliderMax; ++k) {
        const Transaction& t = journal.Trans(k);
        m_rows.append({QString::number(k), SourceText(t, Counting::FromZero),
                       DestinationText(t, Counting::FromZero), CardsText(t), t.Multi == 1});
    }

    m_highlighted = m_sliderValue;
    ShowLabels(m_sliderValue);
    m_expanded = false;
    enableControls(true);
    // Must follow enableControls(true), which switches on both directions; this turns off the one
    // that has nowhere to go.
    MoveTick();
    m_replayTimerOn = false;
}

void QuickMoveLogic::ShowLabels(int p)
{
    // Position 0 has no transaction behind it, so the game's name and number are shown instead.
    if (p == 0) {
        const cGamePlay& session = app::GamePlay();
        m_text1 = QStringLiteral("Game Name : ") + session.GameName() + QStringLiteral(" - Game No.: ")
                  + session.GameNo().toString();
        m_text3 = QStringLiteral("Cards Moved : 0");
    } else {
        const Transaction& t = app::Engine().Trans(static_cast<short>(p));
        m_text1 = SourceText(t, Counting::FromZero) + QStringLiteral(" -> ")
                  + DestinationText(t, Counting::FromZero);
        m_text3 = QStringLiteral("Cards Moved : ") + CardsText(t);
    }
    m_text2 = QStringLiteral("Move : ") + QString::number(p);
    m_caption = QStringLiteral("Move: ") + QString::number(p) + QStringLiteral(" - ") + m_text1;
}

// The slider, labels and highlighted row follow the journal's position.
void QuickMoveLogic::followPosition()
{
    // MoveTo goes by whole groups and may stop early, so the position is read back rather than
    // assumed.
    const int position = app::Engine().GetTransID();
    m_sliderValue = position;
    ShowLabels(position);
    m_highlighted = position;
    // The arrows follow at once rather than at the next enabling tick.
    MoveTick();
}

void QuickMoveLogic::Scroll(int value)
{
    const Reentry reentry(m_scrolling);
    if (!reentry.entered()) return;
    m_sliderValue = std::clamp(value, 0, m_sliderMax);
    app::Engine().MoveTo(static_cast<short>(m_sliderValue));
    followPosition();
}

void QuickMoveLogic::StepBack() { Scroll(std::max(m_sliderValue - 1, 0)); }

void QuickMoveLogic::StepForward() { Scroll(std::min(m_sliderValue + 1, m_sliderMax)); }

void QuickMoveLogic::ClickRow(int row)
{
    // During a replay the position belongs to mReplay, so clicks on rows are ignored.
    if (m_replayTimerOn) return;
    const Reentry reentry(m_clicking);
    if (!reentry.entered() || row < 0 || row > m_sliderMax) return;
    app::Engine().MoveTo(static_cast<short>(row));
    followPosition();
}

void QuickMoveLogic::ReplayBack()
{
    mReplay::StartBack();
    m_replayTimerOn = true;
}

void QuickMoveLogic::ReplayForward()
{
    mReplay::StartForward();
    m_replayTimerOn = true;
}

// The controls come back at the next ReplayTick that finds mReplay idle, not here.
void QuickMoveLogic::ReplayStop() { mReplay::StopReplay(); }

void QuickMoveLogic::enableControls(bool idle)
{
    m_sliderEnabled = idle;
    m_backEnabled = idle;
    m_forwardEnabled = idle;
    m_replayBackEnabled = idle;
    m_replayForwardEnabled = idle;
    // Off during a replay, which makes MoveTick return early and keeps followPosition from
    // enabling the arrows again.
    m_moveTimerOn = idle;
    m_replayStopEnabled = !idle;
}

void QuickMoveLogic::ReplayTick()
{
    if (!m_replayTimerOn) return;
    // The target is the position the journal already has, so no card moves and only the display
    // catches up.
    Scroll(app::Engine().GetTransID());
    enableControls(false);
    if (mReplay::Idle()) {
        m_replayTimerOn = false;
        enableControls(true);
        MoveTick();
    }
}

void QuickMoveLogic::MoveTick()
{
    if (!m_moveTimerOn) return;
    // At position 0 both backward controls go off; at the maximum both forward ones do.
    m_backEnabled = m_replayBackEnabled = m_sliderValue != 0;
    m_forwardEnabled = m_replayForwardEnabled = m_sliderValue != m_sliderMax;
}

void QuickMoveLogic::ToggleMore() { m_expanded = !m_expanded; }
