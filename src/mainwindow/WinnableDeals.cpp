#include "mainwindow/WinnableDeals.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"

namespace WinnableDeals {

Choice Choose(const GameDefinition& def, bool autoplay, const std::function<qint64()>& draw,
              const solver::SolveFunction& solve)
{
    const solver::Rules rules = solver::RulesOf(def, autoplay);
    Choice choice;
    while (choice.tries < kMostTries) {
        choice.number = draw();
        ++choice.tries;
        solver::Limits limits;
        limits.seconds = kTrySeconds;
        const solver::Position deal = solver::DealtPosition(def, double(choice.number));
        if (solve(rules, deal, limits).verdict == solver::Verdict::Winnable) {
            choice.winnable = true;
            break;
        }
    }
    return choice;
}

bool PlayNewRandom(const solver::SolveFunction& solve)
{
    Game& session = app::game();
    GameDefinition def;
    const QString name = Game::RandomGameName();
    if (OptionSettings::WinnableOnly.Get() == 0 || !app::definitions().RulesOf(name, &def))
        return session.PlayRandom();
    const bool autoplay = OptionSettings::AutoPlay.Get() != 0;
    const Choice choice = Choose(def, autoplay, [] { return RandomGameNumber(); }, solve);
    const bool started = session.PlayNumber(name, choice.number);
    if (started && !choice.winnable)
        emit session.Note(QObject::tr("No deal the solver could win came up in %1 tries: this one may not be winnable.")
                          .arg(choice.tries));
    return started;
}

}  // namespace WinnableDeals
