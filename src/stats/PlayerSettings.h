#pragma once
// Section "Players": up to 20 player names in slots "1" to "20", used
// contiguously from "1", and the current player in "CurPlayer".
#include "settings/Setting.h"

#include <QString>

namespace PlayerSettings {

inline constexpr const char* Section = "Players";
inline constexpr int MaxPlayers = 20;

// The name in slot 1..20; empty for an empty slot.
QString GetPlayerSlot(int slot);
void SavePlayerSlot(int slot, const QString& name);

inline constexpr TextSetting CurPlayer{Section, "CurPlayer", ""};

// The number of used slots among 1..20.
int PlayerCount();
// Writes slot i; with makeCurrent also makes the name the current player.
void SetPlayerName(int slot, const QString& name, bool makeCurrent);

}  // namespace PlayerSettings
