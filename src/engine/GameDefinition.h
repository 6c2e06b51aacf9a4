#pragma once
// The rule parameters of one game (16-bit each, all 0 and the name empty at
// first). See Definitions for their codes.
#include <QString>
#include <QtGlobal>

struct GameDefinition {
    QString GameName;
    qint16 HPiles = 0;   // tableau piles, 4..9
    qint16 HOrder = 0;   // tableau order code, 0..15
    qint16 HSpace = 0;   // rank code of the card that may fill an empty tableau pile, 0..13
    qint16 HAK = 0;      // ace-king wrapping on the tableau, 0/1
    qint16 HMulti = 0;   // multi-card moves on the tableau, 0/1
    qint16 GOrder = 0;   // foundation order code
    qint16 GBase = 0;    // rank code of the foundations' base card, 0..13 (13 random)
    qint16 GCards = 0;   // foundations that receive their base card at the deal, 0..4
    qint16 Suits = 0;    // number-of-suits code
    qint16 MOrder = 0;   // multi-card order code
    qint16 RPiles = 0;   // reserve piles
    qint16 RCards = 0;   // reserve cards
    friend bool operator==(const GameDefinition&, const GameDefinition&) = default;
};
