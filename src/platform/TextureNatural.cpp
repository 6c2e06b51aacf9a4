// Cloth, wood and stone: surfaces shaded pixel by pixel from repeating noise.
#include "platform/TextureDrawings.h"

#include "platform/TileNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace textureart {

namespace {

using tilenoise::Fractal;
using tilenoise::Hash;
using tilenoise::Mix;
using tilenoise::Shade;

// One full turn of the sine. Patterns multiply it by whole numbers of threads or lines, so that
// the tile's opposite edges meet at the same phase.
constexpr double kTwoPi = 2 * std::numbers::pi;

// The colour made lighter (f > 1) or darker (f < 1).
QColor scaled(const QColor& c, double f)
{
    // Rounds, then limits to 0..255, as brightening can overshoot: 236 at factor 1.1 gives 260,
    // which becomes 255.
    auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Pixel coordinates back from (u, v), for per-pixel specks.
int px(double u, QSize size) { return int(std::lround(u * size.width())); }
// Rounding rather than cutting off matters: a fraction that lands just below 37/128 must still
// give 37, not 36.
int py(double v, QSize size) { return int(std::lround(v * size.height())); }

}  // namespace

QImage Felt(QSize size, QColor base, unsigned seed)
{
    return Shade(size, [=](double u, double v) {
        const double cloud = Fractal(u, v, 4, 4, seed);
        const double fibre = Hash(px(u, size), py(v, size), seed + 7);
        // With both noises between 0 and 1 the factor runs from 0.78 to 1.16, mostly from the
        // broad cloud; the fibre adds at most 0.04 either way. Its seed is moved by 7 so that it
        // does not share the cloud's.
        return scaled(base, 0.82 + 0.3 * cloud + 0.08 * (fibre - 0.5));
    });
}

QImage Linen(QSize size)
{
    const QColor light(226, 214, 186), dark(178, 160, 126);
    const int threads = 32;
    return Shade(size, [=](double u, double v) {
        const double wobble = Fractal(u, v, 8, 3, 31) - 0.5;
        // The wobble bends a thread by at most 0.15 of its width while the noise stays in 0..1. On
        // a tile of 128 pixels the 32 threads are 4 pixels each.
        const double warp = 0.5 + 0.5 * std::sin(kTwoPi * (threads * u + 0.3 * wobble));
        const double weft = 0.5 + 0.5 * std::sin(kTwoPi * (threads * v + 0.3 * wobble));
        const double slub = Fractal(u, v, 2, 32, 3, 32);  // thicker stretches of thread
        const double t = 0.45 * warp + 0.45 * weft + 0.25 * slub;
        return Mix(dark, light, t);
    });
}

QImage Denim(QSize size)
{
    const QColor light(96, 128, 180), dark(26, 44, 88);
    const int twill = 24;
    return Shade(size, [=](double u, double v) {
        // Using u + v turns the stripes diagonal. As 24 is whole, a step of 1 in either direction
        // adds full periods, and the lines join at both pairs of edges.
        const double diagonal = 0.5 + 0.5 * std::sin(kTwoPi * twill * (u + v));
        const double fade = Fractal(u, v, 3, 4, 41);
        const double speck = Hash(px(u, size), py(v, size), 42);
        return Mix(dark, light, 0.35 * diagonal + 0.45 * fade + 0.2 * speck);
    });
}

QImage Wood(QSize size, QColor light, QColor dark, int rings, unsigned seed)
{
    return Shade(size, [=](double u, double v) {
        // Rings run across the tile; the turbulence bends them.
        const double bend = Fractal(u, v, 2, 3, 3, seed);
        const double ring = rings * v + 1.6 * bend;
        // Only the fraction is kept, so each ring runs from 0 to 1 and starts again. The number of
        // rings is an integer so that top and bottom of the tile have the same fraction.
        const double t = ring - std::floor(ring);
        const double grain = Fractal(u, v, 2, 48, 2, seed + 5);  // fine streaks along the board
        // The fourth power holds most of a ring light and darkens it sharply near its end: 0.5
        // gives about 0.06, 0.9 about 0.66.
        const double late = std::pow(t, 4.0);
        return Mix(light, dark, 0.75 * late + 0.35 * grain);
    });
}

QImage Marble(QSize size, QColor base, QColor vein, unsigned seed)
{
    return Shade(size, [=](double u, double v) {
        const double turbulence = Fractal(u, v, 3, 5, seed);
        // The absolute value halves the sine's period. That is why v can have the factor 1: going
        // from 0 to 1 only flips the sign, which the absolute value removes, so the tile still
        // closes.
        const double s = std::abs(std::sin(std::numbers::pi * (2 * u + v + 5 * turbulence)));
        // The small exponent lifts all but the lowest values: s of 0.5 leaves a vein strength of
        // about 0.14, while 0.01 leaves about 0.64.
        const double veins = 1 - std::pow(s, 0.22);  // thin where the sine crosses zero
        const double cloud = Fractal(u, v, 5, 3, seed + 9);
        return Mix(scaled(base, 0.92 + 0.12 * cloud), vein, 0.9 * veins);
    });
}

QImage Granite(QSize size)
{
    const QColor colors[] = {QColor(70, 66, 70), QColor(150, 140, 140), QColor(196, 180, 172), QColor(30, 28, 32)};
    return Shade(size, [=](double u, double v) {
        const double patch = Fractal(u, v, 16, 2, 51);
        // Halving the integer coordinates gives each block of 2 x 2 pixels one value, making
        // grains coarser than the single-pixel variation applied at the end.
        const double speck = Hash(px(u, size) / 2, py(v, size) / 2, 52);
        const double t = 0.55 * patch + 0.45 * speck;
        // The colours are not stored by brightness, so the steps map to them from darkest to
        // lightest. A patch of 0.6 with a speck of 0.5 gives 0.555, which picks colour 1.
        const int i = t < 0.33 ? 3 : t < 0.55 ? 0 : t < 0.72 ? 1 : 2;
        return scaled(colors[i], 0.9 + 0.2 * Hash(px(u, size), py(v, size), 53));
    });
}

QImage Slate(QSize size)
{
    const QColor light(98, 108, 122), dark(44, 50, 60);
    return Shade(size, [=](double u, double v) {
        const double layers = Fractal(u, v, 2, 12, 4, 61);  // flat cleavage planes
        const double cloud = Fractal(u, v, 4, 4, 62);
        // The weights add up to 1, so the mix stays between the two colours as long as both noises
        // lie in 0..1. The layers weigh more, keeping the bands visible through the cloud.
        return Mix(dark, light, 0.6 * layers + 0.4 * cloud);
    });
}

}  // namespace textureart
