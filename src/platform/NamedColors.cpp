/*
 * Looks up names and values in a fixed table by position, counted from 1. Both go through one
 * lookup that replaces a bad index, so they agree.
 */
#include "platform/NamedColors.h"

#include <iterator>

namespace namedcolors {

namespace {

struct Entry {
    const char* name;
    QRgb value;
};

const Entry kColors[] = {
    {"Navy Blue", qRgb(16, 32, 110)},
    {"Royal Blue", qRgb(40, 72, 170)},
    {"Teal", qRgb(0, 112, 116)},
    {"Burgundy", qRgb(120, 18, 36)},
    {"Plum", qRgb(96, 36, 112)},
    {"Slate Gray", qRgb(72, 88, 104)},
    {"Table Green", qRgb(14, 122, 52)},
    {"Forest Green", qRgb(30, 84, 40)},
    {"Olive", qRgb(104, 108, 34)},
    {"Chocolate", qRgb(104, 58, 26)},
    {"Charcoal", qRgb(52, 54, 60)},
    {"Indigo", qRgb(58, 40, 136)},
};
const int kCount = int(std::size(kColors));
const int kDefault = 7;

// Index 0 or 13 becomes 7 and reads kColors[6], Table Green; reordering the table changes what
// each index means.
const Entry& entry(int index) { return kColors[(index >= 1 && index <= kCount ? index : kDefault) - 1]; }

}  // namespace

int Count() { return kCount; }
QString Name(int index) { return QString::fromLatin1(entry(index).name); }
QColor Value(int index) { return QColor(entry(index).value); }

}  // namespace namedcolors
