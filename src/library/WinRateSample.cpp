/*
 * Estimates a win rate by solving a fixed set of deals in the background. Start prepares the
 * deals, the thread counts the verdicts, and the closure it returns stores the figures and emits
 * Changed. Text picks its wording from m_asked, Busy and the stored figures.
 */
#include "library/WinRateSample.h"

#include "solver/DealPosition.h"
#include "solver/SampleStats.h"

#include <cmath>
#include <vector>

WinRateSample::WinRateSample(QObject* parent) : QObject(parent) {}

void WinRateSample::Start(const GameDefinition& def, bool autoplay)
{
    m_asked = true;
    m_found = {};
    const solver::Rules rules = solver::RulesOf(def, autoplay);
    // Deals are made here: the deal generator belongs to this thread.
    std::vector<solver::Position> deals;
    deals.reserve(kDeals);
    for (int n = 1; n <= kDeals; ++n) deals.push_back(solver::DealtPosition(def, n));
    const solver::SolveFunction solve = m_solve;
    // The work gets its own rules, deals and solver, so it does not depend on def outliving Start.
    m_thread.Start([this, rules, deals = std::move(deals), solve](const std::atomic<bool>& stop) -> SearchThread::Delivery {
        Figures figures;
        for (const solver::Position& deal : deals) {
            // An empty delivery drops the partial count, so a stopped run never stores figures
            // from fewer deals.
            if (stop.load()) return {};
            solver::Limits limits;
            // At half a second each, 100 deals take about 50 seconds at most.
            limits.seconds = kSecondsEach;
            // Lets the solver see a stop in the middle of a deal.
            limits.stop = &stop;
            switch (solve(rules, deal, limits).verdict) {
            case solver::Verdict::Winnable: ++figures.won; break;
            case solver::Verdict::NotWinnable: ++figures.lost; break;
            case solver::Verdict::Unknown: ++figures.undecided; break;
            }
            ++figures.deals;
        }
        return [this, figures] {
            m_found = figures;
            emit Changed();
        };
    });
    emit Changed();
}

void WinRateSample::Cancel()
{
    // No Changed is emitted here, so the caller refreshes what it shows.
    m_thread.Cancel();
    m_asked = false;
    m_found = {};
}

QString WinRateSample::Text() const
{
    if (!m_asked) return {};
    if (Busy()) return tr("Win rate: working it out from %1 sample deals...").arg(kDeals);
    return TextOf(m_found);
}

QString WinRateSample::TextOf(const Figures& f)
{
    if (f.deals == 0) return {};
    // Undecided deals stay in the total: 90 won, 4 lost and 6 undecided make 90%.
    const solver::Share share = solver::ShareOf(std::size_t(f.won), std::size_t(f.deals));
    const auto percent = [](double v) { return QString::number(std::lround(v * 100)); };
    QString text = tr("Win rate: %1% of %2 sample deals (%3-%4%)")
                       .arg(percent(share.value))
                       .arg(f.deals)
                       .arg(percent(share.low), percent(share.high));
    if (f.undecided > 0) text += tr("; %1 undecided").arg(f.undecided);
    return text;
}
