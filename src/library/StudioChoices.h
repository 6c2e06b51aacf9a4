#pragma once
// The nine rule choices the edit dialog and the wizard offer: which codes
// each list holds and in what order, the texts shown for them, which item
// stands for the current definition, and storing a chosen code.
#include <QList>
#include <QString>
#include <QtGlobal>

class Definitions;

namespace StudioChoices {

// The seven lists, each named as its control is ("imcGBase", ...).
enum class List { GBase, GOrder, GCards, HPiles, HSpace, HOrder, Suits };
inline constexpr List AllLists[] = {List::GBase, List::GOrder, List::GCards, List::HPiles,
                                    List::HSpace, List::HOrder, List::Suits};

// The two check boxes: "Multi Move" (HMulti) and "Ace-King Wrapping" (HAK).
enum class Flag { Multi, AceKing };
inline constexpr Flag AllFlags[] = {Flag::Multi, Flag::AceKing};

struct Item {
    qint16 code;
    QString text;
};

QString ControlName(List list);
QString ControlName(Flag flag);  // "chkMulti", "chkHAK"
QString Caption(Flag flag);

// The items of a list in list order.
QList<Item> Items(List list);
// Whether the list shows a small picture before each text (orders, base
// card and space card).
bool HasIcons(List list);
// Whether the list changes what the previews draw.
bool ChangesPreview(List list);

// The parameter a list or check box sets, as the definition holds it now.
qint16 Value(const Definitions& def, List list);
bool IsOn(const Definitions& def, Flag flag);
// The row whose code is the definition's value; -1 when the value is not
// offered (a list then shows no choice).
int CurrentRow(const Definitions& def, List list);

// Stores a chosen code or check.
void Store(Definitions& def, List list, qint16 code);
void Store(Definitions& def, Flag flag, bool on);

}  // namespace StudioChoices
