#pragma once
// Section "Finish": the finish dialog's last states of its check boxes.
#include "settings/Setting.h"

namespace FinishSettings {

inline constexpr const char* Section = "Finish";

// "Add this Game to Favorites"
inline constexpr IntSetting AddtoFav{Section, "AddtoFav", 0};
// "Save this Game"
inline constexpr IntSetting SaveFile{Section, "SaveFile", 0};

}  // namespace FinishSettings
