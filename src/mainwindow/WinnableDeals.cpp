/*
 * Picks the number for a new random game by running the solver on the deals of drawn numbers until
 * one is proved winnable or the time is spent. PlayNewRandom gathers the option, the rules and the
 * random source and hands them to Choose. It then plays the number that comes back, proved
 * winnable or not.
 */
#include "mainwindow/WinnableDeals.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "game/NewGameNumber.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>

namespace WinnableDeals {

Choice Choose(const GameDefinition& def, bool autoplay, const std::function<qint64()>& draw,
              const solver::SolveFunction& solve, const Budget& budget)
{
    const solver::Rules rules = solver::RulesOf(def, autoplay);
    QElapsedTimer clock;
    clock.start();
    const auto secondsLeft = [&] { return budget.seconds - double(clock.nsecsElapsed()) / 1e9; };
    Choice choice;
    QSet<qint64> searched;
    do {
        choice.number = draw();
        // In a do-while, continue goes on to the time check, so a source that only repeats numbers
        // still ends when the budget is spent.
        if (searched.contains(choice.number)) continue;
        searched.insert(choice.number);
        ++choice.tries;
        solver::Limits limits;
        // With the default budget, 0.6 s left gives a deal 0.25 s and 0.1 s left gives it 0.1 s;
        // the lower bound keeps an overrun from passing on a negative limit.
        limits.seconds = std::clamp(secondsLeft(), 0.0, budget.perDeal);
        // The deal exactly as the table will deal this number.
        const solver::Position deal = solver::DealtPosition(def, double(choice.number));
        if (solve(rules, deal, limits).verdict == solver::Verdict::Winnable) {
            choice.winnable = true;
            break;
        }
    } while (secondsLeft() > 0);
    return choice;
}

bool PlayNewRandom(const solver::SolveFunction& solve)
{
    Game& session = app::game();
    GameDefinition def;
    const QString name = Game::RandomGameName();
    // Choose needs the rules in def, so a name without rules gets a plain random game, as when the
    // option is off.
    if (OptionSettings::WinnableOnly.Get() == 0 || !app::definitions().RulesOf(name, &def))
        return session.PlayRandom();
    emit session.Note(QObject::tr("finding a winnable deal..."));
    const bool autoplay = OptionSettings::AutoPlay.Get() != 0;
    const Choice choice = Choose(def, autoplay, [] { return RandomGameNumber(); }, solve);
    const bool started = session.PlayNumber(name, choice.number);
    // The search is over: its note goes, or gives way to the news that the
    // deal dealt may not be winnable.
    emit session.Note(started && !choice.winnable
                          ? QObject::tr("No deal the solver could win came up in %1 tries: this one may not be winnable.")
                                .arg(choice.tries)
                          : QString());
    return started;
}

}  // namespace WinnableDeals
