// The stock, the redeal and its marker; automatic moves and the win.
#include "core/App.h"
#include "core/cGamePlay.h"
#include "engine/cGames.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "mainwindow/FinishDialogHook.h"
#include "settings/mOptions.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {
cPlay& play() { return app::Play(); }
cEngine& journal() { return app::Engine(); }

PictureRef stockMarker(const TableFixture& table)
{
    return table.surface.picture(cPlay::MarkerSprite(area::Stock, 0));
}

// Foundation lines holding Ace to Queen of every suit.
QStringList foundationsToQueens()
{
    QStringList lines;
    for (int s = 0; s < 4; ++s) {
        QString line = QStringLiteral("foundation %1:").arg(s);
        for (QChar rank : QStringLiteral("A23456789TJQ")) line += QLatin1Char(' ') + rank + QString::number(s);
        lines << line;
    }
    return lines;
}
}  // namespace

class TestStockAuto : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    int m_finishCalls = 0;

private slots:
    void init()
    {
        m_table = std::make_unique<TableFixture>();
        QVERIFY(m_table->dealInPlay(QStringLiteral("Klondike"), 4711));
        m_finishCalls = 0;
        SetFinishDialogHandler([this] { ++m_finishCalls; });
    }
    void cleanup()
    {
        SetFinishDialogHandler(nullptr);
        m_table.reset();
    }

    void theStockDealsOntoTheWasteInOrderAndARedealReturnsIt()
    {
        QList<short> stock;  // top first
        for (short pos = play().GetTop(area::Stock, 0); pos >= 0; --pos)
            stock << play().GetPicID(area::Stock, 0, pos);
        for (int i = 0; i < 24; ++i) play().StockDeal();
        for (short pos = 0; pos < 24; ++pos) {
            QCOMPARE(play().GetPicID(area::Waste, 0, pos), stock[pos]);
            QCOMPARE(play().FaceMode(stock[pos]), short(-1));
        }
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
        play().StockDeal();  // nothing left to deal
        QCOMPARE(journal().GetTransID(), short(24));

        play().PressStockPlace();
        for (short pos = 0; pos < 24; ++pos) {
            QCOMPARE(play().GetPicID(area::Stock, 0, 23 - pos), stock[pos]);
            QCOMPARE(play().FaceMode(stock[pos]), short(0));
        }
        QCOMPARE(journal().tMod(25), std::int32_t(cPlay::RedealReturned));
        QCOMPARE(app::GamePlay().RedealsComp(), short(1));
    }

    void aRedealOfAnEmptyWasteStillCounts()
    {
        m_table->arrange({"tableau 0: K0"});
        play().PressStockPlace();
        QCOMPARE(app::GamePlay().RedealsComp(), short(1));
        QCOMPARE(journal().GetTransTop(), short(0));
    }

    void theMarkerShowsWhetherARedealHasCards()
    {
        m_table->arrange({"waste 0: 50"});
        play().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 16}));
        m_table->arrange({"tableau 0: 50"});
        play().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
        // Not while no game runs.
        m_table->arrange({"waste 0: 50"});
        app::GamePlay().SetGame_Running(false);
        play().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
    }

    void usedUpRedealsStopThePlace()
    {
        app::Games().Ext(11550, 200, 52, 1, QString(), 0, 0);  // one redeal allowed
        m_table->arrange({"waste 0: 50 61"});
        play().PressStockPlace();
        QCOMPARE(play().GetTop(area::Stock, 0), short(1));
        QCOMPARE(app::Games().StockNum(), short(1));
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
        play().StockDeal();
        play().PressStockPlace();
        QCOMPARE(play().GetTop(area::Waste, 0), short(0));
        QCOMPARE(app::GamePlay().RedealsComp(), short(1));
        play().UpdateStockMarker();
        QCOMPARE(stockMarker(*m_table), (PictureRef{PictureKind::Marker, 15}));
    }

    void aDealtCardThatFitsGoesHomeAtOnce()
    {
        mOptions::AutoPlay.Save(1);
        m_table->sound.assignFiles();
        m_table->arrange({"stock 0: #50 #A0"});
        play().StockDeal();
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0"));
        QCOMPARE(journal().GetTransID(), short(2));
        QCOMPARE(m_table->sound.count("AutoPlay"), 1);
        // A redeal starts no automatic moves.
        m_table->arrange({"waste 0: A1"});
        play().PressStockPlace();
        QCOMPARE(m_table->line("stock 0"), QStringLiteral("stock 0: #A1"));
    }

    void switchingAutoplayOnSendsEveryFittingCardTableauFirst()
    {
        m_table->arrange({"tableau 0: A0", "tableau 1: 20", "tableau 2: 91 A2", "waste 0: A1"});
        play().AutoMoveCheck();
        QCOMPARE(journal().GetTransID(), short(0));  // off: nothing moves

        mOptions::AutoPlay.Save(1);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("foundation 0"), QStringLiteral("foundation 0: A0 20"));
        QCOMPARE(m_table->line("foundation 1"), QStringLiteral("foundation 1: A2"));
        QCOMPARE(m_table->line("foundation 2"), QStringLiteral("foundation 2: A1"));
        QCOMPARE(journal().GetTransID(), short(4));
        QCOMPARE(journal().PicID(1), m_table->card("A0"));
        QCOMPARE(journal().PicID(4), m_table->card("A1"));
    }

    void noAutomaticMovesWithoutAGameInPlay()
    {
        mOptions::AutoPlay.Save(1);
        m_table->arrange({"tableau 0: A0"});
        app::GamePlay().SetGame_Status(2);
        play().AutoMoveCheck();
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A0"));
    }

    void theLastCardHomeOpensTheFinishOnce_data()
    {
        QTest::addColumn<bool>("finishClears");  // the finish step clears the table, as the dialog does
        QTest::newRow("finish leaves the table") << false;
        QTest::newRow("finish clears the table") << true;
    }
    void theLastCardHomeOpensTheFinishOnce()
    {
        QFETCH(bool, finishClears);
        if (finishClears) SetFinishDialogHandler([this] {
            ++m_finishCalls;
            app::GamePlay().ClearArea();
        });
        QStringList lines = foundationsToQueens();
        lines << "tableau 0: K0" << "tableau 1: K1" << "tableau 2: K2" << "waste 0: K3";
        m_table->arrange(lines);
        mOptions::AutoPlay.Save(1);
        // By hand; the other three follow automatically, nested in this move.
        QVERIFY(play().MoveCard(m_table->card("K0"), area::Foundation, 0, 12, cPlay::PlainMove, 1, 0, -1));
        QCOMPARE(m_finishCalls, 1);
        if (finishClears) {
            QCOMPARE(play().TotalCards(), short(0));
            QVERIFY(!app::GamePlay().Game_Running());
        } else {
            QCOMPARE(journal().TotalGoalCards(), short(52));
            short speed = 0;
            QVERIFY(journal().Undo(speed));
            QVERIFY(journal().Redo(speed));
            QCOMPARE(m_finishCalls, 1);
        }
    }

    void noFinishWhileNoGameRuns()
    {
        QStringList lines = foundationsToQueens();
        lines << "tableau 0: K0" << "tableau 1: K1" << "tableau 2: K2" << "tableau 3: K3";
        m_table->arrange(lines);
        app::GamePlay().SetGame_Running(false);
        for (short s = 0; s < 4; ++s)
            play().MoveCard(m_table->card(QStringLiteral("K%1").arg(s)), area::Foundation, s, 12,
                            cPlay::JournalMove, 0, 0, -1);
        QCOMPARE(journal().TotalGoalCards(), short(52));
        QCOMPARE(m_finishCalls, 0);
    }
};

QUORREL_TEST_MAIN(TestStockAuto)
#include "tst_stockauto.moc"
