#pragma once
// Can the deal in play be won? Worked out in the background for every new
// deal, from its first position, while play goes on; the search stops when
// the game ends or another deal starts. The window asks for the state
// whenever it likes (Follow() keeps it up to date with the session).
#include "solver/SearchThread.h"
#include "solver/SolveFunction.h"

#include <QObject>
#include <QString>

class DealStatus : public QObject {
    Q_OBJECT
public:
    enum class State { None, Checking, Winnable, NotWinnable, Unknown };
    // The longest one deal is searched.
    static constexpr double kSeconds = 10.0;

    explicit DealStatus(QObject* parent = nullptr);

    void SetSolver(solver::SolveFunction solve) { m_solve = std::move(solve); }
    void SetSeconds(double seconds) { m_seconds = seconds; }

    // Looks at the session: a deal in play that is not the one searched
    // starts a search of it; no game in play stops the search and clears
    // the state.
    void Follow();

    State Current() const { return m_state; }
    // "winnable", "not winnable", "checking...", "undecided"; empty for None.
    QString Text() const;
    static QString TextOf(State state);

signals:
    void Changed();

private:
    void set(State state);

    SearchThread m_thread;
    solver::SolveFunction m_solve = solver::RealSolve();
    double m_seconds = kSeconds;
    QString m_deal;  // what was searched: rules and number
    State m_state = State::None;
};
