/*
 * Copies the table into a question, has HintSearch answer it on a worker thread, and turns the
 * answer into sprites and a sentence. Start keeps the position asked about in m_position and the
 * deal with its journal revision in m_askedAt. Piles and cards of the answer are looked up in that
 * kept position, not on the live table, so a caller should ask Outdated before using an answer.
 */
#include "mainwindow/HintRequest.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "mainwindow/KeyboardPlay.h"
#include "settings/OptionSettings.h"
#include "solver/EarlierPositions.h"
#include "solver/TablePosition.h"

namespace {

QString counted(int n, const char* one, const char* many)
{
    // The text for one has no placeholder: 1 gives "one move", 3 gives "3 moves".
    return n == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(n);
}

}  // namespace

HintRequest::HintRequest(QObject* parent) : QObject(parent)
{
    connect(&m_thread, &SearchThread::Delivered, this, &HintRequest::Answered);
}

HintRequest::TableState HintRequest::tableState()
{
    if (!app::IsCreated())
        return {};
    const Game& session = app::game();
    // The start time tells a deal from the same deal started again; the journal revision catches
    // changes within one game.
    return {session.GameName() + QLatin1Char('\n') + session.GameNo().toString() + QLatin1Char('\n')
                + session.Game_StartTime(),
            app::journal().Revision()};
}

bool HintRequest::Outdated() const
{
    return !(tableState() == m_askedAt);
}

bool HintRequest::Start()
{
    // Clearing comes first, so even a refused start leaves no old search or answer behind.
    Clear();
    if (!app::IsCreated() || app::game().Game_Status() != Game::InPlay)
        return false;
    HintSearch::Question question;
    const bool autoplay = OptionSettings::AutoPlay.Get() != 0 && app::layout().DisAutoPlay() == 0;
    question.rules = solver::RulesOf(app::definitions().Definition(), autoplay);
    question.current = solver::PositionOfTable(app::table(), app::layout());
    const std::vector<Transaction> made = HintSearch::MadeMoves(app::journal());
    question.earlier = solver::EarlierPositions(question.current, made, kMostStepsBack);
    // Every move taken back means the last position is the deal itself.
    int steps = 0;
    // A transaction whose Multi is 1 adds no undo step of its own: Multi values 0, 1, 0 make two
    // steps. If the journal holds more steps than kMostStepsBack, the counts differ and the deal
    // does not count as reached.
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i].Multi != 1) ++steps;
    question.earlierReachesDeal = int(question.earlier.size()) == steps;
    m_position = question.current;
    m_askedAt = tableState();
    // The question, solver and time limit go to the worker as copies, so play and the setters
    // cannot disturb a search under way.
    const solver::SolveFunction solve = m_solve;
    const double seconds = m_seconds;
    m_thread.Start([this, question, solve, seconds](const std::atomic<bool>& stop) -> SearchThread::Delivery {
        const HintSearch::Answer answer = HintSearch::Find(question, solve, seconds, stop);
        return [this, answer] { m_answer = answer; };
    });
    return true;
}

void HintRequest::Clear()
{
    m_thread.Cancel();
    m_answer.reset();
}

QList<SpriteId> HintRequest::MovingSprites() const
{
    QList<SpriteId> sprites;
    if (!m_answer || m_answer->kind != HintSearch::Answer::Kind::Move)
        return sprites;
    const solver::Move& m = m_answer->move;
    // Only a Cards move names its source pile; a deal starts at the stock and a redeal at the
    // waste.
    const int from = m.kind == solver::Move::Cards ? m.from : m.kind == solver::Move::Deal ? solver::kStock
                                                                                            : solver::kWaste;
    const solver::Pile& pile = m_position.pile(from);
    // The moving cards are the last of the pile: with size 7 and count 3 they are at indexes 4, 5
    // and 6. A deal or redeal shows the top card alone, or none if the pile is empty.
    const int count = m.kind == solver::Move::Cards ? m.count : pile.empty() ? 0 : 1;
    for (int i = pile.size - count; i < pile.size; ++i)
        sprites.append(TableController::CardSprite(m_position.picOf[pile.cards[std::size_t(i)]]));
    return sprites;
}

std::optional<SpriteId> HintRequest::TargetSprite() const
{
    if (!m_answer || m_answer->kind != HintSearch::Answer::Kind::Move)
        return std::nullopt;
    const int to = m_answer->move.to;
    const solver::Pile& pile = m_position.pile(to);
    // An occupied target is shown by its top card and an empty one by its marker; a redeal takes
    // the marker either way.
    if (!pile.empty() && m_answer->move.kind != solver::Move::Redeal)
        return TableController::CardSprite(m_position.picOf[pile.top()]);
    const solver::TablePile place = solver::TablePileOf(to);
    return TableController::MarkerSprite(place.cell, place.pile);
}

QString HintRequest::Text() const
{
    using Kind = HintSearch::Answer::Kind;
    if (!m_answer)
        return Busy() ? tr("Looking for a winning line...") : QString();
    const HintSearch::Answer& a = *m_answer;
    switch (a.kind) {
    case Kind::Move: break;
    case Kind::Won: return tr("The automatic moves bring every card home.");
    case Kind::UndoTo:
        return tr("No winning line from here: undo to where you were %1 ago.")
            .arg(counted(a.undoSteps, "one move", "%1 moves"));
    case Kind::LostDeal: return tr("No winning line from here: this deal cannot be won from its start either.");
    case Kind::NoneFound:
        return a.searchedBack == 0
                   ? tr("No winning line from here.")
                   : tr("No winning line from here, nor from where you were up to %1 ago.")
                         .arg(counted(a.searchedBack, "one move", "%1 moves"));
    case Kind::Undecided: return tr("No hint: the search could not decide in time.");
    case Kind::Stopped: return QString();
    }
    const solver::Move& m = a.move;
    if (m.kind == solver::Move::Deal)
        return tr("Hint: deal a card from the stock.");
    if (m.kind == solver::Move::Redeal)
        return tr("Hint: turn the waste over onto the stock.");
    const solver::Pile& from = m_position.pile(m.from);
    // The lowest card of the moving run: with 7 cards and 3 moving it is at index 4, and the other
    // two are told as a count.
    const short card = m_position.picOf[from.cards[std::size_t(from.size - m.count)]];
    const solver::Pile& to = m_position.pile(m.to);
    const solver::TablePile place = solver::TablePileOf(m.to);
    // CardName asks the live table whether the card lies face up, one more reason for the answer
    // to match the table as it stands.
    QString moving = KeyboardPlay::CardName(card);
    if (m.count > 1)
        moving = tr("%1 and the %2 on it").arg(moving, counted(m.count - 1, "card", "%1 cards"));
    // Only an occupied tableau pile is named by its top card; foundations and empty piles are
    // named by their place.
    if (!to.empty() && solver::IsTableau(m.to))
        return tr("Hint: move the %1 onto the %2.").arg(moving, KeyboardPlay::CardName(m_position.picOf[to.top()]));
    return tr("Hint: move the %1 to %2.").arg(moving, KeyboardPlay::PileName(place.cell, place.pile));
}
