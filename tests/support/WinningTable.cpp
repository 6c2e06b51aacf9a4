/*
 * Sets up an almost finished game from lines of text, so that a double click on the one card left
 * ends it.
 */
#include "support/WinningTable.h"

#include "core/App.h"
#include "mainwindow/TableController.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "settings/OptionSettings.h"

void ArrangeOneMoveFromWin(TableFixture& table, int seconds)
{
    // Autoplay goes off before the deal starts, so the last king isn't sent home without the
    // double click.
    OptionSettings::AutoPlay.Save(0);
    app::game().PlayNumber(QStringLiteral("Klondike"), 4711);
    QStringList lines;
    for (int suit = 0; suit < 4; ++suit) {
        QString pile = QStringLiteral("foundation %1:").arg(suit);
        // Suit 3 stops at Q3, so 51 cards lie home.
        for (const QChar rank : QStringLiteral("A23456789TJQ")) pile += QLatin1Char(' ') + rank + QString::number(suit);
        if (suit != 3) pile += QStringLiteral(" K") + QString::number(suit);
        lines << pile;
    }
    lines << QStringLiteral("tableau 0: K3") << QStringLiteral("waste 0:") << QStringLiteral("stock 0:");
    table.arrange(lines);
    app::game().SetTime(seconds);
}

void PlayTheLastCard(TableFixture& table)
{
    app::tableController().DoubleClick(table.card(QStringLiteral("K3")));
}
