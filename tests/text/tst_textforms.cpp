// The write and print line forms and their reader.
#include "text/Rounding.h"
#include "text/TextForms.h"
#include "support/TestMain.h"

#include <limits>

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Expected texts are spelled out in full, so a changed blank or line end
// fails.
class TestTextForms : public QObject {
    Q_OBJECT
private slots:
    void splitItems_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("commas") << "7,6,12" << QStringList{"7", "6", "12"};
        QTest::newRow("blank runs") << " 7    6\t12 " << QStringList{"7", "6", "12"};
        // Runs of blanks count as one separator, so a line printed in zones reads back as its bare
        // numbers.
        QTest::newRow("print zones") << " 1            -3 " << QStringList{"1", "-3"};
        QTest::newRow("comma with blanks") << "7 , 6" << QStringList{"7", "6"};
        QTest::newRow("quoted text") << "\"New Game 01\",5" << QStringList{"New Game 01", "5"};
        QTest::newRow("quoted comma") << "\"a, b\",\"c\"" << QStringList{"a, b", "c"};
        // Two commas in a row enclose an empty item, whereas an empty line yields no items at all.
        QTest::newRow("empty between commas") << "1,,3" << QStringList{"1", "", "3"};
        QTest::newRow("empty quoted") << "\"\"" << QStringList{""};
        QTest::newRow("unclosed quote") << "\"abc" << QStringList{"abc"};
        QTest::newRow("empty line") << "" << QStringList{};
        // Number signs don't group as quotes do, so the blank inside splits the date in two and
        // the signs stay on.
        QTest::newRow("date") << "#2024-01-02 10:00:00#" << QStringList{"#2024-01-02", "10:00:00#"};
    }
    void splitItems()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, items);
        QCOMPARE(SplitItems(line), items);
    }

    // Unlike SplitItems, this reader ends an unquoted item only at the comma: "Read Me" keeps its
    // inner blank and loses just the outer ones.
    void firstTextItem()
    {
        QCOMPARE(FirstTextItem("\"a, b\",1"), QString("a, b"));
        QCOMPARE(FirstTextItem("  Read Me  , 2"), QString("Read Me"));
        QCOMPARE(FirstTextItem(""), QString());
    }

    // CR LF, a lone LF and a lone CR each end one line. A break at the very end opens no further
    // line, so two breaks after "a" give "a" and one empty line.
    void splitLines()
    {
        QCOMPARE(SplitLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(SplitLines("a\r\n\r\n"), (QStringList{"a", ""}));
        QCOMPARE(SplitLines(""), QStringList{});
    }

    void writeAndPrintForms()
    {
        QCOMPARE(WriteLine({WriteText("x y"), WriteNumber(-3), WriteNumber(12)}), QString("\"x y\",-3,12\r\n"));
        QCOMPARE(PrintNumber(12), QString(" 12 "));
        QCOMPARE(PrintNumber(-12), QString("-12 "));
        QCOMPARE(PrintNumber(0), QString(" 0 "));
        // The smallest 64-bit value has no positive counterpart in its type, so a form that
        // negates first would fail here.
        QCOMPARE(PrintNumber(std::numeric_limits<qint64>::min()), QString("-9223372036854775808 "));
        // A number too wide for one zone pushes the next one to the zone after.
        QCOMPARE(PrintZoneLine({1234567890123LL, 1}), QString(" 1234567890123 ") + QString(13, ' ') + " 1 \r\n");
        // Zones are 14 columns wide: "-1 " takes 3, so 11 blanks follow before the next number.
        QCOMPARE(PrintZoneLine({-1, 2}), QString("-1 ") + QString(11, ' ') + " 2 \r\n");
    }

    // The flags say which width accepts the item. Where both are false, the value 0 is a mere
    // filler that the test never compares.
    void parseIntegers_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ok16");
        QTest::addColumn<bool>("ok32");
        QTest::addColumn<qint32>("value");
        QTest::newRow("plain") << "12" << true << true << 12;
        QTest::newRow("blanks") << " -12 " << true << true << -12;
        QTest::newRow("16-bit max") << "32767" << true << true << 32767;
        // One past the 16-bit maximum must fail there and still parse as 32 bits.
        QTest::newRow("beyond 16 bits") << "32768" << false << true << 32768;
        QTest::newRow("32-bit min") << "-2147483648" << false << true << std::numeric_limits<qint32>::min();
        QTest::newRow("beyond 32 bits") << "2147483648" << false << false << 0;
        QTest::newRow("leading zeros") << "007" << true << true << 7;
        QTest::newRow("minus zero") << "-0" << true << true << 0;
        QTest::newRow("plus sign") << "+5" << true << true << 5;
        // Length alone must not reject a number: leading zeros are harmless, while twenty nines
        // overflow.
        QTest::newRow("twenty digits, small") << "00000000000000000012" << true << true << 12;
        QTest::newRow("twenty digits, large") << "99999999999999999999" << false << false << 0;
        QTest::newRow("minus alone") << "-" << false << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << false << 0;
        QTest::newRow("fraction") << "1.5" << false << false << 0;
        QTest::newRow("text") << "abc" << false << false << 0;
        QTest::newRow("empty") << "" << false << false << 0;
        QTest::newRow("hex") << "0x10" << false << false << 0;
    }
    void parseIntegers()
    {
        QFETCH(QString, item);
        QFETCH(bool, ok16);
        QFETCH(bool, ok32);
        QFETCH(qint32, value);
        qint16 a = 0;
        qint32 b = 0;
        QCOMPARE(ParseInt16(item, a), ok16);
        QCOMPARE(ParseInt32(item, b), ok32);
        // The result is checked only after a successful parse, and widened because QCOMPARE wants
        // both sides of one type.
        if (ok16) QCOMPARE(qint32(a), value);
        if (ok32) QCOMPARE(b, value);
    }

    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; values off the tie, such as
    // 2.4999, round to the nearest.
    void roundHalfEven()
    {
        QCOMPARE(RoundHalfEven(0.5), 0.0);
        QCOMPARE(RoundHalfEven(1.5), 2.0);
        QCOMPARE(RoundHalfEven(2.5), 2.0);
        // A negative zero passes too, as it compares equal to 0.0.
        QCOMPARE(RoundHalfEven(-0.5), 0.0);
        QCOMPARE(RoundHalfEven(-1.5), -2.0);
        QCOMPARE(RoundHalfEven(2.4999), 2.0);
        QCOMPARE(RoundHalfEven(-2.6), -3.0);
    }

    void decodeFileText()
    {
        QCOMPARE(DecodeFileText("Jeu \xc3\xa9"), QString("Jeu é"));
        // A lone E9 byte is not valid UTF-8, so the text has to be read in a single-byte encoding
        // instead.
        QCOMPARE(DecodeFileText("Jeu \xe9"), QString("Jeu é"));
    }
};

QUORREL_TEST_MAIN(TestTextForms)
#include "tst_textforms.moc"
