#pragma once
// Card drawings made by the program itself: suit symbols, rank letters and
// whole cards. They stand in wherever a deck's artwork cannot be read, and
// the small previews are made of them.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace cardart {

// Suits in the order of the card numbers: 0 spades, 1 hearts, 2 clubs,
// 3 diamonds, so that suits 0 and 2 are black and 1 and 3 red.
constexpr int kSuits = 4;
constexpr int kRanks = 13;  // 0 Ace ... 12 King

// The size of a card picture: 1065 x 1440 twips at 15 twips a pixel.
constexpr QSize kCardSize(71, 96);

bool IsRed(int suit);
QColor SuitColor(int suit);
// "A", "2" ... "10", "J", "Q", "K"; "?" outside 0..12.
QString RankText(int rank);

// The suit's symbol filling the box (centred, keeping its proportions).
QPainterPath SuitPath(int suit, const QRectF& box);

// A white card with its rank in two corners and the suit in the middle.
QImage DrawnFace(int rank, int suit, QSize size = kCardSize);
// A patterned card back; the pattern's colour follows the deck number.
QImage DrawnBack(int deck, QSize size = kCardSize);

// Paints a small card at rect: face up with rank and suit, or face down.
void PaintMiniFace(class QPainter& painter, const QRectF& rect, int rank, int suit);
void PaintMiniBack(class QPainter& painter, const QRectF& rect);
// An empty place: a faint rounded outline, with an optional text inside.
void PaintPlace(class QPainter& painter, const QRectF& rect, const QString& text = QString());

// Green baize: a gradient from a lighter centre to a darker rim.
void PaintFelt(class QPainter& painter, const QRectF& rect);

}  // namespace cardart
