// A table built by itself from a layout and a game number is a value: a copy
// played to the end, its redeals used up, leaves the original as it was, and
// tables may be dealt on several threads at once.
#include "engine/GameDefinition.h"
#include "engine/LegalMoves.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "support/KlondikeDefinition.h"
#include "support/TestMain.h"

#include <thread>

namespace {

TableLayout layoutWithRedeals(short redeals)
{
    TableLayout layout;
    layout.BuildLayout(KlondikeDefinition(), 11550);
    layout.Ext(layout.BaseX(), layout.BaseY(), layout.TotalCards(), redeals, QString(),
               layout.DisAutoPlay(), layout.GoalDiv());
    return layout;
}

// Everything a table holds and shows, and the layout's values it reads.
QStringList snapshot(const TableModel& t)
{
    QStringList out;
    out << QStringLiteral("number %1 cards %2 base %3").arg(t.GameNo().toString()).arg(t.TotalCards()).arg(t.BaseCard());
    out << QStringLiteral("mark %1 redeals %2 allowed %3")
               .arg(t.StockMark())
               .arg(t.RedealsMade())
               .arg(t.RedealAllowed());
    const TableLayout& l = t.Layout();
    out << QStringLiteral("layout mark %1 redeals %2 cards %3")
               .arg(l.StockNum())
               .arg(l.Redeals())
               .arg(l.TotalCards());
    for (short id = 0; id < t.TotalCards(); ++id)
        out << QStringLiteral("card %1: %2 %3 %4 face %5 %6/%7")
                   .arg(id)
                   .arg(t.Cell(id))
                   .arg(t.Pile(id))
                   .arg(t.Pos(id))
                   .arg(t.FaceMode(id))
                   .arg(t.Num(id))
                   .arg(t.Suit(id));
    for (short cell = 0; cell < area::Count; ++cell)
        for (short pile = 0; pile < TableModel::kMaxPiles; ++pile)
            for (short pos = 0; pos <= t.GetTop(cell, pile); ++pos)
                out << QStringLiteral("at %1 %2 %3: %4").arg(cell).arg(pile).arg(pos).arg(t.GetPicID(cell, pile, pos));
    return out;
}

// Plays until nothing is left to do but move cards between tableau piles:
// cards home first, then the stock, then a redeal. Returns the moves made,
// -1 when a move offered was refused.
int playToTheEnd(TableModel& t)
{
    int made = 0;
    for (; made < 5000; ++made) {  // far above any game's moves
        const QList<LegalMove> moves = ListLegalMoves(t, t.Layout());
        auto pick = [&](auto fits) -> const LegalMove* {
            for (const LegalMove& m : moves)
                if (fits(m)) return &m;
            return nullptr;
        };
        if (const LegalMove* home = pick([](const LegalMove& m) {
                return m.kind == LegalMove::CardMove && m.toCell == area::Foundation
                       && m.fromCell != area::Foundation;
            })) {
            if (!t.MoveCard(home->picID, home->toCell, home->toPile, t.GetTop(home->toCell, home->toPile) + 1,
                            TableModel::PlainMove, 0, home->carried, -1))
                return -1;
        } else if (pick([](const LegalMove& m) { return m.kind == LegalMove::StockDeal; })) {
            t.StockDeal();
        } else if (pick([](const LegalMove& m) { return m.kind == LegalMove::Redeal; })) {
            if (!t.Redeal()) return -1;
        } else {
            break;
        }
    }
    return made;
}

// The tables of deals 1..count of a game, each dealt on a table of its own.
QList<QStringList> dealsOf(const TableLayout& layout, int count)
{
    QList<QStringList> tables;
    for (int n = 1; n <= count; ++n) {
        TableModel table(layout);
        if (!table.Init(n)) return {};
        tables << snapshot(table);
    }
    return tables;
}

}  // namespace

class TestTableCopy : public QObject {
    Q_OBJECT
private slots:
    void aCopyPlayedToTheEndLeavesTheOriginalAsItWas_data()
    {
        QTest::addColumn<int>("allowed");       // redeals the game allows
        QTest::addColumn<int>("madeBefore");    // redeals the original made before it was copied
        QTest::addColumn<QVariant>("number");
        QTest::newRow("one redeal, none made") << 1 << 0 << QVariant(4711);
        QTest::newRow("three redeals, one made") << 3 << 1 << QVariant(17);
        QTest::newRow("two redeals, a number as text") << 2 << 0 << QVariant(QStringLiteral("92131"));
    }
    void aCopyPlayedToTheEndLeavesTheOriginalAsItWas()
    {
        QFETCH(int, allowed);
        QFETCH(int, madeBefore);
        QFETCH(QVariant, number);
        const TableLayout layout = layoutWithRedeals(short(allowed));
        TableModel original(layout);
        QVERIFY(original.Init(number));
        for (int i = 0; i < madeBefore; ++i) {
            while (original.GetTop(area::Stock, 0) >= 0) original.StockDeal();
            QVERIFY(original.Redeal());
        }
        original.StockDeal();
        const QStringList before = snapshot(original);

        TableModel copy = original;
        QCOMPARE(snapshot(copy), before);
        QCOMPARE(copy.RedealsMade(), short(madeBefore));
        const int moves = playToTheEnd(copy);
        QVERIFY2(moves > 0 && moves < 5000, qPrintable(QString::number(moves)));
        QCOMPARE(copy.RedealsMade(), short(allowed));
        QCOMPARE(copy.StockMark(), TableModel::kRedealsUsedUp);
        QVERIFY(!copy.RedealAllowed());
        QVERIFY(snapshot(copy) != before);

        QCOMPARE(snapshot(original), before);
        QCOMPARE(original.StockMark(), TableModel::kRedealPossible);
        QCOMPARE(layout.StockNum(), TableModel::kRedealPossible);
        // The original still plays on with its own redeals left.
        while (original.GetTop(area::Stock, 0) >= 0) original.StockDeal();
        QVERIFY(original.Redeal());
        QCOMPARE(original.RedealsMade(), short(madeBefore + 1));
    }

    // A new deal on the same table starts with the layout's mark and no
    // redeals, whatever the last deal used up.
    void aNewDealStartsWithItsRedealsUnused()
    {
        const TableLayout layout = layoutWithRedeals(1);
        TableModel table(layout);
        QVERIFY(table.Init(5));
        const int moves = playToTheEnd(table);
        QVERIFY2(moves > 0 && moves < 5000, qPrintable(QString::number(moves)));
        QCOMPARE(table.StockMark(), TableModel::kRedealsUsedUp);
        QVERIFY(table.Init(5));
        QCOMPARE(table.StockMark(), TableModel::kRedealPossible);
        QCOMPARE(table.RedealsMade(), short(0));
        TableModel fresh(layout);
        QVERIFY(fresh.Init(5));
        QCOMPARE(snapshot(table), snapshot(fresh));
    }

    void twoGamesDealtOnTwoThreadsAtOnceAreDealtAsOneAfterTheOther()
    {
        TableLayout klondikeLayout;
        klondikeLayout.BuildLayout(KlondikeDefinition(), 11550);
        GameDefinition other = KlondikeDefinition();
        other.GameName = QStringLiteral("Nine piles, the Aces home");
        other.HPiles = 9;
        other.GCards = 4;
        TableLayout otherLayout;
        otherLayout.BuildLayout(other, 11550);

        constexpr int kDeals = 1500;
        const QList<QStringList> klondikeAlone = dealsOf(klondikeLayout, kDeals);
        const QList<QStringList> otherAlone = dealsOf(otherLayout, kDeals);
        QCOMPARE(klondikeAlone.size(), kDeals);
        QVERIFY(klondikeAlone.first() != otherAlone.first());

        QList<QStringList> klondikeAtOnce, otherAtOnce;
        std::thread first([&] { klondikeAtOnce = dealsOf(klondikeLayout, kDeals); });
        std::thread second([&] { otherAtOnce = dealsOf(otherLayout, kDeals); });
        first.join();
        second.join();
        QVERIFY(klondikeAtOnce == klondikeAlone);
        QVERIFY(otherAtOnce == otherAlone);
    }
};

QUORREL_TEST_MAIN(TestTableCopy)
#include "tst_tablecopy.moc"
