#pragma once
// Checks of a recorded move against the table it is to be made on: whether
// it fits the table at all (the card lies where the move started, the
// places exist), and whether the game's rules allow it from there, so that
// a game file cannot make a move the player could not have made.
#include "engine/Transaction.h"

class TableModel;
class TableLayout;

bool FitsTable(const TableModel& table, const TableLayout& layout, const Transaction& t);

// `before` is the transaction made just before t (all zero at the deal);
// `redealsSoFar` counts the redeals made before it.
bool RulesAllow(const TableModel& table, const TableLayout& layout, const Transaction& t,
                const Transaction& before, short redealsSoFar);
