/*
 * Checks a typed player name through PlayerRoster, tells the user why it is refused, and otherwise
 * stores it as a new or a renamed player.
 */
#include "stats/NameInput.h"

#include "core/App.h"
#include "platform/IPrompts.h"
#include "stats/PlayerRoster.h"

namespace NameInput {

bool Confirm(const QString& oldName, const QString& typed)
{
    switch (PlayerRoster::CheckName(typed)) {
    case PlayerRoster::NameFault::Invalid:
        app::prompts().Message(QStringLiteral("Please Enter a Valid Name"), MsgIcon::Error, MsgButtons::Ok);
        return false;
    case PlayerRoster::NameFault::Exists:
        app::prompts().Message(QStringLiteral("Player Exists !"), MsgIcon::Error, MsgButtons::Ok);
        return false;
    case PlayerRoster::NameFault::None:
        break;
    }
    // A valid name can still fail here, for instance when Rename finds a score file under it;
    // Rename tells that itself.
    return oldName.isEmpty() ? PlayerRoster::Add(typed) : PlayerRoster::Rename(oldName, typed);
}

}  // namespace NameInput
