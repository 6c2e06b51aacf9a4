#pragma once
// Automatic saving of games. Section "Tools": the automatic-save window's
// last tab (0 incomplete games, 1 finished games).
#include "settings/Setting.h"

namespace mAutoSave {

inline constexpr IntSetting AutoSaveTab{"Tools", "AutoSaveTab", 0};

// Saves the game in play, which ends without a win, as an incomplete game
// under the next free name in the automatic-save folder.
void SaveIncomplete();

}  // namespace mAutoSave
