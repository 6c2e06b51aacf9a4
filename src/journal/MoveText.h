#pragma once
// How the moves manager and the game history name the places of a move.
#include "journal/Journal.h"

#include <QString>

// From which number piles and cards are counted when shown: the moves
// manager shows the stored values (from 0), the history counts from 1.
enum class Counting { FromZero = 0, FromOne = 1 };

// "Tableau (Pile 1, Card 3)": the area name, then pile and position.
QString PlaceText(short cell, short pile, short pos, Counting counting);
QString SourceText(const Transaction& t, Counting counting);
QString DestinationText(const Transaction& t, Counting counting);
// The number of cards a transaction moved, as text: mCards + 1.
QString CardsText(const Transaction& t);
