/*
 * Turns a game definition into the finished list of lines for the rules page. Compose sets them
 * out from top to bottom, with small helpers filling in each RulesLine. The heights are fixed
 * numbers and nothing flows, so a line added in the middle means moving the ones below it by hand.
 */
#include "library/RulesPage.h"

#include "core/Definitions.h"

namespace RulesPage {

namespace {

RulesLine line(int y, RulesLine::Kind kind, const QString& caption,
               const QString& value = QString(), RulesLine::ValueKind valueKind = RulesLine::NoValue)
{
    // fromDefinition keeps its default of false here; Compose sets it for the one line that needs
    // it.
    RulesLine l;
    l.y = y;
    l.kind = kind;
    l.caption = caption;
    l.value = value;
    l.valueKind = valueKind;
    return l;
}

RulesLine heading(int y, const QString& caption, const QString& value = QString(),
                  RulesLine::ValueKind valueKind = RulesLine::NoValue)
{
    return line(y, RulesLine::Heading, caption, value, valueKind);
}

RulesLine text(int y, const QString& caption)
{
    return line(y, RulesLine::Text, caption);
}

}  // namespace

QList<RulesLine> Compose(const GameDefinition& def)
{
    const auto pile = RulesLine::PileCount;
    const auto value = RulesLine::Definition;
    // With GCards 13 the value starts "(4 Piles, 13 Cards, ". The four piles are fixed wording and
    // do not come from def.
    const QString foundation = QStringLiteral("(4 Piles, ") + QString::number(def.GCards)
                               + QStringLiteral(" Cards, ") + Definitions::BaseName(def.GBase)
                               + QStringLiteral(" Base)");
    // Only an HMulti of exactly 1 gives the sequence sentence; any other value gives the
    // single-card one. The line is built ahead of the list because text() has no parameter for the
    // flag set next.
    RulesLine moves = text(5880, def.HMulti == 1
                                     ? QStringLiteral("A packed sequence of cards can be moved to another tableau column.")
                                     : QStringLiteral("Only one card can be moved at a time."));
    // The whole sentence depends on the definition but has no separate value, so the flag is what
    // gives it the value's colour.
    moves.fromDefinition = true;
    // Heights are in twips, 20 to a point, so the title at 120 stands 6 points down. The stock and
    // waste lines are the same for every game; the tableau's pile count, build order and space
    // rule come from def.
    return {
        line(120, RulesLine::Title, def.GameName),
        heading(540, QStringLiteral("1 Deck (52 cards)")),
        line(855, RulesLine::Rule, QString()),
        heading(1065, QStringLiteral("Object : ")),
        text(1305, QStringLiteral("To move all the cards to the foundation. ")),
        heading(1695, QStringLiteral("Layout : ")),
        heading(2115, QStringLiteral("Foundation"), foundation, pile),
        heading(2370, QStringLiteral("Build Foundation "), Definitions::OrderName(def.GOrder), value),
        heading(2775, QStringLiteral("Stock"), QStringLiteral("(1 Pile)"), pile),
        text(3000, QStringLiteral("Click on the stock to deal a card to the waste. Unlimited Redeals are allowed. ")),
        heading(3555, QStringLiteral("Waste"), QStringLiteral("(1 Pile)"), pile),
        text(3795, QStringLiteral("Top card is available for play to the tableau or to the foundations. ")),
        heading(4170, QStringLiteral("Tableau"), QStringLiteral("(") + QString::number(def.HPiles) + QStringLiteral(" Piles)"), pile),
        heading(4485, QStringLiteral("Build Tableau"), Definitions::OrderName(def.HOrder), value),
        text(4755, QStringLiteral("Top card of each column is available for play to the foundations or to the "
                                  "tableau or to the free cells.")),
        heading(5250, QStringLiteral("Spaces in tableau may be filled with "), Definitions::SpaceName(def.HSpace), value),
        heading(5565, QStringLiteral("Ranking of cards (Ace-King Wrapping) is"),
                def.HAK == 1 ? QStringLiteral("Continuous") : QStringLiteral("Not Continuous"), value),
        moves,
    };
}

}  // namespace RulesPage
