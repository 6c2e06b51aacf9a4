#pragma once
// Section "HotGames": one flag per game, keyed by the game's name; 1 marks
// a hot game, 0 (or never written) not hot.
#include <QString>
#include <QtGlobal>

namespace HotGames {

inline constexpr const char* Section = "HotGames";

// The stored flag, 0 when never written.
qint16 GetHotFlag(const QString& gameName);
// True only for a flag of exactly 1.
bool IsHotGame(const QString& gameName);
void SetHotGame(const QString& gameName, qint16 flag);

}  // namespace HotGames
