// The header of a game file: written in the print form, read back, and
// refused when truncated or damaged.
#include "core/App.h"
#include "text/TextForms.h"
#include "storage/GameFileHeader.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

GameFileHeader sample()
{
    GameFileHeader h;
    h.GameName = "Klondike";
    h.GameNo = qint64(123);
    h.Time = 75;
    h.Moves = 10;
    h.Score = -12;
    h.Percentage = 15;
    h.GOrder = 0; h.GBase = 0; h.GCards = 0; h.HOrder = 6; h.HSpace = 12; h.HPiles = 7;
    h.HAK = 0; h.HMulti = 1; h.RPiles = 0; h.RCards = 0; h.MOrder = 0; h.Suits = 2;
    return h;
}

// The row "17 lines" drops a single line and expects a truncated header, so SplitLines must leave
// no empty entry after the closing line end: 18 entries here, against 19 from a plain split.
QStringList sampleLines()
{
    return SplitLines(FormatGameFileHeader(sample()));
}

// Created and CreationDate are left out, as sample() does not set them; readBackFromAFile checks
// them on their own.
bool sameFields(const GameFileHeader& a, const GameFileHeader& b)
{
    return a.GameName == b.GameName && a.GameNo == b.GameNo && a.Time == b.Time
        && a.Moves == b.Moves && a.Score == b.Score && a.Percentage == b.Percentage
        && a.Definition() == b.Definition();
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and data row, so the app
// objects are made fresh each time. The prompts, the settings and the folder belong to the test
// object: they outlive those app objects and keep their contents from one test to the next.
class TestGameFileHeader : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    MemorySettings memory;
    QTemporaryDir dir;

    // Each call overwrites the same game.qv0, so only the last file written can be read. Leaving
    // the function closes the file, which puts the bytes on disk before the caller opens the path.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath("game.qv0");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void init()
    {
        Services services;
        services.prompts = &prompts;
        services.settings = &memory;
        app::Create(services);
    }
    void cleanup() { app::Release(); }

    void writtenInThePrintForm()
    {
        const QString text = FormatGameFileHeader(sample());
        QVERIFY(text.endsWith("\r\n"));
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.size(), 19);  // 18 lines and the empty tail
        QCOMPARE(lines[0], QString("Klondike"));
        // A number that is not negative has a blank in the sign's place and another after it; for
        // -12 below, the minus takes the first blank's place.
        QCOMPARE(lines[1], QString(" 123 "));
        QCOMPARE(lines[2], QString(" 75 "));
        QCOMPARE(lines[4], QString("-12 "));
        QCOMPARE(lines[11], QString(" 7 "));
        QCOMPARE(lines[17], QString(" 2 "));
    }

    void readBackFromAFile()
    {
        // The extra line after the 18 header lines stands for the rest of a game file: the reader
        // has to stop at the header and not count it as damage.
        const QString path = write(FormatGameFileHeader(sample()).toUtf8()
                                   + " 10            0             0 \r\n");
        GameFileHeader h;
        QCOMPARE(ReadGameFileHeader(path, h), HeaderProblem::None);
        QVERIFY(sameFields(h, sample()));
        QCOMPARE(h.Score, qint16(-12));
        QVERIFY(h.Created.isValid());
        QVERIFY(!h.CreationDate.isEmpty());
    }

    void nameLineIsTakenWhole_data()
    {
        QTest::addColumn<QString>("name");
        // Names that would come back changed if the line were split at commas, stripped of its
        // quotes or trimmed.
        QTest::newRow("comma") << "Klondike, hard";
        QTest::newRow("quotes and blanks") << "  \"My\" game  ";
        QTest::newRow("non-ASCII") << "Jeu é";
    }
    void nameLineIsTakenWhole()
    {
        QFETCH(QString, name);
        GameFileHeader in = sample();
        in.GameName = name;
        GameFileHeader out;
        QCOMPARE(ReadGameFileHeader(write(FormatGameFileHeader(in).toUtf8()), out), HeaderProblem::None);
        QCOMPARE(out.GameName, name);
    }

    void singleByteFilesRead()
    {
        QByteArray bytes = FormatGameFileHeader(sample()).toUtf8();
        // In UTF-8 the byte E9 opens a three-byte character, but a line end follows it here. The
        // file is therefore not valid UTF-8, and the reader has to take it as one byte per
        // character.
        bytes.replace("Klondike", "Jeu \xe9");  // Latin-1 e acute
        GameFileHeader out;
        QCOMPARE(ReadGameFileHeader(write(bytes), out), HeaderProblem::None);
        QCOMPARE(out.GameName, QString("Jeu é"));
    }

    void lenientSeparatorsAndLineEnds()
    {
        QStringList lines = sampleLines();
        // Tabs and extra blanks around the 75, no blank after the -12, and below a join with "\n"
        // alone: none of these may change a value.
        lines[2] = "\t  75\t";
        lines[4] = "  -12";
        GameFileHeader h;
        QCOMPARE(ParseGameFileHeader(SplitLines(lines.join("\n")), h), HeaderProblem::None);
        QVERIFY(sameFields(h, sample()));
    }

    // The game goes on with the number's kind: a number read from the
    // header is recorded plain, a text stays a text.
    void theGameNumberKeepsItsKind_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("print form") << " 4711 " << QVariant(qint64(4711)) << " 4711 ";
        QTest::newRow("bare digits") << "4711" << QVariant(qint64(4711)) << " 4711 ";
        QTest::newRow("negative") << "-5 " << QVariant(qint64(-5)) << "-5 ";
        // Too large for 32 bits, so the number has to be held as a qint64.
        QTest::newRow("fifteen digits") << " 123456789012345 " << QVariant(qint64(123456789012345)) << " 123456789012345 ";
        QTest::newRow("fraction") << " 12.5 " << QVariant(12.5) << " 12.5 ";
        QTest::newRow("text") << "ABC" << QVariant(QString("ABC")) << "ABC";
    }
    void theGameNumberKeepsItsKind()
    {
        QFETCH(QString, line);
        QFETCH(QVariant, number);
        QFETCH(QString, written);
        QStringList lines = sampleLines();
        lines[1] = line;
        GameFileHeader h;
        QCOMPARE(ParseGameFileHeader(lines, h), HeaderProblem::None);
        // The type is compared as well as the value, because QVariant treats numbers of different
        // types as equal when their values are: 4711 held as a double would pass the next check.
        QCOMPARE(h.GameNo.typeId(), number.typeId());
        QCOMPARE(h.GameNo, number);
        // Writing back brings numbers into the print form, so bare "4711" becomes " 4711 ", while
        // the text "ABC" gets no blanks.
        QCOMPARE(SplitLines(FormatGameFileHeader(h))[1], written);
    }

    void aTextOfDigitsIsWrittenAsANumber()
    {
        // The kind is lost on the way through a file: the text "987654" is written as " 987654 ",
        // and a line of that form is read as a number.
        GameFileHeader h = sample();
        h.GameNo = QString("987654");
        QCOMPARE(SplitLines(FormatGameFileHeader(h))[1], QString(" 987654 "));
    }

    void damagedHeadersAreRefused_data()
    {
        QTest::addColumn<int>("line");  // 0-based; -1: drop lines from the end
        // The replacement for the line, or with line -1 the count of lines to drop: "17" leaves 18
        // - 17 = 1 line, the name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        const int truncated = int(HeaderProblem::Truncated);
        const int bad = int(HeaderProblem::BadValue);
        QTest::newRow("17 lines") << -1 << "1" << truncated;
        QTest::newRow("name only") << -1 << "17" << truncated;
        QTest::newRow("empty number") << 1 << "" << bad;
        QTest::newRow("time not a number") << 2 << "x75" << bad;
        QTest::newRow("time fraction") << 2 << "7.5" << bad;
        QTest::newRow("time beyond 32 bits") << 2 << "4294967296" << bad;
        // 40000 would fit an unsigned 16-bit field but is above 32767, the signed limit.
        QTest::newRow("moves beyond 16 bits") << 3 << "40000" << bad;
        QTest::newRow("empty score") << 4 << "" << bad;
        QTest::newRow("two values on a line") << 9 << " 6            12 " << bad;
        // The damage sits on the last line, after 17 good ones, so this row shows that nothing is
        // stored before the whole header has been checked.
        QTest::newRow("last value text") << 17 << "two" << bad;
    }
    void damagedHeadersAreRefused()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, problem);
        QStringList lines = sampleLines();
        if (line < 0)
            lines = lines.mid(0, lines.size() - text.toInt());
        else
            lines[line] = text;
        // Starts from a filled header with a marker name; a refused parse must leave the caller's
        // name as it was.
        GameFileHeader h = sample();
        h.GameName = "untouched";
        QCOMPARE(int(ParseGameFileHeader(lines, h)), problem);
        QCOMPARE(h.GameName, QString("untouched"));
        // The same through a file.
        GameFileHeader fromFile;
        fromFile.GameName = "untouched";
        QCOMPARE(int(ReadGameFileHeader(write((lines.join("\r\n") + "\r\n").toUtf8()), fromFile)), problem);
        QCOMPARE(fromFile.GameName, QString("untouched"));
        QVERIFY(!HeaderProblemText(HeaderProblem(problem)).isEmpty());
    }

    void missingOrEmptyFiles()
    {
        GameFileHeader h;
        QCOMPARE(ReadGameFileHeader(dir.filePath("none.qv0"), h), HeaderProblem::Unreadable);
        QCOMPARE(ReadGameFileHeader(QString(), h), HeaderProblem::Unreadable);
        // A folder exists but cannot be read as a file, so it counts as unreadable. The empty file
        // below can be opened and merely lacks its lines, hence Truncated.
        QCOMPARE(ReadGameFileHeader(dir.path(), h), HeaderProblem::Unreadable);
        QCOMPARE(ReadGameFileHeader(write(""), h), HeaderProblem::Truncated);
    }

    void generalDateText()
    {
        const QDate day(2024, 3, 9);
        // At midnight the text is the date alone, with no time after it.
        QCOMPARE(GeneralDateText(QDateTime(day, QTime(0, 0))),
                 QLocale::system().toString(day, QLocale::ShortFormat));
        const QString withTime = GeneralDateText(QDateTime(day, QTime(13, 5, 7)));
        QVERIFY(withTime.startsWith(QLocale::system().toString(day, QLocale::ShortFormat) + " "));
        // Only minutes and seconds are looked for, since the hour may appear as 13 or as 1
        // depending on the locale. Neither 05 nor 07 is part of the date 9 March 2024, so a match
        // comes from the time.
        QVERIFY(withTime.contains("05"));
        QVERIFY(withTime.contains("07"));
        QCOMPARE(GeneralDateText(QDateTime()), QString());
    }
};

QUORREL_TEST_MAIN(TestGameFileHeader)
#include "tst_gamefileheader.moc"
