/*
 * Fills the catalogue before PlayNumber looks up the deal by name, then makes the fixed series of
 * moves.
 */
#include "support/JournalGame.h"

#include "core/App.h"
#include "mainwindow/TableController.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "settings/OptionSettings.h"
#include "support/ProgramFolders.h"

namespace JournalGame {

bool Play()
{
    SetupCatalogue();
    OptionSettings::AutoPlay.Save(0);
    if (!app::game().PlayNumber(QStringLiteral("Klondike"), 4711)) return false;
    TableModel& play = app::table();
    for (int i = 0; i < FirstDealt; ++i) play.StockDeal();
    app::tableController().PressStockPlace();
    // 51 - 48 = 3 deals, the transactions 49 to 51.
    for (int i = 0; i < Transactions - RedealEnd; ++i) play.StockDeal();
    return true;
}

}  // namespace JournalGame
