/*
 * Turns the table into text lines, reading each pile from its base to its top. TableLines sets the
 * order of the piles and takes the foundation and tableau counts from the layout, pileLine joins
 * one pile's cards, and CardCode spells a single card.
 */
#include "engine/TablePrinter.h"

#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"

namespace {

const char kRanks[] = "A23456789TJQK";

QString pileLine(const TableModel& play, const char* name, short cell, short pile)
{
    QString line = QStringLiteral("%1 %2:").arg(QLatin1String(name)).arg(pile);
    const short top = play.GetTop(cell, pile);
    // An empty pile has a negative top, so its line ends at the colon.
    for (short pos = 0; pos <= top; ++pos) {
        line += QLatin1Char(' ');
        line += CardCode(play, play.GetPicID(cell, pile, pos));
    }
    return line;
}

}  // namespace

QString CardCode(const TableModel& play, short picID)
{
    const short num = play.Num(picID);
    const short suit = play.Suit(picID);
    // Guards the kRanks lookup, which has letters for 0 to 12 only; a rank of 9 gives T.
    if (num < 0 || num > 12 || suit < 0) return QStringLiteral("?");
    QString code;
    if (play.FaceMode(picID) == 0) code += QLatin1Char('#');
    code += QLatin1Char(kRanks[num]);
    code += QString::number(suit);
    return code;
}

QStringList TableLines(const TableModel& play, const TableLayout& layout)
{
    QStringList lines;
    for (short p = 0; p < layout.Piles(area::Foundation); ++p)
        lines << pileLine(play, "foundation", area::Foundation, p);
    lines << pileLine(play, "stock", area::Stock, 0);
    lines << pileLine(play, "waste", area::Waste, 0);
    for (short p = 0; p < layout.Piles(area::Tableau); ++p)
        lines << pileLine(play, "tableau", area::Tableau, p);
    return lines;
}
