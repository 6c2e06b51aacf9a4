#pragma once
// The hint asked for on the table: the search runs on a copy of the
// position in a thread of its own, so play goes on meanwhile; asking again,
// or any change to the table, calls it off. The answer holds while the table
// stays as it was when the hint was asked for.
#include "mainwindow/HintSearch.h"
#include "platform/ITableSurface.h"
#include "solver/SearchThread.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class HintRequest : public QObject {
    Q_OBJECT
public:
    // The longest a hint searches, the way back through the journal included.
    static constexpr double kSeconds = 8.0;
    // The most undo steps looked back through.
    static constexpr int kMostStepsBack = 400;

    explicit HintRequest(QObject* parent = nullptr);

    void SetSolver(solver::SolveFunction solve) { m_solve = std::move(solve); }
    void SetSeconds(double seconds) { m_seconds = seconds; }

    // Starts the search from the table as it stands; false, with nothing
    // started, when no game is in play.
    bool Start();
    // Calls off the search under way and forgets the answer.
    void Clear();
    bool Busy() const { return m_thread.Running(); }

    // The answer, once there is one (and until Clear).
    const std::optional<HintSearch::Answer>& Found() const { return m_answer; }
    // The table changed since the hint was asked for (a move, an undo, a
    // new game): the search or answer is about another position.
    bool Outdated() const;

    // The cards of the move and the place they go (a card or an empty
    // place's marker); empty unless the answer is a move.
    QList<SpriteId> MovingSprites() const;
    std::optional<SpriteId> TargetSprite() const;
    // What the player is told about the answer.
    QString Text() const;

signals:
    void Answered();

private:
    struct TableState {
        QString deal;
        unsigned revision = 0;
        friend bool operator==(const TableState&, const TableState&) = default;
    };
    static TableState tableState();

    SearchThread m_thread;
    solver::SolveFunction m_solve = solver::RealSolve();
    double m_seconds = kSeconds;
    solver::Position m_position;
    TableState m_askedAt;
    std::optional<HintSearch::Answer> m_answer;
};
