#pragma once
// Section "Options": the switches of the options dialog, the toolbar view
// and autoplay. Read with .Get(), written with .Save(value).
#include "settings/Setting.h"

namespace OptionSettings {

inline constexpr const char* Section = "Options";

inline constexpr IntSetting ShowTime{Section, "ShowTime", 1};
inline constexpr IntSetting ShowScore{Section, "ShowScore", 1};
inline constexpr IntSetting ShowMoves{Section, "ShowMoves", 1};
inline constexpr IntSetting ShowCardsLeft{Section, "ShowCardsLeft", 1};
// Keep a running game at exit as the unfinished game.
inline constexpr IntSetting GameSave{Section, "GameSave", 1};
// Digits of game numbers (1 to 15).
inline constexpr IntSetting RangeIndex{Section, "RangeIndex", 6};
inline constexpr IntSetting EnableInc{Section, "EnableInc", 1};
inline constexpr IntSetting EnableFin{Section, "EnableFin", 1};
inline constexpr IntSetting ShowToolbar{Section, "ShowToolbar", 1};
inline constexpr IntSetting AutoPlay{Section, "AutoPlay", 1};
// 1: the table is drawn at the scale that fits the window; 0: at its fixed size.
inline constexpr IntSetting FitTable{Section, "FitTable", 1};
// 1: a new random game gets a number whose deal the solver can win.
inline constexpr IntSetting WinnableOnly{Section, "WinnableOnly", 0};

}  // namespace OptionSettings
