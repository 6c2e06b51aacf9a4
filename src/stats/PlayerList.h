#pragma once
// The player list as the score store walks it: slots 1 to PlayerCount of
// section "Players" and the current player "CurPlayer".
#include "stats/PlayerSettings.h"

#include <QString>

namespace PlayerSettings {

// The name in slot i; empty when missing.
inline QString PlayerName(int i) { return GetPlayerSlot(i); }
// The current player's name.
inline QString CurrentPlayer() { return CurPlayer.Get(); }

}  // namespace PlayerSettings
