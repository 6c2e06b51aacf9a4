// The session: the clock, pause, derived values and the window caption.
#include "game/Game.h"

#include "core/App.h"
#include "text/Rounding.h"
#include "text/TimeText.h"
#include "core/GameCatalogue.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

constexpr int kTotalCards = TableModel::kMaxCards;

// Casting a double outside the range of short is undefined behaviour, so the value is clamped
// first: -40000 becomes -32768.
short toShort(double value)
{
    return short(std::clamp(value, double(std::numeric_limits<short>::min()),
                            double(std::numeric_limits<short>::max())));
}

}  // namespace

void Game::Tick()
{
    // Counting stops at the largest qint32 value, since one more step would overflow.
    if (m_running && m_clockRunning && !m_paused && m_time < std::numeric_limits<qint32>::max()) {
        ++m_time;
        Update_Title();
    }
}

void Game::PauseGame(bool enable)
{
    // StateChanged can go out twice for one call: from showPaused, then from StopClock or
    // StartClock if the clock flag really changes.
    showPaused(enable);
    if (enable) StopClock();
    else StartClock();
    Update_Title();
}

void Game::showPaused(bool paused)
{
    // The flag is set before the signals, so whatever they call already sees the new state.
    // ClearArea calls this directly to lift a pause without starting the clock.
    m_paused = paused;
    emit PauseShown(paused);
    announceState();
}

QString Game::TimeString() const { return TimeText(m_time); }

short Game::Moves() const { return journal().GetTransID(); }

short Game::RedealsComp() const { return table().RedealsMade(); }

void Game::SetRedealsComp(short count) { table().SetRedealsMade(count); }

short Game::Score() const
{
    if (!m_running) return m_storedScore;
    const double home = table().CardsHome();
    // Dividing by 3.0 and 2.0 keeps the fractions until the single rounding at the end. With 10
    // cards home, 60 seconds and 30 moves: 100 - (20 + 15) = 65. A half goes to the even
    // neighbour: one card home after 3 moves at time 0 gives 8.5, so 8.
    return toShort(RoundHalfEven(home * 10 - (m_time / 3.0 + Moves() / 2.0)));
}

// ReplayGameFile compares this with the percentage in the file header and refuses the file on any
// difference, so a new divisor or rounding would turn away files saved before it.
short Game::Percentage() const
{
    return toShort(RoundHalfEven(table().CardsHome() * 100.0 / kTotalCards));
}

short Game::CardsLeft() const { return short(kTotalCards - table().CardsHome()); }

QString Game::TitleText() const
{
    const QString product = app::catalogue().ProdName();
    if (m_status == NoGame) return product;
    QString title = product + QStringLiteral(" [") + m_gameName + QStringLiteral(" - ")
                    + m_gameNo.toString() + QStringLiteral("] [") + PlayerSettings::CurPlayer.Get()
                    + QStringLiteral("]");
    QStringList items;
    if (OptionSettings::ShowTime.Get() == 1) items << QStringLiteral("Time:") + TimeString();
    if (OptionSettings::ShowScore.Get() == 1) items << QStringLiteral("Score:") + QString::number(Score());
    if (OptionSettings::ShowMoves.Get() == 1) items << QStringLiteral("Moves:") + QString::number(Moves());
    if (OptionSettings::ShowCardsLeft.Get() == 1)
        items << QStringLiteral("Cards Left:") + QString::number(CardsLeft());
    // With all four options off the list is empty, and no bare pair of brackets is added.
    if (!items.isEmpty()) title += QStringLiteral(" [") + items.join(QLatin1Char(' ')) + QStringLiteral("]");
    if (m_loadingType == PendingGame) title += QStringLiteral(" [Pending List Game]");
    if (m_loadingType == FinishedFile) title += QStringLiteral(" [Finished Game]");
    if (m_paused) title += QStringLiteral(" [Game Paused]");
    return title;
}

void Game::Update_Title()
{
    // Works the caption out at once; for journal changes announceFigures queues a single call to
    // this instead.
    emit CaptionChanged(TitleText());
}
