#pragma once
// Names the player types for games, favourites, folders and colour schemes.
#include <QString>

// The nine characters a name may not hold: \ / : * ? " < > |
inline constexpr const char* ForbiddenNameCharacters = "\\/:*?\"<>|";

// True when the name holds none of the forbidden characters. An empty name
// passes; callers that need a name refuse an empty one themselves.
bool IsValidName(const QString& name);

// The one way a name becomes a file name (a game's saved copies, a
// player's score file, a favourite, a colour scheme, a created game): the
// name itself when it can stand as one file name inside a folder, "" when it
// cannot, because it is empty, "." or "..", or holds a path separator ('/' or
// '\') or a control character. Callers refuse the name on "". A name that
// passes is never changed, so files named before keep their names.
QString FileNameOf(const QString& name);

// True when a name read from a file can stand as a file name: FileNameOf
// does not refuse it.
bool IsPlainName(const QString& name);
