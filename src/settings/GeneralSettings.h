#pragma once
// Section "General", the keys of the game session: the unfinished-game flag
// and the last game started.
#include "settings/Setting.h"

namespace GeneralSettings {

inline constexpr const char* Section = "General";

// 1 while an unfinished-game file from the last run exists.
inline constexpr IntSetting UnFin{Section, "UnFin", 0};
// 1 while a game in play is kept in the unfinished-game file against a
// crash; still 1 at the next start means the last run did not shut down.
inline constexpr IntSetting UnFinKept{Section, "UnFinKept", 0};
// Where the kept game goes as it is let go: the score line that records it,
// or the pending file it is put aside in. Set before that is written and
// cleared with the kept game, so that a start after a crash in between sees
// whether it was written, and never has the game twice.
inline constexpr TextSetting UnFinLeft{Section, "UnFinLeft", ""};
// Name of the last game started.
inline constexpr TextSetting LastGName{Section, "LastGName", ""};

}  // namespace GeneralSettings
