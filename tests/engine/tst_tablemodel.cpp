// The table model: piles and tops, placing and moving cards, clearing.
#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "game/Game.h"
#include "engine/Twips.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

namespace {
// Drives the table model through MoveCard, PlaceCard and ClearAll and checks the result in the
// pile texts, in the sprites of a recording surface and in the journal. Most tests first lay out
// piles with arrange, then act through play() and read the piles back. In the pile texts a card is
// its rank and its suit digit, # marks it face down, and the leftmost card is the bottom one at
// position 0. An empty pile has top -1, so a card always goes to position top + 1.
TableModel& play() { return app::table(); }
const Transaction& lastTrans() { return app::journal().Trans(app::journal().GetTransTop()); }
}  // namespace

class TestTableModel : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Automatic moves would change the positions under test.
        m_table = std::make_unique<TableFixture>();
        OptionSettings::AutoPlay.Save(0);
        // Tests that do not call arrange rely on this deal: 28 cards in the tableau, and 24 in the
        // stock, whose top is therefore 23.
        QVERIFY(m_table->deal(QStringLiteral("Klondike"), 4711));
        m_table->startGame();
    }
    void cleanup() { m_table.reset(); }

    // Klondike uses 4 foundations, 7 tableau piles and one stock. Pile numbers beyond these, the
    // reserve and an area or pile that does not exist have to read -1.
    void unusedPilesReadEmpty()
    {
        for (short pile = 0; pile < TableModel::kMaxPiles; ++pile) {
            QCOMPARE(play().GetTop(area::Reserve, pile), short(-1));
            if (pile >= 4) QCOMPARE(play().GetTop(area::Foundation, pile), short(-1));
            if (pile >= 7) QCOMPARE(play().GetTop(area::Tableau, pile), short(-1));
            if (pile >= 1) QCOMPARE(play().GetTop(area::Stock, pile), short(-1));
        }
        QCOMPARE(play().GetTop(area::Waste, 0), short(-1));
        QCOMPARE(play().GetTop(area::Stock, 0), short(23));
        QCOMPARE(play().GetTop(7, 0), short(-1));
        QCOMPARE(play().GetTop(area::Tableau, 21), short(-1));
        // Tableau 0 is dealt a single card, at position 0, so position 5 lies above its top.
        QCOMPARE(play().GetPicID(area::Tableau, 0, 5), short(-1));
    }

    // Faces are numbered from 1 through the suits in turn: Num 0 in suit 1 gives 0 + 13 + 1 = 14.
    void colourFollowsTheSuit()
    {
        for (short id = 0; id < 52; ++id) {
            const short suit = play().Suit(id);
            QCOMPARE(play().Color(id), short(suit == 1 || suit == 3 ? 1 : 0));
            QCOMPARE(play().Face(id), short(play().Num(id) + 13 * suit + 1));
        }
    }

    void lastCardOffAPileLeavesItEmptyWithItsMarker()
    {
        m_table->arrange({"tableau 0: 90", "tableau 1: T1"});
        const short nine = m_table->card("90");
        QVERIFY(play().MoveCard(nine, area::Tableau, 1, 1, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(play().GetTop(area::Tableau, 0), short(-1));
        QCOMPARE(m_table->line("tableau 1"), QStringLiteral("tableau 1: T1 90"));
        // The marker has to show where the first card of the emptied pile would lie, at position
        // 0.
        const SpriteId marker = TableController::MarkerSprite(area::Tableau, 0);
        QVERIFY(m_table->surface.isVisible(marker));
        QCOMPARE(m_table->surface.pos(marker),
                 QPoint(app::layout().GetCordX(0, 0, 0), app::table().GetCordY(0, 0, 0)));
    }

    void uncoveringAFaceDownCardTurnsItAndRecordsKind3()
    {
        m_table->arrange({"tableau 0: #50 90", "tableau 1: T1"});
        QVERIFY(play().MoveCard(m_table->card("90"), 0, 1, 1, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: 50"));
        const short five = m_table->card("50");
        // FaceMode is -1 for a card lying face up and 0 for one face down. The 50 has Num 4 in
        // suit 0, so its face picture is 4 + 0 + 1 = 5.
        QCOMPARE(play().FaceMode(five), short(-1));
        QCOMPARE(m_table->surface.picture(TableController::CardSprite(five)), (PictureRef{PictureKind::Face, 5}));
        // The move and the turning it causes share one record: tMod tells of the turned card,
        // while SCell and SPos hold the place the 90 came from.
        QCOMPARE(m_table->recorded(), 1);
        QCOMPARE(lastTrans().tMod, std::int32_t(TableModel::UncoveredTurned));
        QCOMPARE(lastTrans().SCell, short(0));
        QCOMPARE(lastTrans().SPos, short(1));
    }

    // Same layout and move as in the test before; only the mode differs, so the 50 staying face
    // down is due to JournalMove alone.
    void journalMovesTurnNothingAndRecordNothing()
    {
        m_table->arrange({"tableau 0: #50 90", "tableau 1: T1"});
        QVERIFY(play().MoveCard(m_table->card("90"), 0, 1, 1, TableModel::JournalMove, 0, 0, -1));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: #50"));
        QCOMPARE(m_table->recorded(), 0);
    }

    void carriedCardsKeepTheirOrder()
    {
        m_table->arrange({"tableau 0: #K0 T1 93 82", "tableau 1: J3"});
        // The last argument but one counts the cards riding on the moved one, here 93 and 82. The
        // record keeps the same count in mCards, without the T1 itself.
        QVERIFY(play().MoveCard(m_table->card("T1"), 0, 1, 1, TableModel::PlainMove, 1, 2, -1));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: K0"));
        QCOMPARE(m_table->line("tableau 1"), QStringLiteral("tableau 1: J3 T1 93 82"));
        QCOMPARE(play().GetTop(0, 0), short(0));
        QCOMPARE(play().GetTop(0, 1), short(3));
        QCOMPARE(lastTrans().mCards, short(2));
        // Each card lies above the one it rests on.
        QVERIFY(m_table->surface.isAbove(TableController::CardSprite(m_table->card("82")),
                                         TableController::CardSprite(m_table->card("93"))));
        QVERIFY(m_table->surface.isAbove(TableController::CardSprite(m_table->card("93")),
                                         TableController::CardSprite(m_table->card("T1"))));
    }

    // Thirteen cards fill positions 0 to 12. Position 13 is the next one on top, so the place
    // asked for is in order and it is the full pile that refuses.
    void aFullFoundationTakesNoFourteenthCard()
    {
        m_table->arrange({"foundation 0: A0 20 30 40 50 60 70 80 90 T0 J0 Q0 K0", "tableau 0: A1"});
        QVERIFY(!play().MoveCard(m_table->card("A1"), 3, 0, 13, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(m_table->line("tableau 0"), QStringLiteral("tableau 0: A1"));
        QCOMPARE(play().GetTop(3, 0), short(12));
        QCOMPARE(m_table->recorded(), 0);
    }

    // The card moved is the 90, at the bottom of tableau 0 with the 81 on it. Tableau 1 holds one
    // card, so its next position is 1 and 5 would leave a gap. Carrying 0 would strand the 81, and
    // carrying 3 asks for cards that are not there.
    void movesToPlacesThatDoNotExistAreRefused_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("pile");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("carried");
        QTest::newRow("reserve") << 4 << 0 << 0 << 0;
        QTest::newRow("area 7") << 7 << 0 << 0 << 0;
        QTest::newRow("pile 30") << 0 << 30 << 0 << 0;
        QTest::newRow("negative pile") << 0 << -1 << 0 << 0;
        QTest::newRow("not on top") << 0 << 1 << 5 << 0;
        QTest::newRow("own pile") << 0 << 0 << 1 << 0;
        QTest::newRow("leaves cards behind") << 0 << 1 << 1 << 0;
        QTest::newRow("carries more than lies on it") << 0 << 1 << 1 << 3;
    }
    void movesToPlacesThatDoNotExistAreRefused()
    {
        QFETCH(int, cell);
        QFETCH(int, pile);
        QFETCH(int, pos);
        QFETCH(int, carried);
        m_table->arrange({"tableau 0: 90 81", "tableau 1: T1"});
        const QStringList before = m_table->table();
        QVERIFY(!play().MoveCard(m_table->card("90"), short(cell), short(pile), short(pos),
                                 TableModel::PlainMove, 0, short(carried), -1));
        QCOMPARE(m_table->table(), before);
        QCOMPARE(m_table->recorded(), 0);
        QVERIFY(!play().MoveCard(99, 0, 1, 1, TableModel::PlainMove, 0, 0, -1));
    }

    void aDeepTableauPileGrows()
    {
        // 22 cards on one pile of a seven-pile game, whose piles hold 21 at first.
        m_table->arrange({"tableau 0: #K0 #K1 #K2 #K3 #Q0 #Q1 #Q2 #Q3 #J0 #J1 #J2 #J3 #T0 "
                          "#T1 #T2 #T3 #90 #91 #92 #93 #80 81"});
        QCOMPARE(play().GetTop(0, 0), short(21));
        QCOMPARE(play().GetPicID(0, 0, 21), m_table->card("81"));
        QCOMPARE(play().GetPicID(0, 0, 0), m_table->card("K0"));
        m_table->arrange({"tableau 0: #K0 #K1 #K2 #K3 #Q0 #Q1 #Q2 #Q3 #J0 #J1 #J2 #J3 #T0 "
                          "#T1 #T2 #T3 #90 #91 #92 #93 #80 81", "tableau 1: 72"});
        // Growth has to work for a move as well as for arrange: with the top at 21 the 72 goes to
        // position 22. The 81 is read again because growing must keep the cards already there.
        QVERIFY(play().MoveCard(m_table->card("72"), 0, 0, 22, TableModel::PlainMove, 0, 0, -1));
        QCOMPARE(play().GetTop(0, 0), short(22));
        QCOMPARE(play().GetPicID(0, 0, 22), m_table->card("72"));
        QCOMPARE(play().GetPicID(0, 0, 21), m_table->card("81"));
    }

    void placingAnimatesInEvenSteps()
    {
        m_table->arrange({"tableau 0: 90", "tableau 1: T1"});
        const short nine = m_table->card("90");
        const SpriteId sprite = TableController::CardSprite(nine);
        // The start point is set before tracing is switched on, so the trace holds only the steps
        // made by PlaceCard.
        m_table->surface.MoveSprite(sprite, 1000, 3000);
        m_table->surface.traceMoves = true;
        m_table->surface.trace.clear();
        const int stepsBefore = m_table->surface.animationSteps;
        play().PlaceCard(nine, 0, 1, 1, 3, -1, true);
        const int x = app::layout().GetCordX(0, 1, 1);
        const int y = app::table().GetCordY(0, 1, 1);
        QCOMPARE(m_table->surface.animationSteps - stepsBefore, 3);
        QCOMPARE(m_table->surface.trace.size(), 3);
        const double dx = x - 1000, dy = y - 3000;
        // Each expected point is worked out from the start, so rounding does not add up, and step
        // 3 lands on the target. A dx of 100 would give 1033, 1067 and 1100.
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(m_table->surface.trace[i - 1].second,
                     QPoint(RoundToInt(1000 + dx * i / 3), RoundToInt(3000 + dy * i / 3)));
        }
        QCOMPARE(m_table->surface.trace.last().second, QPoint(x, y));
        QVERIFY(m_table->surface.isAbove(sprite, TableController::CardSprite(m_table->card("T1"))));
    }

    void clearAllEmptiesTheTable()
    {
        RecordingSurface& s = m_table->surface;
        // The height is set to 2000 so that its return to 1440 shows; the width has to stay as it
        // is.
        s.SetSize(TableController::CardSprite(0), 1065, 2000);
        play().ClearAll();
        QCOMPARE(s.createdCount(SpriteKind::Card), 0);
        QCOMPARE(s.createdCount(SpriteKind::Home), 0);
        QCOMPARE(s.createdCount(SpriteKind::Right), 0);
        QVERIFY(!s.isVisible(TableController::CardSprite(0)));
        QVERIFY(!s.isVisible({SpriteKind::Stock, 0}));
        QVERIFY(!s.isVisible({SpriteKind::Waste, 0}));
        QCOMPARE(s.sprite(TableController::CardSprite(0)).size, QSize(1065, 1440));
        QCOMPARE(play().GetTop(area::Stock, 0), short(-1));
        QCOMPARE(play().GetTop(area::Tableau, 6), short(-1));
        QCOMPARE(play().BaseCard(), short(0));
        QCOMPARE(play().Num(0), short(-1));
        // A second clear and moves on the empty table do no harm.
        play().ClearAll();
        QVERIFY(!play().MoveCard(0, 0, 0, 0, TableModel::PlainMove, 0, 0, -1));
    }

    void changeDecksPutsTheBackOnEveryFaceDownCard()
    {
        // The marker picture is neither a face nor a back, so a card still showing it afterwards
        // was left alone by ChangeDecks.
        for (short id = 0; id < 52; ++id)
            m_table->surface.SetPicture(TableController::CardSprite(id), {PictureKind::Marker, 0});
        app::tableController().ChangeDecks();
        QCOMPARE(app::tableController().BackPicture(), int(BackgroundSettings::GetDeckIndex()));
        int backs = 0;
        for (short id = 0; id < 52; ++id) {
            const PictureRef shown = m_table->surface.picture(TableController::CardSprite(id));
            if (play().FaceMode(id) == 0) {
                QCOMPARE(shown, (PictureRef{PictureKind::Back, app::tableController().BackPicture()}));
                ++backs;
            } else {
                QCOMPARE(shown, (PictureRef{PictureKind::Marker, 0}));
            }
        }
        // One card lies face up on each of the 7 tableau piles; 21 covered tableau cards and 24
        // stock cards make the 45 backs.
        QCOMPARE(backs, 52 - 7);
    }

private:
    std::unique_ptr<TableFixture> m_table;
};

QUORREL_TEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
