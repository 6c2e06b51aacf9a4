/*
 * Maps each rule choice between the code a definition holds, the row a list shows and the text
 * beside it. Items fixes the offered codes, CurrentRow finds the row for the stored value, and
 * Store writes a chosen code back through the matching setter. Rows and codes differ where a range
 * does not start at 0, so callers must store an item's code and not its row.
 */
#include "library/StudioChoices.h"

#include "core/Definitions.h"

namespace StudioChoices {

namespace {

// Both ends are included, so 4 to 9 makes six items.
QList<Item> named(int first, int last, QString (*name)(int))
{
    QList<Item> items;
    for (int code = first; code <= last; ++code) items.append({qint16(code), name(code)});
    return items;
}

QString number(int code) { return QString::number(code); }

}  // namespace

QString ControlName(List list)
{
    // Without a default case, compilers can warn when a new list is left out; the return below
    // covers values outside the enum.
    switch (list) {
    case List::GBase: return QStringLiteral("imcGBase");
    case List::GOrder: return QStringLiteral("imcGorder");
    case List::GCards: return QStringLiteral("imcGCards");
    case List::HPiles: return QStringLiteral("imcHPiles");
    case List::HSpace: return QStringLiteral("imcHSpace");
    case List::HOrder: return QStringLiteral("imcHorder");
    case List::Suits: return QStringLiteral("imcSuits");
    }
    return QString();
}

QString ControlName(Flag flag)
{
    // Whatever is not Multi is treated as AceKing, here and in Caption, IsOn and Store, so a third
    // flag would need a change in all four.
    return flag == Flag::Multi ? QStringLiteral("chkMulti") : QStringLiteral("chkHAK");
}

QString Caption(Flag flag)
{
    return flag == Flag::Multi ? QStringLiteral("Multi Move") : QStringLiteral("Ace-King Wrapping");
}

QList<Item> Items(List list)
{
    switch (list) {
    // The base card stops at the King: a random base is never offered.
    case List::GBase: return named(0, 12, Definitions::BaseName);
    // Foundations build one way only, and in some suit order.
    case List::GOrder: return named(0, 8, Definitions::OrderName);
    case List::GCards: return named(0, 4, number);
    // Row 0 is code 4 here, so seven piles are row 3.
    case List::HPiles: return named(4, 9, number);
    case List::HSpace: return named(0, 13, Definitions::SpaceName);
    // Shares OrderName with GOrder, so codes 0 to 8 read the same in both lists; 9 to 15 are
    // offered for the tableau only.
    case List::HOrder: return named(0, 15, Definitions::OrderName);
    case List::Suits: return named(1, 2, Definitions::SuitsName);
    }
    return {};
}

bool HasIcons(List list)
{
    return list == List::GBase || list == List::GOrder || list == List::HSpace || list == List::HOrder;
}

bool ChangesPreview(List list)
{
    // The two orders and the space card are left out, so changing them calls for no new preview.
    return list == List::GBase || list == List::GCards || list == List::HPiles || list == List::Suits;
}

qint16 Value(const Definitions& def, List list)
{
    switch (list) {
    case List::GBase: return def.GBase();
    case List::GOrder: return def.GOrder();
    case List::GCards: return def.GCards();
    case List::HPiles: return def.HPiles();
    case List::HSpace: return def.HSpace();
    case List::HOrder: return def.HOrder();
    case List::Suits: return def.Suits();
    }
    return 0;
}

bool IsOn(const Definitions& def, Flag flag)
{
    // Only 1 counts as on, matching the 1 and 0 that Store writes.
    return (flag == Flag::Multi ? def.HMulti() : def.HAK()) == 1;
}

int CurrentRow(const Definitions& def, List list)
{
    const qint16 value = Value(def, list);
    const QList<Item> items = Items(list);
    // Searches by code, since the row may differ: HPiles 7 gives row 3, while a GBase of 13 lies
    // past the last item and gives -1.
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).code == value) return row;
    return -1;
}

// Expects a code from Items: for seven piles that is 7, not row 3.
void Store(Definitions& def, List list, qint16 code)
{
    switch (list) {
    case List::GBase: def.SetGBase(code); break;
    case List::GOrder: def.SetGOrder(code); break;
    case List::GCards: def.SetGCards(code); break;
    case List::HPiles: def.SetHPiles(code); break;
    case List::HSpace: def.SetHSpace(code); break;
    case List::HOrder: def.SetHOrder(code); break;
    case List::Suits: def.SetSuits(code); break;
    }
}

void Store(Definitions& def, Flag flag, bool on)
{
    if (flag == Flag::Multi) def.SetHMulti(on ? 1 : 0);
    else def.SetHAK(on ? 1 : 0);
}

}  // namespace StudioChoices
