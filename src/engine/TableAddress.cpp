/*
 * Maps a cell number to its area's name; a number outside 0 to 4 gives a null string.
 */
#include "engine/TableAddress.h"

QString AreaName(int cell)
{
    switch (cell) {
    case area::Tableau: return QStringLiteral("Tableau");
    case area::Stock: return QStringLiteral("Stock");
    case area::Waste: return QStringLiteral("Waste");
    case area::Foundation: return QStringLiteral("Foundation");
    case area::Reserve: return QStringLiteral("Reserve");
    default: return {};
    }
}
