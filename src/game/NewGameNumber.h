#pragma once
// Game numbers as the player meets them: a number typed that is not one is
// told, and new random numbers follow the range chosen in the options.
#include <QVariant>
#include <QtGlobal>

// True for a game number that stands for a number; otherwise the player is
// told that it is not one, and false.
bool CheckGameNumber(const QVariant& gameNo);

// A new random game number of the option's number of digits (1 to 10^RangeIndex - 1).
qint64 RandomGameNumber();

// The same for a given number of digits (1 to 15; others are held at the limit).
qint64 RandomGameNumber(int digits);

class DealRandom;

// The generator new game numbers are drawn from. Its draws follow one
// another for the program's life, as the run time's did; deals have
// generators of their own and never touch it. Drawn on the main thread only.
DealRandom& NewNumberGenerator();
