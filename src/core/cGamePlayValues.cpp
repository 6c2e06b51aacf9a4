// The session: the clock, pause, derived values and the window caption.
#include "core/cGamePlay.h"

#include "core/App.h"
#include "core/Rounding.h"
#include "core/TimeText.h"
#include "core/cData.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "settings/mOptions.h"
#include "stats/mPlayers.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

constexpr int kTotalCards = cPlay::kMaxCards;

// Limits the value before the cast, because converting a double outside the range of short is
// undefined; 40000 becomes 32767.
short toShort(double value)
{
    return short(std::clamp(value, double(std::numeric_limits<short>::min()),
                            double(std::numeric_limits<short>::max())));
}

}  // namespace

// Adds one second per call, so it has to be called once a second. At the largest qint32 the time
// stands still instead of overflowing.
void cGamePlay::Tick()
{
    if (m_running && m_clockRunning && !m_paused && m_time < std::numeric_limits<qint32>::max())
        ++m_time;
}

// The title comes last because TitleText reads the pause flag that showPaused sets.
void cGamePlay::PauseGame(bool enable)
{
    showPaused(enable);
    if (enable) StopClock();
    else StartClock();
    Update_Title();
}

// Sets the flag even without a window. ClearArea calls this directly to release a pause without
// starting the clock again.
void cGamePlay::showPaused(bool paused)
{
    m_paused = paused;
    if (m_window.showPaused) m_window.showPaused(paused);
}

QString cGamePlay::TimeString() const { return TimeText(m_time); }

short cGamePlay::Moves() const { return app::Engine().GetTransID(); }

short cGamePlay::Score() const
{
    // When no game is running, the score comes from the stored value, not from the journal and
    // clock.
    if (!m_running) return m_storedScore;
    const double home = app::Engine().TotalGoalCards();
    // Ten points per card home, less a third of a point per second and half a point per move: 20
    // cards, 90 seconds and 40 moves give 200 - (30 + 20) = 150. Fractions are kept until the
    // single rounding, and a slow start can make the score negative.
    return toShort(RoundHalfEven(home * 10 - (m_time / 3.0 + Moves() / 2.0)));
}

short cGamePlay::Percentage() const
{
    return toShort(RoundHalfEven(app::Engine().TotalGoalCards() * 100.0 / kTotalCards));
}

short cGamePlay::CardsLeft() const { return short(kTotalCards - app::Engine().TotalGoalCards()); }

QString cGamePlay::TitleText() const
{
    const QString product = app::Data().ProdName();
    if (m_status == NoGame) return product;
    QString title = product + QStringLiteral(" [") + m_gameName + QStringLiteral(" - ")
                    + m_gameNo.toString() + QStringLiteral("] [") + mPlayers::CurPlayer.Get()
                    + QStringLiteral("]");
    // The options choose the parts, which share one pair of brackets, as in "[Time:0:01:05
    // Moves:12]"; with none chosen the brackets are left out too.
    QStringList items;
    if (mOptions::ShowTime.Get() == 1) items << QStringLiteral("Time:") + TimeString();
    if (mOptions::ShowScore.Get() == 1) items << QStringLiteral("Score:") + QString::number(Score());
    if (mOptions::ShowMoves.Get() == 1) items << QStringLiteral("Moves:") + QString::number(Moves());
    if (mOptions::ShowCardsLeft.Get() == 1)
        items << QStringLiteral("Cards Left:") + QString::number(CardsLeft());
    if (!items.isEmpty()) title += QStringLiteral(" [") + items.join(QLatin1Char(' ')) + QStringLiteral("]");
    if (m_loadingType == PendingGame) title += QStringLiteral(" [Pending List Game]");
    if (m_loadingType == FinishedFile) title += QStringLiteral(" [Finished Game]");
    if (m_paused) title += QStringLiteral(" [Game Paused]");
    return title;
}

void cGamePlay::Update_Title()
{
    if (m_window.setCaption) m_window.setCaption(TitleText());
}
