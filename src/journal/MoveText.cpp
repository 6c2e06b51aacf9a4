/*
 * Turns the stored places of a transaction into display text, in one shared format for source and
 * destination.
 */
#include "journal/MoveText.h"

#include "engine/TableAddress.h"

QString PlaceText(short cell, short pile, short pos, Counting counting)
{
    // The enum value is itself the offset added: FromOne shows stored pile 0 as 1.
    const int first = static_cast<int>(counting);
    return AreaName(cell) + QStringLiteral(" (Pile ") + QString::number(pile + first)
           + QStringLiteral(", Card ") + QString::number(pos + first) + QLatin1Char(')');
}

QString SourceText(const Transaction& t, Counting counting)
{
    return PlaceText(t.SCell, t.SPile, t.SPos, counting);
}

QString DestinationText(const Transaction& t, Counting counting)
{
    return PlaceText(t.DCell, t.DPile, t.DPos, counting);
}

QString CardsText(const Transaction& t)
{
    return QString::number(t.mCards + 1);
}
