// Adding entries to the recent lists.
#include "library/mRecent.h"

namespace mRecent {

// The lists are filled with the recent menus.
void AddPlayed(const QString&) {}
void AddOpened(const QString&) {}
void AddSaved(const QString&) {}

}  // namespace mRecent
