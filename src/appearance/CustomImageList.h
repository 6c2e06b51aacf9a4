#pragma once
// The player's own background pictures: the plain list "LIST0" of the
// recent lists, at most ten full paths. It may have gaps: an entry goes into
// the first empty slot and is emptied in place.
#include <QString>
#include <QStringList>

namespace CustomImageList {

inline constexpr int kType = 0;

// Adds the path at the first empty slot. False when the list holds it
// already (letter case counts) or is full.
bool Add(const QString& path);
// The entries in slot order, gaps skipped.
QStringList Entries();
// Empties the first slot holding the path, letter case ignored.
void Remove(const QString& path);
// True when a slot holds the path, letter case ignored.
bool Holds(const QString& path);

}  // namespace CustomImageList
