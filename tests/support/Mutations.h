#pragma once
// Damaged copies of a good file, for the fuzz tests: flipped bits, cut
// short, lines swapped, repeated or left out, a field replaced by an odd
// value, garbage inserted, line ends changed.
#include <QByteArray>
#include <QRandomGenerator>

// One damaged copy. Fields are separated by commas or blanks.
QByteArray MutateText(const QByteArray& good, QRandomGenerator& random);
