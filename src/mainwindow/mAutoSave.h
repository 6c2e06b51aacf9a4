#pragma once
// Automatic saving of games. Section "Tools": the automatic-save window's
// last tab (0 incomplete games, 1 finished games).
#include "settings/Setting.h"

namespace mAutoSave {

inline constexpr IntSetting AutoSaveTab{"Tools", "AutoSaveTab", 0};

}  // namespace mAutoSave
