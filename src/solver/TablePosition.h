#pragma once
// Between the table and the solver: the solver's position read off the
// table, a solver move named as the table names it and made there.
#include "solver/SolverBoard.h"


class TableModel;
class TableLayout;

namespace solver {

// The position on the table (the tableau piles the layout has, the stock,
// the waste and the four foundation piles).
Position PositionOfTable(const TableModel& table, const TableLayout& layout);

// The table's place of one of the solver's piles.
struct TablePile {
    short cell;
    short pile;
};
TablePile TablePileOf(int solverPile);
int SolverPileOf(short cell, short pile);

// Makes a player's move on the table as the player would (the automatic
// moves follow when autoplay is on). `position` is the solver's view of the
// table before the move. False when the table refused it.
bool PlayOnTable(TableModel& table, const Position& position, const Move& move);

}  // namespace solver
