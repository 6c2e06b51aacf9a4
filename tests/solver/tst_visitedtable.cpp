// The table of positions a search has seen: every key added is known
// afterwards, and it grows up to its memory cap, where it still takes keys
// until three quarters of its slots are used, and no further.
#include "solver/VisitedTable.h"
#include "support/TestMain.h"

using solver::VisitedTable;

namespace {

std::uint64_t keyOf(std::uint64_t i)
{
    std::uint64_t x = i * 0x9E3779B97F4A7C15ull + 12345;
    return x ^ (x >> 31);
}

}  // namespace

class TestVisitedTable : public QObject {
    Q_OBJECT
private slots:
    void growsToItsCapAndFillsItThreeQuarters_data()
    {
        QTest::addColumn<int>("capBytes");
        QTest::newRow("at the first size") << (1 << 17);
        QTest::newRow("after growing") << (1 << 20);
        // From 2 MB the slots are asked for in huge pages.
        QTest::newRow("grown into huge pages") << (1 << 23);
    }

    void growsToItsCapAndFillsItThreeQuarters()
    {
        QFETCH(int, capBytes);
        VisitedTable table{std::size_t(capBytes)};
        const std::size_t fits = std::size_t(capBytes) / sizeof(std::uint64_t) * 3 / 4;
        for (std::size_t i = 0; i < fits; ++i)
            QVERIFY2(table.Add(keyOf(i)) == VisitedTable::Insert::Added, qPrintable(QString::number(i)));
        QCOMPARE(table.Count(), fits);
        QCOMPARE(table.Bytes(), std::size_t(capBytes));
        for (std::size_t i = 0; i < fits; i += 97) QVERIFY(table.Add(keyOf(i)) == VisitedTable::Insert::Known);
        QVERIFY(table.Add(keyOf(fits)) == VisitedTable::Insert::Full);
        QCOMPARE(table.Count(), fits);
    }
};

QUORREL_TEST_MAIN(TestVisitedTable)
#include "tst_visitedtable.moc"
