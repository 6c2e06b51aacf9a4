#pragma once
// Game numbers: held as the session passed them (a number or the text of
// one) and turned into a number only to seed the deal.
#include <QVariant>
#include <QtGlobal>
#include <optional>

// The number a game number stands for; nothing for a text that is not a
// number (or an empty value).
std::optional<double> GameNumberValue(const QVariant& gameNo);

// True for a game number that stands for a number; otherwise the player is
// told that it is not one, and false.
bool CheckGameNumber(const QVariant& gameNo);

// A new random game number from 1 to 10^RangeIndex - 1, drawn after seeding
// the deal generator from the clock.
qint64 RandomGameNumber();

// The same for a given number of digits (1 to 15; others are held at the limit).
qint64 RandomGameNumber(int digits);
