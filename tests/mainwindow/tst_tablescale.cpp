// The scale of the table: the whole layout of each game, with room for its
// longest pile, fits the view, centred, between a readable and a largest card.
#include "core/App.h"
#include "core/TableSetup.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "mainwindow/TableScale.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {

// The layout of a standard game, or of "Klondike" with other pile counts.
QRect boundsOf(const QString& game, short piles = 0)
{
    Definitions& def = app::definitions();
    if (!def.StandardGame(game))
        return {};
    if (piles > 0)
        def.SetHPiles(piles);
    BuildTableLayout();
    return TableScale::PlannedBounds(app::layout());
}

}  // namespace

class TestTableScale : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = std::make_unique<TableFixture>(); }
    void cleanup() { m_table.reset(); }

    void fitsTheWholeLayoutCentred_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("piles");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<int>("cardPixels");  // 0: only the rules below
        // Klondike: stock and foundations 470..2910 twips down, the tableau's
        // longest pile (6 face-down cards and 13 ranks) down to 7000; across
        // from the deep stock at 1075 to the last foundation at 10535 (local).
        QTest::newRow("Klondike 800x600") << "Klondike" << 0 << QSize(800, 600) << 86;
        QTest::newRow("Klondike 1600x1000") << "Klondike" << 0 << QSize(1600, 1000) << 154;
        QTest::newRow("Klondike tiny") << "Klondike" << 0 << QSize(320, 200) << TableScale::kMinCardPixels;
        QTest::newRow("Klondike 4K") << "Klondike" << 0 << QSize(3840, 2160) << TableScale::kMaxCardPixels;
        QTest::newRow("Klondike wide and low") << "Klondike" << 0 << QSize(2400, 700) << 0;
        QTest::newRow("Klondike narrow and tall") << "Klondike" << 0 << QSize(700, 1400) << 0;
        // Nine piles reach further out and down (8 face-down cards).
        QTest::newRow("9 piles 800x600") << "Klondike" << 9 << QSize(800, 600) << 79;
        QTest::newRow("9 piles 1600x1000") << "Klondike" << 9 << QSize(1600, 1000) << 151;
        QTest::newRow("9 piles tiny") << "Klondike" << 9 << QSize(200, 150) << TableScale::kMinCardPixels;
        QTest::newRow("9 piles 4K") << "Klondike" << 9 << QSize(3840, 2160) << TableScale::kMaxCardPixels;
        QTest::newRow("4 piles 1000x700") << "Klondike" << 4 << QSize(1000, 700) << 0;
        for (const char* game : {"Klondike Reversed", "Lawn", "Excel", "Impact"}) {
            for (const QSize view : {QSize(800, 600), QSize(1600, 1000), QSize(240, 180), QSize(3840, 2160)}) {
                const QString name = QStringLiteral("%1 %2x%3").arg(QLatin1String(game)).arg(view.width()).arg(view.height());
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(game) << 0 << view << 0;
            }
        }
    }
    void fitsTheWholeLayoutCentred()
    {
        QFETCH(QString, game);
        QFETCH(int, piles);
        QFETCH(QSize, view);
        QFETCH(int, cardPixels);
        const QRect bounds = boundsOf(game, short(piles));
        QVERIFY(bounds.isValid());
        const TableScale::Scale scale = TableScale::Fit(bounds, view);
        const int card = scale.CardPixels().width();
        // The view may always shrink to the smallest table, whatever it shows now.
        QCOMPARE(scale.minimum, TableScale::Fit(bounds, QSize(1, 1)).minimum);
        if (cardPixels > 0)
            QCOMPARE(card, cardPixels);
        QVERIFY(card >= TableScale::kMinCardPixels && card <= TableScale::kMaxCardPixels);
        QCOMPARE(scale.CardPixels().height(), int(std::lround(card * 1440.0 / 1065)));

        const QRect drawn = scale.ToPixels(bounds);
        if (view.width() >= scale.minimum.width() && view.height() >= scale.minimum.height()) {
            // Inside the view, with the same free space on either side.
            QVERIFY2(QRect(QPoint(0, 0), view).contains(drawn), qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
            QVERIFY(std::abs(drawn.left() - (view.width() - drawn.right() - 1)) <= 1);
            QVERIFY(std::abs(drawn.top() - (view.height() - drawn.bottom() - 1)) <= 1);
            // The largest such scale: a card one pixel wider would not fit.
            if (card < TableScale::kMaxCardPixels) {
                const double wider = double(card + 1) / TableModel::kCardWidth;
                const QRect framed = bounds.adjusted(-TableScale::kMarginTwips, -TableScale::kMarginTwips,
                                                     TableScale::kMarginTwips, TableScale::kMarginTwips);
                QVERIFY(framed.width() * wider > view.width() || framed.height() * wider > view.height());
            }
        } else {
            // Too small to read: the smallest card, the table from its
            // margin on, and a view size to scroll over.
            QCOMPARE(card, TableScale::kMinCardPixels);
            QCOMPARE(drawn.topLeft(), QPoint(scale.ToPixelsLength(TableScale::kMarginTwips),
                                             scale.ToPixelsLength(TableScale::kMarginTwips)));
            QVERIFY(QRect(QPoint(0, 0), scale.minimum).contains(drawn));
        }
    }

    // The room kept for the tableau holds the longest pile a deal can build:
    // the last pile's face-down cards with a run of all thirteen ranks.
    void theLongestPileLiesInsideThePlannedTable()
    {
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 1));
        QStringList run{QStringLiteral("#A0 #20 #30 #40 #50 #60")};
        const char* ranks = "KQJT98765432A";
        for (int i = 0; i < 13; ++i)
            run << QStringLiteral("%1%2").arg(QLatin1Char(ranks[i])).arg(i % 2 == 0 ? 1 : 2);
        m_table->arrange({QStringLiteral("tableau 6: ") + run.join(QLatin1Char(' '))});
        // Arranged cards are placed one by one on top: where they would lie in play.
        const QRect bounds = TableScale::PlannedBounds(app::layout());
        TableModel& table = app::table();
        QCOMPARE(table.GetTop(area::Tableau, 6), short(18));
        const short last = table.GetTopPicID(area::Tableau, 6);
        const QRect lastCard(m_table->surface.SpritePos(TableController::CardSprite(last)),
                             QSize(TableModel::kCardWidth, TableModel::kCardHeight));
        QVERIFY(bounds.contains(lastCard));
        QCOMPARE(bounds.bottom(), lastCard.bottom());
        // The deepest stock is inside too.
        const int deepest = app::layout().TotalCards() - 1;
        QVERIFY(bounds.contains(QPoint(app::layout().GetCordX(area::Stock, 0, deepest),
                                       app::table().GetCordY(area::Stock, 0, deepest))));
    }

    void pixelsAndTwipsMapBothWays_data()
    {
        QTest::addColumn<int>("cardPixels");
        QTest::newRow("fixed") << 71;
        QTest::newRow("smallest") << TableScale::kMinCardPixels;
        QTest::newRow("two and a half") << 177;
        QTest::newRow("largest") << TableScale::kMaxCardPixels;
    }
    void pixelsAndTwipsMapBothWays()
    {
        QFETCH(int, cardPixels);
        TableScale::Scale scale;
        scale.pixelsPerTwip = double(cardPixels) / TableModel::kCardWidth;
        scale.origin = QPoint(37, -12);
        for (const QPoint twips : {QPoint(0, 0), QPoint(1748, 2200), QPoint(-300, 11000), QPoint(10535, 470)}) {
            const QPoint pixel(scale.ToPixelsX(twips.x()), scale.ToPixelsY(twips.y()));
            const QPoint back = scale.ToTwips(pixel);
            // Within half a pixel's worth of twips.
            QVERIFY(std::abs(back.x() - twips.x()) <= 0.5 / scale.pixelsPerTwip + 1);
            QVERIFY(std::abs(back.y() - twips.y()) <= 0.5 / scale.pixelsPerTwip + 1);
        }
        QCOMPARE(scale.CardPixels().width(), cardPixels);
        QCOMPARE(TableScale::Fixed().CardPixels(), QSize(71, 96));
    }
};

QUORREL_TEST_MAIN(TestTableScale)
#include "tst_tablescale.moc"
