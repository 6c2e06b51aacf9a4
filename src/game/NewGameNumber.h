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
