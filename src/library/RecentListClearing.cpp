/*
 * Empties a recent list once the player agrees, and separately makes the number texts of the range
 * chooser.
 */
#include "library/RecentListClearing.h"

#include "core/App.h"
#include "library/RecentSlots.h"
#include "platform/IPrompts.h"

#include <QLocale>

namespace RecentListClearing {

bool CanClear(int type) { return RecentSlots::RecentCount(type) > 0; }

bool ClearRecentList(int type)
{
    IPrompts& prompts = app::prompts();
    if (prompts.Message(QStringLiteral("Are you sure you want to clear this recent list ?"), MsgIcon::Error,
                        MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return false;
    RecentSlots::ClearRecent(type);  // the recent menus follow
    prompts.Message(QStringLiteral("Successfully Cleared"), MsgIcon::Information, MsgButtons::Ok);
    return true;
}

}  // namespace RecentListClearing

namespace RangeChoices {

QString Text(int position)
{
    // Position 3 gives 10 * 10 * 10 - 1 = 999. Position 15 needs 10 to the 15th, far beyond a
    // 32-bit int, hence qint64.
    qint64 n = 1;
    for (int i = 0; i < position; ++i)
        n *= 10;
    QLocale locale;
    // The default options leave digit grouping on; the separator itself comes from the default
    // locale.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(n - 1);
}

}  // namespace RangeChoices
