// The positions the window's searches start from, worked out without the
// table, against the table itself: a numbered deal made from the rules
// alone, and the positions that pressing Undo leads back to.
#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "mainwindow/HintSearch.h"
#include "settings/OptionSettings.h"
#include "solver/DealPosition.h"
#include "solver/EarlierPositions.h"
#include "solver/TablePosition.h"
#include "support/GreedyPlayer.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

using namespace solver;

namespace {

Position onTable() { return PositionOfTable(app::table(), app::layout()); }

bool samePosition(const Position& a, const Position& b)
{
    return a.SameTable(b, kMaxTableau) && a.picOf == b.picOf;
}

}  // namespace

class TestTableHistory : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = TableFixture::FreshSession(); }
    void cleanup() { m_table.reset(); }

    // Every standard game, and rules whose foundations start with base
    // cards (all four, some, a base that is not the ace, a random base).
    void dealMadeFromTheRulesIsTheTablesDeal_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("baseCards");
        QTest::addColumn<int>("baseRank");
        QTest::addColumn<int>("piles");
        for (const QString& name : Definitions::StandardGameNames())
            QTest::newRow(qPrintable(name)) << name << -1 << -1 << -1;
        QTest::newRow("four aces home") << QStringLiteral("Klondike") << 4 << 0 << 7;
        QTest::newRow("two fives home, nine piles") << QStringLiteral("Klondike") << 2 << 4 << 9;
        QTest::newRow("random base, four piles") << QStringLiteral("Klondike") << 4 << 13 << 4;
    }
    void dealMadeFromTheRulesIsTheTablesDeal()
    {
        QFETCH(QString, game);
        QFETCH(int, baseCards);
        QFETCH(int, baseRank);
        QFETCH(int, piles);
        for (const double number : {1.0, 4711.0, 999999.0, 123456789012.0}) {
            QVERIFY(app::definitions().Init(game));
            if (baseCards >= 0) {
                GameDefinition def = app::definitions().Definition();
                def.GCards = qint16(baseCards);
                def.GBase = qint16(baseRank);
                def.HPiles = qint16(piles);
                app::definitions().SetDefinition(def);
            }
            BuildTableLayout();
            QVERIFY(app::table().Init(number));
            const Position made = DealtPosition(app::definitions().Definition(), number);
            QVERIFY2(samePosition(made, onTable()), qPrintable(made.Text(kMaxTableau) + "\n---\n"
                                                               + onTable().Text(kMaxTableau)));
        }
    }

    // A game played with autoplay (single automatic moves) and redeals
    // (grouped steps): each position worked out backwards is where Undo
    // takes the table, step by step back to the deal.
    void earlierPositionsAreWhereUndoLeads()
    {
        for (const bool autoplay : {true, false}) {
            QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 17, autoplay));
            if (autoplay) app::table().AutoMoveCheck();
            PlayGreedily(120, [] { return false; }, !autoplay);
            Journal& journal = app::journal();
            QVERIFY(journal.GetTransID() > 20);
            bool grouped = false;
            for (short i = 1; i <= journal.GetTransID(); ++i) grouped = grouped || journal.Multi(i) == 1;
            QVERIFY(grouped);  // a redeal was made

            const std::vector<Position> earlier = EarlierPositions(onTable(), HintSearch::MadeMoves(journal), 10000);
            int steps = 0;
            for (short speed = 0; app::game().Undo(speed); speed = 0) {
                QVERIFY(std::size_t(steps) < earlier.size());
                QVERIFY2(samePosition(earlier[std::size_t(steps)], onTable()), qPrintable(QString::number(steps)));
                ++steps;
            }
            QCOMPARE(journal.GetTransID(), short(0));
            QCOMPARE(int(earlier.size()), steps);
            QVERIFY(samePosition(earlier.back(), DealtPosition(app::definitions().Definition(), 17)));
            // A short way back stops where asked.
            QCOMPARE(int(EarlierPositions(earlier.front(), {}, 5).size()), 0);
        }
    }

    // A journal that does not belong to the position gives no positions
    // rather than wrong ones.
    void aJournalThatDoesNotFitStopsTheWayBack()
    {
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 17, false));
        PlayGreedily(30, [] { return false; }, true);
        const std::vector<Transaction> moves = HintSearch::MadeMoves(app::journal());
        QVERIFY(!moves.empty());
        const Position other = DealtPosition(app::definitions().Definition(), 18);
        QVERIFY(EarlierPositions(other, moves, 100).size() < moves.size());
        std::vector<Transaction> broken = moves;
        broken.back().DCell = 4;  // the reserve, which these games do not have
        QCOMPARE(int(EarlierPositions(onTable(), broken, 100).size()), 0);
    }
};

QUORREL_TEST_MAIN(TestTableHistory)
#include "tst_tablehistory.moc"
