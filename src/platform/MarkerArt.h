#pragma once
// The markers of empty places on the table, drawn at card size on a
// transparent ground so the table shows through:
//   0..12  the rank that may start the place ("A", "2" ... "K")
//   13     a foundation whose base card is chosen at random ("?")
//   14     a place that takes any card (also the waste and the reserve)
//   15     the stock when it can no longer be redealt (an empty ring)
//   16     the stock while a redeal is possible (a circular arrow)
#include <QImage>
#include <QSize>

namespace markerart {

constexpr int kCount = 17;
constexpr int kRandomBase = 13;
constexpr int kAnyCard = 14;
constexpr int kNoRedeal = 15;
constexpr int kRedeal = 16;

// The marker of that id at that size; an unknown id gives the plain outline.
QImage Marker(int id, QSize size);

}  // namespace markerart
