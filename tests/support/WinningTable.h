#pragma once
// A game in play one move from its win: deal "Klondike" 4711 is started,
// then every card is laid home but the king of suit 3, which lies alone on
// the first tableau pile.
#include "support/TableFixture.h"

void ArrangeOneMoveFromWin(TableFixture& table, int seconds = 125);
// Sends the last king home: the win check opens the finish dialog.
void PlayTheLastCard(TableFixture& table);
