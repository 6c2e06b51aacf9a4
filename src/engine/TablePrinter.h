#pragma once
// The table as text, one line per pile: foundation piles, the stock, the
// waste, then the tableau piles, each as "<area> <pile>:" and its cards from
// bottom to top, " " + rank letter ("A23456789TJQK") + suit digit, with a
// leading "#" for a face-down card. For example:
//   tableau 1: #J3 62
#include <QString>
#include <QStringList>

class TableModel;
class TableLayout;

// The code of one card, e.g. "K3" or "#T0".
QString CardCode(const TableModel& play, short picID);

QStringList TableLines(const TableModel& play, const TableLayout& layout);
