#pragma once
// Game numbers: held as the session passed them (a number or the text of
// one) and turned into a number only to seed the deal.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

class DealRandom;
class IClock;

// The number a game number stands for; nothing for a text that is not a
// number (or an empty value).
std::optional<double> GameNumberValue(const QVariant& gameNo);

// A game number read from a file's item, with its kind: a whole number as
// a qint64, another finite number as a double, anything else as the text.
QVariant GameNumberFromItem(const QString& item);

// A new random game number from 1 to 10^digits - 1 (digits 1 to 15;
// others are held at the limit), drawn from `generator` after seeding it
// from the clock.
qint64 DrawGameNumber(int digits, const IClock& clock, DealRandom& generator);
