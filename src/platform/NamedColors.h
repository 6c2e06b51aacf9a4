#pragma once
// The plain table colours offered by name. Indexes count from 1; colour 7,
// the table green, is the default background.
#include <QColor>
#include <QString>

namespace namedcolors {

int Count();
// Outside 1..Count both give colour 7's values.
QString Name(int index);
QColor Value(int index);

}  // namespace namedcolors
