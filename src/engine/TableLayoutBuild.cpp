// The layout builder: the table of the next deal from the current game definition.
#include "engine/TableLayout.h"

#include "engine/Twips.h"

namespace {
constexpr short kPileStep = 1165;  // one card width and a 100 twip gap
constexpr short kFanDown = 250;
constexpr short kStackStep = 30;
constexpr short kTableWidth = 11550;
}  // namespace

void TableLayout::BuildLayout(const GameDefinition& def, int screenWidthTwips)
{
    m_screenWidth = screenWidthTwips;

    Res(0, 0, 0, 0, 0, 0, 20, 0, 0, -1);
    Waste(0, 0, 0, 0, 0, kStackStep);

    // The tableau is centred in a field ten piles wide.
    const short homeX = short(RoundToInt((10 - def.HPiles) * kPileStep / 2.0));
    Home(def.HPiles, def.HOrder, 52, def.HAK, def.HSpace, def.HMulti, homeX, 1640,
         kPileStep, kFanDown, 20, 0, 0, 1, 0, 2, def.HPiles);

    // Foundations always wrap from King to Ace; their cards lie exactly on each other.
    Goal(4, def.GOrder, def.GCards, def.GBase, 1, 5975, 0, kPileStep, 0, 20, 0, 0);

    Stock(1, 1, 1165, 0, kStackStep, 2, 0);
    Waste(1, 2430, 0, 0, 0, kStackStep);
    Ext(kTableWidth, 200, 52, -1, QString(), 0, 0);
}
