#include "support/WinningTable.h"

#include "core/App.h"
#include "core/cGamePlay.h"
#include "engine/cPlay.h"
#include "settings/mOptions.h"

void ArrangeOneMoveFromWin(TableFixture& table, int seconds)
{
    mOptions::AutoPlay.Save(0);
    app::GamePlay().PlayNumber(QStringLiteral("Klondike"), 4711);
    QStringList lines;
    for (int suit = 0; suit < 4; ++suit) {
        QString pile = QStringLiteral("foundation %1:").arg(suit);
        for (const QChar rank : QStringLiteral("A23456789TJQ")) pile += QLatin1Char(' ') + rank + QString::number(suit);
        if (suit != 3) pile += QStringLiteral(" K") + QString::number(suit);
        lines << pile;
    }
    lines << QStringLiteral("tableau 0: K3") << QStringLiteral("waste 0:") << QStringLiteral("stock 0:");
    table.arrange(lines);
    app::GamePlay().SetTime(seconds);
}

void PlayTheLastCard(TableFixture& table)
{
    app::Play().DoubleClick(table.card(QStringLiteral("K3")));
}
