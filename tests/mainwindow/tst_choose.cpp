// The number chooser's logic: the range it accepts, the range label, the
// games and players it offers, and the numbered deal it starts.
#include "core/App.h"
#include "game/Game.h"
#include "mainwindow/NumberChooser.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

class TestChoose : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession();
        // Ann is made the current player and Bob is not, which the later tests use to see whether
        // a selection switched players.
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), true);
        PlayerSettings::SetPlayerName(2, QStringLiteral("Bob"), false);
    }
    void cleanup() { m_table.reset(); }

    // The range index is the number of nines in the upper bound, so 6 gives 999999 and 4 gives
    // 9999. Both ends are excluded: with index 4 the accepted numbers run from 1 to 9998.
    void acceptsOnlyWholeNumbersInsideTheRange_data()
    {
        QTest::addColumn<int>("rangeIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("accepted");  // 0: refused
        QTest::newRow("zero") << 6 << "0" << qint64(0);
        QTest::newRow("one") << 6 << "1" << qint64(1);
        QTest::newRow("below the largest") << 6 << "999998" << qint64(999998);
        QTest::newRow("the largest") << 6 << "999999" << qint64(0);
        QTest::newRow("beyond") << 6 << "1000000" << qint64(0);
        QTest::newRow("blanks around") << 6 << " 4711 " << qint64(4711);
        QTest::newRow("leading zeros") << 6 << "007" << qint64(7);
        QTest::newRow("negative") << 6 << "-5" << qint64(0);
        QTest::newRow("fraction") << 6 << "12.5" << qint64(0);
        QTest::newRow("exponent") << 6 << "1e3" << qint64(0);
        QTest::newRow("word") << 6 << "abc" << qint64(0);
        QTest::newRow("empty") << 6 << "" << qint64(0);
        // This is more than 64 bits can hold. It must be refused, not wrapped round to some number
        // inside the range.
        QTest::newRow("too many digits") << 6 << "99999999999999999999999" << qint64(0);
        QTest::newRow("four digits, the largest") << 4 << "9999" << qint64(0);
        QTest::newRow("four digits") << 4 << "9998" << qint64(9998);
    }
    void acceptsOnlyWholeNumbersInsideTheRange()
    {
        QFETCH(int, rangeIndex);
        QFETCH(QString, text);
        QFETCH(qint64, accepted);
        OptionSettings::RangeIndex.Save(qint16(rangeIndex));
        // Zero can stand for a refusal because zero itself is never an accepted number, so the two
        // cases cannot be confused.
        QCOMPARE(NumberChooser::AcceptedNumber(text).value_or(0), accepted);
    }

    void theRangeLabelGroupsThousands_data()
    {
        QTest::addColumn<int>("rangeIndex");
        QTest::addColumn<QString>("label");
        QTest::newRow("default") << 6 << "0 and 999,999";
        QTest::newRow("four") << 4 << "0 and 9,999";
        // The label names the excluded ends, so "0 and 9" offers the numbers 1 to 8.
        QTest::newRow("one") << 1 << "0 and 9";
    }
    void theRangeLabelGroupsThousands()
    {
        QFETCH(int, rangeIndex);
        QFETCH(QString, label);
        OptionSettings::RangeIndex.Save(qint16(rangeIndex));
        QCOMPARE(NumberChooser::RangeText(), label);
        QCOMPARE(NumberChooser::RefusalMessage(), QStringLiteral("Please enter a number between ") + label);
        // The drawn text has to be plain digits: with a thousands separator the conversion would
        // give 0 and fail the lower check. Each row tests a single random draw.
        const qint64 drawn = NumberChooser::NewNumberText().toLongLong();
        QVERIFY(drawn >= 1 && drawn <= NumberChooser::LargestNumber());
    }

    void offersTheCatalogueOnTheCurrentGameAndThePlayers()
    {
        const QStringList games = NumberChooser::GameNames();
        QCOMPARE(games.mid(0, 2), (QStringList{QStringLiteral("Klondike"), QStringLiteral("Klondike Reversed")}));
        // With no game in play the chooser starts on the first entry. After Excel is dealt, the
        // index must point to it in the same order that GameNames() returned.
        QCOMPARE(NumberChooser::InitialGameIndex(), 0);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Excel"), 5));
        QCOMPARE(games.value(NumberChooser::InitialGameIndex()), QStringLiteral("Excel"));
        QCOMPARE(NumberChooser::PlayerNames(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
        QCOMPARE(NumberChooser::CurrentPlayerIndex(), 0);
    }

    void aRefusedNumberChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("the largest") << "999999";
        QTest::newRow("not a number") << "twelve";
    }
    void aRefusedNumberChangesNothing()
    {
        QFETCH(QString, text);
        // Game and player are both valid, so the number alone causes the refusal. It has to be
        // checked before anything is stored: Ann must still be the current player and no game may
        // have been dealt.
        QVERIFY(!NumberChooser::Select(QStringLiteral("Lawn"), QStringLiteral("Bob"), text));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Please enter a number between 0 and 999,999"));
        QCOMPARE(m_table->prompts.messages.last().icon, MsgIcon::Information);
        QCOMPARE(PlayerSettings::CurrentPlayer(), QStringLiteral("Ann"));
        QCOMPARE(app::game().Game_Status(), short(Game::NoGame));
    }

    void anAcceptedNumberDealsThatGameForTheChosenPlayer()
    {
        QVERIFY(NumberChooser::Select(QStringLiteral("Lawn"), QStringLiteral("Bob"), QStringLiteral("4711")));
        // An accepted number passes without any message. The session must then hold the chosen
        // game and number as a new game with its clock at zero.
        QVERIFY(m_table->prompts.messages.isEmpty());
        QCOMPARE(PlayerSettings::CurrentPlayer(), QStringLiteral("Bob"));
        const Game& session = app::game();
        QCOMPARE(session.Game_Status(), short(Game::InPlay));
        QCOMPARE(session.GameName(), QStringLiteral("Lawn"));
        QCOMPARE(session.GameNo().toLongLong(), 4711);
        QCOMPARE(session.Time(), 0);
        QCOMPARE(session.Game_LoadingType(), short(Game::NewGame));
    }
};

QUORREL_TEST_MAIN(TestChoose)
#include "tst_choose.moc"
