#pragma once
// The large background pictures: landscapes the program paints itself.
// Indexes count from 1.
#include <QImage>
#include <QSize>
#include <QString>

namespace landscapeart {

constexpr QSize kPictureSize(1024, 768);

int Count();
// Outside 1..Count: the name and picture of picture 1.
QString Name(int index);
QImage Draw(int index);

}  // namespace landscapeart
