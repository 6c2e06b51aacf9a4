#pragma once
// Section "Animation": animation speeds, lower is faster.
#include "settings/Setting.h"

namespace AnimationSpeeds {

inline constexpr const char* Section = "Animation";

// Stored and shown by the animation dialog only.
inline constexpr IntSetting CardSpeed{Section, "CardSpeed", 5};
// Single undo and redo steps.
inline constexpr IntSetting UndoSpeed{Section, "UndoSpeed", 5};
// Undo all and redo all.
inline constexpr IntSetting UndoallSpeed{Section, "UndoallSpeed", 2};
// Replay steps.
inline constexpr IntSetting ReplaySpeed{Section, "ReplaySpeed", 7};

}  // namespace AnimationSpeeds
