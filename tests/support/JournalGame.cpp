#include "support/JournalGame.h"

#include "core/App.h"
#include "core/cGamePlay.h"
#include "engine/cPlay.h"
#include "settings/mOptions.h"
#include "support/ProgramFolders.h"

namespace JournalGame {

bool Play()
{
    SetupCatalogue();
    mOptions::AutoPlay.Save(0);
    if (!app::GamePlay().PlayNumber(QStringLiteral("Klondike"), 4711)) return false;
    cPlay& play = app::Play();
    for (int i = 0; i < FirstDealt; ++i) play.StockDeal();
    play.PressStockPlace();
    for (int i = 0; i < Transactions - RedealEnd; ++i) play.StockDeal();
    return true;
}

}  // namespace JournalGame
