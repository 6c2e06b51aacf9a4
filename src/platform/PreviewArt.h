#pragma once
// The small drawings of a game's table used by the select dialog, the game
// editor and the wizard. Put together they make one 251 x 159 pixel picture:
// the reserve at (0, 0), the foundations at (125, 0), the tableau at (0, 36).
#include <QImage>
#include <QSize>

namespace previewart {

constexpr QSize kReserveSize(125, 36);
constexpr QSize kFoundationSize(126, 36);
constexpr QSize kTableauSize(251, 123);

// The reserve piles, each with its cards face down ("No Reserve" when none).
QImage Reserve(int piles, int cards);
// Four foundation places marked with the base card's rank (code 13, a
// random base, shows "?"); the first initialCards of them hold their base
// card face up.
QImage Foundation(int baseCard, int initialCards);
// The tableau piles, each a fan of face-down cards under one face-up card
// of the suits in play (suits code 0 one suit, 1 two suits, 2 four).
QImage Tableau(int piles, int suitsCode);

}  // namespace previewart
