#pragma once
// Every move the player may make on the table as it stands, found by asking
// the table's own pick-up and drop rules: each card that may be picked up
// (with the cards it carries) onto each pile that would take it, a press on
// the stock that deals, or a press on the empty stock's place that turns a
// non-empty waste back. Reads the table and the layout; changes nothing.
#include <QList>

class TableModel;
class TableLayout;

struct LegalMove {
    enum Kind { CardMove, StockDeal, Redeal };
    Kind kind = CardMove;
    short picID = -1;     // the card picked up (CardMove)
    short fromCell = 0, fromPile = 0;
    short toCell = 0, toPile = 0;
    short carried = 0;    // cards lying on the picked-up card that travel with it
    friend bool operator==(const LegalMove&, const LegalMove&) = default;
};

QList<LegalMove> ListLegalMoves(const TableModel& table, const TableLayout& layout);
