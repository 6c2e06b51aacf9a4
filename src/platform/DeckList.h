#pragma once
// The SVG card decks of the desktop offered for the card backs, by index
// from 1, with their groups. Deck 7 is the default back.
#include <QString>
#include <QStringList>

namespace decklist {

constexpr int kDefaultDeck = 7;

int Count();
// The deck file found on this system; empty when it is not installed or
// the index is outside 1..Count.
QString File(int index);
// The group of a deck, 1..GroupNames().size(); 1 outside the range.
int Group(int index);
QStringList GroupNames();

}  // namespace decklist
