#pragma once
// The drawings behind the textures, one function per kind of surface; each
// returns an opaque tile of the given size that repeats seamlessly.
#include <QColor>
#include <QImage>
#include <QSize>

namespace textureart {

// Cloth.
QImage Felt(QSize size, QColor base, unsigned seed);
QImage Linen(QSize size);
QImage Denim(QSize size);

// Wood.
QImage Wood(QSize size, QColor light, QColor dark, int rings, unsigned seed);
QImage Parquet(QSize size);

// Stone.
QImage Marble(QSize size, QColor base, QColor vein, unsigned seed);
QImage Granite(QSize size);
QImage Slate(QSize size);

// Patterns.
QImage Checks(QSize size, QColor stripe);
QImage Argyle(QSize size);
QImage BasketWeave(QSize size);

}  // namespace textureart
