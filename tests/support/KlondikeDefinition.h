#pragma once
// The rule values of "Klondike" as the studio's definitions hold them, for
// tests of the model that build a table without the program around it.
#include "engine/GameDefinition.h"

inline GameDefinition KlondikeDefinition()
{
    GameDefinition d;
    d.GameName = QStringLiteral("Klondike");
    d.HPiles = 7;
    d.HOrder = 6;
    d.HSpace = 12;
    d.HAK = 0;
    d.HMulti = 1;
    d.Suits = 2;
    return d;
}
