// The deal generator and the shuffle, against values written down from an
// independent model of the generator (tools/deal_golden.py).
#include "core/App.h"
#include "engine/DealRandom.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "engine/Shuffle.h"
#include "platform/IClock.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QSet>

namespace {

// Gives the deal order of a game number in a fresh vector, which ShuffleDeck fills through its
// last argument. Some tests compare the returned order; others call this just to put a deal
// between two uses of the number generator.
std::vector<short> shuffled(double number)
{
    std::vector<short> order;
    ShuffleDeck(number, 52, order);
    return order;
}

// A braced list has no type that the << of a data row could take, so this names it as the
// std::vector<short> that the "expected" column is declared with. QFETCH must ask for that same
// type.
std::vector<short> list(std::initializer_list<short> values) { return values; }

// A clock that stands still until a test sets `now`. Services holds a pointer to it, so it must
// live until app::Release(), and a new value of `now` is seen by the next reading without creating
// the app again.
class FixedClock : public IClock {
public:
    QDateTime now;
    QDateTime Now() const override { return now; }
};

}  // namespace

// Goes from the bottom up: first the bare generator and its two ways of seeding, then the shuffle
// built on it, then the numbers drawn for new games. The shuffle tests also check that deals and
// the shared generator behind NewNumberGenerator() do not disturb each other. The tests that need
// a clock create the app themselves and release it at the end.
class TestDealRandom : public QObject {
    Q_OBJECT
private slots:
    void drawsTheClassicSequenceFromTheStartState()
    {
        DealRandom g;
        QCOMPARE(g.State(), 0x50000u);
        // The drawn value is the new state divided by 2^24 (16777216), so it lies below 1. Here
        // 0xb49ec3 is 11837123, which gives about 0.7055. A float holds 24 significant bits, so
        // the division loses nothing.
        QCOMPARE(g.Draw(), float(0xb49ec3) / 16777216.0f);
        QCOMPARE(g.State(), 0xb49ec3u);
        g.Draw();
        QCOMPARE(g.State(), 0x888e7au);
        g.Draw();
        QCOMPARE(g.State(), 0x945b55u);
    }

    void resetTakesTheWholeStateFromTheSeed()
    {
        // The old states include both ends of the 24-bit range. One common result shows that Reset
        // lets nothing of the earlier state through, unlike Reseed below.
        for (std::uint32_t before : {0u, 0x123456u, 0xFFFFFFu}) {
            DealRandom g;
            g.SetState(before);
            g.Reset(-10.0f);
            QCOMPARE(g.State(), 0x53e080u);
        }
    }

    void reseedMixesTheNumberIntoTheState_data()
    {
        QTest::addColumn<double>("seed");
        QTest::addColumn<uint>("state");
        // Both expected states end in ef, the low byte of the start state 0xABCDEF. In these rows
        // the number changes the upper two bytes and the low byte survives.
        QTest::newRow("12345") << 12345.0 << 0x5c48efu;
        QTest::newRow("1") << 1.0 << 0x3ff0efu;
    }
    void reseedMixesTheNumberIntoTheState()
    {
        QFETCH(double, seed);
        QFETCH(uint, state);
        DealRandom g;
        // The result of Reseed depends on the state before it, so the expected values hold for
        // this start state alone.
        g.SetState(0xABCDEF);
        g.Reseed(seed);
        QCOMPARE(g.State(), std::uint32_t(state));
    }

    void shufflesAsTheIndependentModel_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<std::vector<short>>("expected");
        QTest::newRow("1") << 1.0 << list({20, 2, 5, 24, 50, 6, 18, 14, 43, 11, 30, 41, 42, 16, 25, 8, 21, 7, 22, 0, 38, 32, 46, 3, 12, 4, 44, 29, 39, 13, 23, 15, 1, 48, 36, 17, 10, 47, 19, 34, 27, 28, 26, 45, 31, 9, 37, 33, 35, 40, 49, 51});
        QTest::newRow("2") << 2.0 << list({33, 15, 17, 35, 14, 49, 29, 25, 11, 21, 41, 40, 20, 26, 34, 46, 30, 50, 48, 8, 23, 32, 47, 10, 19, 28, 42, 12, 16, 18, 31, 39, 6, 43, 13, 24, 45, 27, 4, 38, 44, 5, 37, 0, 1, 9, 3, 2, 36, 7, 22, 51});
        QTest::newRow("4711") << 4711.0 << list({11, 43, 45, 15, 40, 50, 9, 6, 35, 3, 23, 22, 42, 49, 18, 1, 14, 0, 16, 26, 10, 25, 36, 32, 7, 30, 31, 2, 44, 38, 27, 51, 17, 39, 5, 19, 8, 46, 20, 33, 12, 29, 24, 13, 48, 37, 28, 34, 4, 41, 47, 21});
        QTest::newRow("999999") << 999999.0 << list({17, 49, 2, 20, 46, 3, 15, 12, 40, 8, 28, 27, 42, 14, 23, 6, 19, 4, 48, 30, 38, 41, 5, 1, 11, 50, 13, 29, 9, 43, 37, 25, 35, 24, 7, 51, 10, 32, 33, 16, 44, 26, 47, 36, 39, 34, 31, 18, 22, 0, 45, 21});
        // The number goes in as a double and need be neither positive nor whole: -3 and 0.5 have
        // deals of their own. The card values count from 0 to 51.
        QTest::newRow("-3") << -3.0 << list({14, 46, 47, 17, 43, 0, 12, 9, 37, 5, 25, 41, 6, 45, 20, 3, 16, 2, 18, 28, 38, 26, 36, 27, 44, 50, 11, 29, 8, 10, 23, 31, 33, 4, 39, 48, 32, 30, 49, 35, 13, 34, 22, 42, 40, 19, 1, 51, 7, 24, 15, 21});
        QTest::newRow("0.5") << 0.5 << list({8, 40, 41, 12, 37, 50, 6, 3, 32, 0, 20, 49, 1, 7, 16, 35, 48, 43, 13, 24, 51, 23, 28, 34, 45, 30, 31, 42, 5, 38, 26, 10, 15, 2, 4, 17, 22, 33, 46, 47, 36, 29, 39, 11, 21, 44, 14, 25, 19, 18, 27, 9});
    }
    void shufflesAsTheIndependentModel()
    {
        QFETCH(double, number);
        QFETCH(std::vector<short>, expected);
        QCOMPARE(shuffled(number), expected);
    }

    void earlierDrawsDoNotChangeADeal()
    {
        const std::vector<short> first = shuffled(4711);
        // A thousand draws and a reseed move the shared generator far from where the first deal
        // met it. The second deal must still depend on 4711 alone.
        for (int i = 0; i < 1000; ++i) NewNumberGenerator().Draw();
        NewNumberGenerator().Reseed(777);
        QCOMPARE(shuffled(4711), first);
    }

    // A deal leaves the new numbers' generator as it found it: the draws
    // for new games go on as if nothing had been dealt.
    void aDealLeavesTheGeneratorAsItFoundIt()
    {
        for (const std::uint32_t state : {0x50000u, 0xABCDEFu, 0u, 0xFFFFFFu}) {
            NewNumberGenerator().SetState(state);
            shuffled(4711);
            QCOMPARE(NewNumberGenerator().State(), state);
        }
    }

    // New numbers drawn one after another at one reading of the clock, with
    // a deal between each two (as when a new game looks for a winnable
    // deal), are new numbers, not the same one again.
    void numbersDrawnAtOneClockReadingDoNotRepeatAcrossDeals()
    {
        FixedClock clock;
        // The clock stays at 10:00:00.250 for all the draws, so the time cannot be what makes the
        // numbers differ. They differ only if the generator's state carries on from one draw to
        // the next, which a deal that left its own state behind would spoil.
        clock.now = QDateTime(QDate(2026, 12, 18), QTime(10, 0, 0, 250));
        Services services;
        services.clock = &clock;
        app::Create(services);
        // A set keeps one copy of equal numbers, so its size is the count of different ones.
        QSet<qint64> numbers;
        constexpr int kDraws = 50;
        for (int i = 0; i < kDraws; ++i) {
            const qint64 number = RandomGameNumber(6);
            numbers.insert(number);
            shuffled(double(number));
        }
        // Released before the check, because a failing QVERIFY2 returns from the function at once
        // and would skip anything after it.
        app::Release();
        // 50 * 9 / 10 is 45, so at least 46 different numbers are needed. That leaves room for a
        // few chance repeats among six-digit numbers, while a generator set back by each deal
        // would fail clearly.
        QVERIFY2(numbers.size() > kDraws * 9 / 10, qPrintable(QString::number(numbers.size())));
    }

    void gameNumberTextMustBeANumber_data()
    {
        QTest::addColumn<QVariant>("gameNo");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("int") << QVariant(4711) << true << 4711.0;
        // This value does not fit in 32 bits, so a conversion by way of int would change it.
        QTest::newRow("int64") << QVariant(qint64(123456789012)) << true << 123456789012.0;
        QTest::newRow("text") << QVariant(QStringLiteral("4711")) << true << 4711.0;
        QTest::newRow("text with blanks") << QVariant(QStringLiteral(" 12 ")) << true << 12.0;
        QTest::newRow("letters") << QVariant(QStringLiteral("12a")) << false << 0.0;
        QTest::newRow("empty text") << QVariant(QString()) << false << 0.0;
        QTest::newRow("nothing") << QVariant() << false << 0.0;
        // Qt's conversion from text to double reads "inf" as infinity and reports success, so
        // GameNumberValue has to ask for a finite value as well.
        QTest::newRow("infinite") << QVariant(QStringLiteral("inf")) << false << 0.0;
    }
    void gameNumberTextMustBeANumber()
    {
        QFETCH(QVariant, gameNo);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> number = GameNumberValue(gameNo);
        QCOMPARE(number.has_value(), valid);
        // An empty optional must not be dereferenced, so the 0.0 in the refused rows is just a
        // filler.
        if (valid) QCOMPARE(*number, value);
    }

    void randomNumbersStayInTheirRange_data()
    {
        QTest::addColumn<int>("digits");
        // The limit is 10 to the power of the digits and is itself excluded. Digit counts outside
        // 1 to 15 are held at the nearer end. Numbers below 10^15 are also exact as doubles, the
        // type in which the shuffle takes them.
        QTest::addColumn<qint64>("limit");
        QTest::newRow("1 digit") << 1 << qint64(10);
        QTest::newRow("6 digits") << 6 << qint64(1000000);
        QTest::newRow("15 digits") << 15 << qint64(1000000000000000);
        QTest::newRow("0 held at 1") << 0 << qint64(10);
        QTest::newRow("40 held at 15") << 40 << qint64(1000000000000000);
    }
    void randomNumbersStayInTheirRange()
    {
        QFETCH(int, digits);
        QFETCH(qint64, limit);
        FixedClock clock;
        Services services;
        services.clock = &clock;
        app::Create(services);
        // The step is 997013 ms, a little over 16 minutes, which gives 87 readings over the day.
        // The odd 13 ms make the fraction of the second vary too.
        for (int ms = 0; ms < 86400000; ms += 997 * 1000 + 13) {
            clock.now = QDateTime(QDate(2024, 1, 1), QTime::fromMSecsSinceStartOfDay(ms));
            const qint64 number = RandomGameNumber(digits);
            QVERIFY2(number >= 1 && number < limit, qPrintable(QString::number(number)));
        }
        app::Release();
    }

    void randomNumberIsSeededBySecondsSinceMidnight_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<qint64>("number");
        QTest::newRow("10:00:00") << QTime(10, 0, 0) << qint64(35091);
        // Half a second later gives another number, so the milliseconds count: the two times are
        // 36000 and 36000.5 seconds after midnight.
        QTest::newRow("10:00:00.5") << QTime(10, 0, 0, 500) << qint64(284359);
    }
    void randomNumberIsSeededBySecondsSinceMidnight()
    {
        QFETCH(QTime, time);
        QFETCH(qint64, number);
        FixedClock clock;
        clock.now = QDateTime(QDate(2024, 1, 1), time);
        Services services;
        services.clock = &clock;
        app::Create(services);
        // The number depends on the generator's earlier state as well as on the time, so the state
        // is fixed here, after the app is created and right before the draw.
        NewNumberGenerator().SetState(0);
        QCOMPARE(RandomGameNumber(6), number);
        app::Release();
    }
};

QUORREL_TEST_MAIN(TestDealRandom)
#include "tst_dealrandom.moc"
