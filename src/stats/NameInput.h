#pragma once
// What "OK" of the name dialog does with the typed name: an empty old name
// adds a player, any other renames that player. Refusals are told through
// the prompts; the dialog stays open unless Confirm says it may close.
#include <QString>

namespace NameInput {

inline constexpr int MaxLength = 25;
inline QString AddPrompt() { return QStringLiteral("Add Player"); }
inline QString EditPrompt() { return QStringLiteral("Edit Player"); }

// True when the name was stored and the dialog closes.
bool Confirm(const QString& oldName, const QString& typed);

}  // namespace NameInput
