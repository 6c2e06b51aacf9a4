// The background change that comes with every new game.
#include "appearance/mCustomize.h"

namespace mCustomize {

void ChangeBackgroundForNewGame()
{
    constexpr qint16 kEveryGame = 4;
    if (WPTimerValue.Get() == kEveryGame) ChangeBackground();
}

}  // namespace mCustomize
