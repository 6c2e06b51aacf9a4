/*
 * Computes repeatable noise by hashing the corners of a lattice and blending between them, then
 * helps turn it into pictures. Fractal sums several calls to Value, and Value wraps its corner
 * indexes so that opposite edges of a tile meet. Shade calls a colour function for each pixel.
 * Nothing is kept between calls, so their order does not matter.
 */
#include "platform/TileNoise.h"

#include <algorithm>
#include <cmath>

namespace tilenoise {

namespace {

std::uint32_t mix32(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double lattice(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = mix32(std::uint32_t(x) * 0x9E3779B1U ^ mix32(std::uint32_t(y) + 0x85EBCA77U) ^ seed * 0xC2B2AE3DU);
    // The low 24 bits divided by 2^24 stay below 1, even when all of them are set.
    return double(h & 0xFFFFFF) / double(0x1000000);
}

// In C++ the remainder takes the sign of i, hence the second step: with period 4, -1 gives -1,
// then 3. The period must be positive.
int wrap(int i, int period) { return ((i % period) + period) % period; }

double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Hash(int x, int y, std::uint32_t seed) { return lattice(x, y, seed); }

double Value(double x, double y, int periodX, int periodY, std::uint32_t seed)
{
    periodX = std::max(1, periodX);
    periodY = std::max(1, periodY);
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = wrap(int(fx), periodX), y0 = wrap(int(fy), periodY);
    // With period 4, the cell at x0 = 3 has its right corner at column 0, which closes the seam.
    const int x1 = wrap(x0 + 1, periodX), y1 = wrap(y0 + 1, periodY);
    // The fraction comes from the unwrapped floor, so it is right for negative input too: x =
    // -0.25 lies 0.75 into cell -1.
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = lattice(x0, y0, seed) * (1 - tx) + lattice(x1, y0, seed) * tx;
    const double bottom = lattice(x0, y1, seed) * (1 - tx) + lattice(x1, y1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double Fractal(double u, double v, int cellsX, int cellsY, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 1, total = 0;
    int px = std::max(1, cellsX), py = std::max(1, cellsY);
    for (int o = 0; o < octaves; ++o) {
        // The period grows with the frequency, so every octave still repeats at u = 1. The shifted
        // seed gives each octave its own corner values.
        sum += weight * Value(u * px, v * py, px, py, seed + std::uint32_t(o) * 101U);
        total += weight;
        weight *= 0.5;
        px *= 2;
        py *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, the divisor here; with no octaves the result is
    // 0.
    return total > 0 ? sum / total : 0;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage Shade(QSize size, const std::function<QColor(double u, double v)>& colorAt)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // A width of 4 gives u = 0, 0.25, 0.5 and 0.75. Column 4 would repeat column 0, so it is
        // left to the next tile.
        for (int x = 0; x < size.width(); ++x)
            line[x] = colorAt(x / w, y / h).rgb();
    }
    return image;
}

}  // namespace tilenoise
