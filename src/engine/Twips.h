#pragma once
// Table places are whole twips; a computed place is rounded halves to even.
#include <QPoint>

#include <cmath>
#include <cstdlib>

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    long long whole = static_cast<long long>(below);
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) ++whole;
    return static_cast<int>(whole);
}

// (numerator / 2) rounded halves to even, for whole numbers.
inline int HalfRoundedToEven(int numerator)
{
    const int half = numerator >> 1;  // floor division, also for negative numbers
    return (numerator & 1) != 0 && (half & 1) != 0 ? half + 1 : half;
}

// Point i (1..steps) of an animated move from `from` to `to`; the last is `to`.
inline QPoint AnimationPoint(QPoint from, QPoint to, int i, int steps)
{
    const double dx = std::abs(to.x() - from.x());
    const double dy = std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    return {RoundToInt(from.x() + dx * i * sx / steps), RoundToInt(from.y() + dy * i * sy / steps)};
}
