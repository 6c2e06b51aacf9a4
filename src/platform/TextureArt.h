#pragma once
// The table textures: small tiles the program draws itself (cloth, wood,
// stone and woven patterns), each repeating without a seam. Indexes count
// from 1; groups too.
#include <QImage>
#include <QSize>
#include <QStringList>

namespace textureart {

constexpr QSize kTileSize(128, 128);

int Count();
// The group of a texture, 1..GroupNames().size(); 1 outside the range.
int Group(int index);
// The group names in the order of their numbers.
QStringList GroupNames();
// The tile of a texture; an index outside the range gives texture 1.
QImage Draw(int index);

}  // namespace textureart
