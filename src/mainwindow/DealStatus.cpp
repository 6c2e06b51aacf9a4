/*
 * Keeps the verdict on the deal in play. Follow builds a key from the running game and the
 * autoplay setting, compares it with the key last searched, and starts or cancels a background
 * search accordingly; the outcome comes back as a function that sets the state. Changed is emitted
 * only from set, and only when the state differs, so Follow may be called as often as the window
 * likes.
 */
#include "mainwindow/DealStatus.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/GameNumber.h"
#include "engine/TableLayout.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"

namespace {

// Changes with every game started and every switch of autoplay. The rules
// are read when it changes: the game editor lends the shared definition to
// the game it shows while a game stays in play.
QString dealKey(const Game& session, bool autoplay)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(session.GameName(), session.GameNo().toString(), session.Game_StartTime())
        .arg(autoplay ? 1 : 0);
}

}  // namespace

DealStatus::DealStatus(QObject* parent) : QObject(parent) {}

void DealStatus::Follow()
{
    const bool playing = app::IsCreated() && app::game().Game_Status() == Game::InPlay
                         && app::game().Game_Running();
    const std::optional<double> number = playing ? GameNumberValue(app::game().GameNo()) : std::nullopt;
    if (!number) {
        // Forgetting the key along with the search makes the same deal count as new when it comes
        // back into play.
        m_thread.Cancel();
        m_deal.clear();
        set(State::None);
        return;
    }
    const bool autoplay = OptionSettings::AutoPlay.Get() != 0 && app::layout().DisAutoPlay() == 0;
    const QString deal = dealKey(app::game(), autoplay);
    // The search under way, or its finished verdict, still holds for this key.
    if (deal == m_deal)
        return;
    m_deal = deal;
    const GameDefinition& def = app::definitions().Definition();
    const solver::Rules rules = solver::RulesOf(def, autoplay);
    const solver::Position start = solver::DealtPosition(def, *number);
    // The worker gets copies, so a later SetSolver or SetSeconds affects only the next search.
    const solver::SolveFunction solve = m_solve;
    const double seconds = m_seconds;
    set(State::Checking);
    m_thread.Start([this, rules, start, solve, seconds](const std::atomic<bool>& stop) -> SearchThread::Delivery {
        solver::Limits limits;
        limits.seconds = seconds;
        limits.stop = &stop;
        const solver::Verdict verdict = solve(rules, start, limits).verdict;
        const State found = verdict == solver::Verdict::Winnable      ? State::Winnable
                            : verdict == solver::Verdict::NotWinnable ? State::NotWinnable
                                                                      : State::Unknown;
        // The worker changes no member itself; the state changes when this returned function is
        // run.
        return [this, found] { set(found); };
    });
}

QString DealStatus::TextOf(State state)
{
    switch (state) {
    case State::None: return {};
    case State::Checking: return tr("checking...");
    case State::Winnable: return tr("winnable");
    case State::NotWinnable: return tr("not winnable");
    case State::Unknown: return tr("undecided");
    }
    return {};
}

QString DealStatus::Text() const
{
    return TextOf(m_state);
}

void DealStatus::set(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit Changed();
}
