// The background change that comes with every new game.
#include "appearance/BackgroundSettings.h"

namespace BackgroundSettings {

void ChangeBackgroundForNewGame()
{
    constexpr qint16 kEveryGame = 4;
    if (WPTimerValue.Get() == kEveryGame) ChangeBackground();
}

}  // namespace BackgroundSettings
