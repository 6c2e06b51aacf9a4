/*
 * Manages the player names in the settings slots together with the score file belonging to each
 * name. Names are looked up by walking the slots, and an empty string stands for a free slot, so
 * the public functions guard against empty names before searching. Add and Rename repeat CheckName
 * themselves, so they hold even if the caller has not checked. Rename moves the file before the
 * slot, while Delete clears the slot before the file.
 */
#include "stats/PlayerRoster.h"

#include "core/App.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "stats/PlayerList.h"
#include "stats/PlayerScoreFile.h"

namespace PlayerRoster {

namespace {

constexpr int MaxNameLength = 25;

// Gives 0 when no slot matches, as slots count from 1. Searching for an empty name finds the first
// free slot, which Add relies on.
int slotOf(const QString& name)
{
    for (int slot = 1; slot <= PlayerSettings::MaxPlayers; ++slot)
        if (PlayerSettings::GetPlayerSlot(slot) == name) return slot;
    return 0;
}

// Every later player moves up into an empty slot before it.
void closeGaps()
{
    // One pass closes the single gap a deletion leaves: with slot 2 empty, slot 3 moves to 2, then
    // slot 4 to the emptied 3, and so on to the end.
    for (int a = 1; a < PlayerSettings::MaxPlayers; ++a) {
        const QString next = PlayerSettings::GetPlayerSlot(a + 1);
        if (!next.isEmpty() && PlayerSettings::GetPlayerSlot(a).isEmpty()) {
            PlayerSettings::SavePlayerSlot(a, next);
            PlayerSettings::SavePlayerSlot(a + 1, QString());
        }
    }
}

void tell(const QString& text, MsgIcon icon) { app::prompts().Message(text, icon, MsgButtons::Ok); }

}  // namespace

QStringList Names()
{
    QStringList names;
    for (int slot = 1; slot <= PlayerSettings::MaxPlayers; ++slot) {
        const QString name = PlayerSettings::GetPlayerSlot(slot);
        if (!name.isEmpty()) names << name;
    }
    return names;
}

// Without the test for empty, any free slot would make the empty name exist.
bool Exists(const QString& name) { return !name.isEmpty() && slotOf(name) != 0; }

bool IsCurrent(const QString& name) { return !name.isEmpty() && name == PlayerSettings::CurrentPlayer(); }

bool CanAdd()
{
    if (PlayerSettings::PlayerCount() < PlayerSettings::MaxPlayers) return true;
    tell(QStringLiteral("Maximum 20 Players Only!"), MsgIcon::Information);
    return false;
}

NameFault CheckName(const QString& name)
{
    // ScoreFilePath comes back empty for a name that cannot form a file name, which makes the name
    // invalid here too.
    if (name.isEmpty() || name.size() > MaxNameLength || name.trimmed() != name || name == QLatin1String(".") || name == QLatin1String("..")
        || ScoreFilePath(name).isEmpty())
        return NameFault::Invalid;
    if (Exists(name)) return NameFault::Exists;
    return NameFault::None;
}

bool Add(const QString& name)
{
    if (CheckName(name) != NameFault::None) return false;
    const int slot = slotOf(QString());
    if (slot == 0) return false;
    PlayerSettings::SavePlayerSlot(slot, name);
    return true;
}

bool Rename(const QString& oldName, const QString& newName)
{
    if (CheckName(newName) != NameFault::None) return false;
    const int slot = slotOf(oldName);
    if (oldName.isEmpty() || slot == 0) return false;
    IFileSystem& files = app::fileSystem();
    const QString from = ScoreFilePath(oldName);
    const QString to = ScoreFilePath(newName);
    // A player without a score file yet is renamed in the settings alone.
    if (!from.isEmpty() && files.FileExists(from)) {
        if (files.FileExists(to)) {
            tell(QStringLiteral("There are already Statistics under the name %1. Please choose another Name.")
                     .arg(newName),
                 MsgIcon::Error);
            return false;
        }
        // The file goes first, so a failure returns with the slot still holding the old name and
        // still matching its file.
        if (!files.Rename(from, to)) {
            tell(QStringLiteral("The Statistics of %1 could not be Renamed.").arg(oldName), MsgIcon::Error);
            return false;
        }
    }
    // IsCurrent is worked out before the call writes anything, while the old name is still the
    // stored one.
    PlayerSettings::SetPlayerName(slot, newName, IsCurrent(oldName));
    return true;
}

bool Delete(const QString& name)
{
    // The current player and unknown names are refused without a message.
    if (IsCurrent(name) || slotOf(name) == 0) return false;
    if (app::prompts().Message(QStringLiteral("Are you sure you want to delete this player"), MsgIcon::Error,
                               MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return false;
    // From here the player is gone from the list even if deleting the file fails below; false then
    // means that the file stayed.
    PlayerSettings::SavePlayerSlot(slotOf(name), QString());
    closeGaps();
    const QString path = ScoreFilePath(name);
    IFileSystem& files = app::fileSystem();
    if (!path.isEmpty() && files.FileExists(path) && !files.DeleteFile(path)) {
        tell(QStringLiteral("The Statistics of %1 could not be Deleted.").arg(name), MsgIcon::Warning);
        return false;
    }
    return true;
}

void Choose(const QString& name)
{
    // An unknown name leaves the current player as it was.
    if (Exists(name)) PlayerSettings::CurPlayer.Save(name);
}

}  // namespace PlayerRoster
