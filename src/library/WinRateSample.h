#pragma once
// How often a game can be won, estimated in the background from a sample
// of its deals (numbers 1 to kDeals, so the same rules always give the same
// figure): the share the solver wins, with its 95% interval. A new start,
// Cancel or the object's end calls off the estimate under way.
#include "engine/GameDefinition.h"
#include "solver/SearchThread.h"
#include "solver/SolveFunction.h"

#include <QObject>
#include <QString>

class WinRateSample : public QObject {
    Q_OBJECT
public:
    static constexpr int kDeals = 100;
    static constexpr double kSecondsEach = 0.5;

    struct Figures {
        int deals = 0;
        int won = 0;
        int lost = 0;
        int undecided = 0;
    };

    explicit WinRateSample(QObject* parent = nullptr);

    void SetSolver(solver::SolveFunction solve) { m_solve = std::move(solve); }

    void Start(const GameDefinition& def, bool autoplay);
    void Cancel();
    bool Busy() const { return m_thread.Running(); }

    // What the editor shows: working, or the figure found; empty when
    // nothing was asked.
    QString Text() const;
    const Figures& Found() const { return m_found; }

    // "Win rate: 91% of 100 sample deals (84-95%)".
    static QString TextOf(const Figures& figures);

signals:
    void Changed();

private:
    SearchThread m_thread;
    solver::SolveFunction m_solve = solver::RealSolve();
    Figures m_found;
    bool m_asked = false;
};
