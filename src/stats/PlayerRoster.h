#pragma once
// The players as the players window manages them: up to 20 names in slots
// used from slot 1 on, one of them the current player, each owning its
// score file. Adding, renaming, deleting and choosing a player keep the
// slots and the score files in step; every refusal and failure is told
// through the prompts.
#include <QString>
#include <QStringList>

namespace PlayerRoster {

// The players in slot order (empty slots are passed over).
QStringList Names();
// True when some slot 1..20 holds exactly this name.
bool Exists(const QString& name);
bool IsCurrent(const QString& name);

// True while a player can be added; at 20 players tells
// "Maximum 20 Players Only!" and is false.
bool CanAdd();

// Why a typed name cannot be a player, or an empty text when it can: a name
// must make a score-file name in the maker folder (no path separator, not
// "." or "..", no control character, no blank at either end), at most 25
// characters, and no slot may hold it already.
enum class NameFault { None, Invalid, Exists };
NameFault CheckName(const QString& name);

// Writes a checked name into the first empty slot; the new player does not
// become current. False when every slot is taken.
bool Add(const QString& name);

// Renames the player and its score file; the current player stays current
// under the new name. Refused (false, with a message) when the new name's
// score file already exists, so that no file is ever overwritten, or when
// the file cannot be renamed; nothing changes then.
bool Rename(const QString& oldName, const QString& newName);

// After the player confirms: empties the player's slot, moves every later
// player up one slot, and deletes the player's score file. The current
// player is never deleted. A file that stays is reported.
bool Delete(const QString& name);

// Makes the player current.
void Choose(const QString& name);

}  // namespace PlayerRoster
