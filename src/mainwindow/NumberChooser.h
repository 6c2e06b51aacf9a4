#pragma once
// The number chooser without its widgets: the range of game numbers, the
// games and players it offers, and the choice that starts a numbered deal.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace NumberChooser {

// 10 raised to the "RangeIndex" option, minus 1 (999999 by default).
qint64 LargestNumber();
// "0 and 999,999": the range label, with thousands separators.
QString RangeText();
// "Please enter a number between 0 and 999,999"
QString RefusalMessage();

// The number a typed text stands for when it may be dealt: a whole number
// above 0 and below the largest number (blanks around it are ignored).
std::optional<qint64> AcceptedNumber(const QString& text);

// A new random game number, as the text box starts with it.
QString NewNumberText();

// The games of the catalogue, in order, and the one offered first: the
// current game's, or the first when no game is loaded.
QStringList GameNames();
int InitialGameIndex();
// The players, in slot order, and the current player's place (-1 if none).
QStringList PlayerNames();
int CurrentPlayerIndex();

// "Select": with an accepted number the player becomes the current player
// and the game is dealt with that number as a new game; true. Otherwise the
// player is told the range; false, and nothing changes.
bool Select(const QString& gameName, const QString& playerName, const QString& numberText);

}  // namespace NumberChooser
