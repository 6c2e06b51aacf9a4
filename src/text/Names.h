#pragma once
// Names the player types for games, favourites, folders and colour schemes.
#include <QString>

// The nine characters a name may not hold: \ / : * ? " < > |
inline constexpr const char* ForbiddenNameCharacters = "\\/:*?\"<>|";

// True when the name holds none of the forbidden characters. An empty name
// passes; callers that need a name refuse an empty one themselves.
bool IsValidName(const QString& name);
