#pragma once
// Smooth pseudo-random noise that repeats, so that pictures drawn from it
// can be tiled without a seam. Everything is a pure function of its
// arguments: the same seed gives the same picture on every run.
#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

namespace tilenoise {

// Value noise in [0, 1] on a lattice of periodX x periodY cells that
// wraps around: Value(x + periodX, y) == Value(x, y), likewise in y.
double Value(double x, double y, int periodX, int periodY, std::uint32_t seed);

// Octaves of Value, each at twice the frequency and half the weight of the
// one before, normalised to [0, 1]. (u, v) run over [0, 1) for one tile;
// cellsX x cellsY is the lattice of the first octave (unequal counts give
// streaks, as in wood grain).
double Fractal(double u, double v, int cellsX, int cellsY, int octaves, std::uint32_t seed);
inline double Fractal(double u, double v, int cells, int octaves, std::uint32_t seed)
{
    return Fractal(u, v, cells, cells, octaves, seed);
}

// A hash of three integers in [0, 1), for scattered details (stars, specks).
double Hash(int x, int y, std::uint32_t seed);

// Mixes two colours: t 0 gives a, t 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// Fills an opaque picture pixel by pixel; the function gets (u, v) in
// [0, 1) and returns the colour there.
QImage Shade(QSize size, const std::function<QColor(double u, double v)>& colorAt);

}  // namespace tilenoise
