#pragma once
// A place on the table: (Cell, Pile, Pos), Pos 0 at the bottom of a pile.
#include <QString>

namespace area {
constexpr short Tableau = 0;
constexpr short Stock = 1;
constexpr short Waste = 2;
constexpr short Foundation = 3;
constexpr short Reserve = 4;
constexpr int Count = 5;   // areas that can hold cards
}  // namespace area

struct TablePlace {
    short Cell = 0;
    short Pile = 0;
    short Pos = 0;
    friend bool operator==(const TablePlace&, const TablePlace&) = default;
};

// "Tableau", "Stock", "Waste", "Foundation", "Reserve"; empty for other cells.
QString AreaName(int cell);
