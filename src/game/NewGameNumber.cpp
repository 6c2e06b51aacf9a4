/*
 * Tells the player when a game number does not stand for a number, and draws new random ones, the
 * digit count coming from the options unless the caller gives it.
 */
#include "game/NewGameNumber.h"

#include "core/App.h"
#include "engine/DealRandom.h"
#include "engine/GameNumber.h"
#include "platform/IPrompts.h"
#include "settings/OptionSettings.h"

bool CheckGameNumber(const QVariant& gameNo)
{
    if (GameNumberValue(gameNo)) return true;
    app::prompts().Message(
        QStringLiteral("The game number \"%1\" is not a number.").arg(gameNo.toString()),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

DealRandom& NewNumberGenerator()
{
    // Built on the first call and kept, so later draws continue its sequence.
    static DealRandom generator;
    return generator;
}

qint64 RandomGameNumber(int digits)
{
    return DrawGameNumber(digits, app::clock(), NewNumberGenerator());
}

qint64 RandomGameNumber() { return RandomGameNumber(OptionSettings::RangeIndex.Get()); }
