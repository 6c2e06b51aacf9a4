// Score files: where they lie, the lines written, reading damaged files and
// dates written elsewhere, and player names that must not lead elsewhere.
#include "core/App.h"
#include "text/DateText.h"
#include "core/GameCatalogue.h"
#include "stats/PlayerScoreFile.h"
#include "stats/ScoreStore.h"
#include "support/ScoreFixture.h"
#include "support/NamedPipes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// Dates read from texts are wall-clock dates and times.
QDateTime wall(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

// The iterator promises no order, so the list is sorted: two listings of the same tree compare
// equal whatever order the folders were read in. Hidden files are included. Folders themselves are
// not listed, so a new empty folder would not show.
QStringList allFilesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

}  // namespace

// Most tests follow one path: the fixture names the players, a file is written by AddScore or put
// there raw, OpenAllScore loads the table, and the counts, records and prompts are checked. The
// player list, clock and prompt queues live in the fixture, while the store is reached through
// app::scores(). A test must therefore name its players before it touches the store.
class TestScoreFile : public QObject {
    Q_OBJECT
    ScoreFixture f;

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so each row
    // gets its own SetUp and TearDown.
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void fileLiesInTheMakerFolderBesideTheDataFolder()
    {
        f.SetPlayers({"Player1"});
        // The player's name follows "Quorrel 6.0" without a separator, giving "Quorrel
        // 6.0Player1.sre" here. This is why characters in a name can alter the path.
        const QString expected = ScoreFixture::MakerFolder() + "/Quorrel 6.0Player1.sre";
        QCOMPARE(ScoreFilePath("Player1"), expected);
        // Both sides are reduced to their parent folder, so equality means that the data folder
        // and the score file are neighbours, not that one holds the other.
        QCOMPARE(QFileInfo(app::catalogue().AppDir()).absolutePath(), QFileInfo(expected).absolutePath());

        // The members of EndedGame run name, game number, time, moves, score: 312 seconds, 140
        // moves and 346 points here. Won is passed separately.
        QVERIFY(app::scores().AddScore(EndedGame{"Klondike", 48213, 312, 140, 346}, 1));
        QVERIFY(QFile::exists(expected));
        QVERIFY(QDir(app::catalogue().AppDir()).entryList(QStringList{"*.sre"}, QDir::Files).isEmpty());
    }

    // Each row gives the exact bytes of one record: date, game, number, time, moves, score and
    // won, ended by CR LF. Texts stand in quotes and numbers are bare.
    void lineIsInTheWriteForm_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QVariant>("gameNo");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("won");
        QTest::addColumn<QByteArray>("line");
        const QDateTime evening(QDate(2005, 12, 14), QTime(21, 5, 46));
        QTest::newRow("won game") << evening << QVariant(48213) << 346 << 1
                                  << QByteArray("\"12/14/2005 9:05:46 PM\",\"Klondike\",48213,312,140,346,1\r\n");
        QTest::newRow("negative score") << evening << QVariant(7) << -12 << 0
                                        << QByteArray("\"12/14/2005 9:05:46 PM\",\"Klondike\",7,312,140,-12,0\r\n");
        // A game number held as text keeps its quotes and leading zeros. Written as a number,
        // "00123" would come back as 123.
        QTest::newRow("game number as text") << evening << QVariant("00123") << 5 << 0
                                             << QByteArray("\"12/14/2005 9:05:46 PM\",\"Klondike\",\"00123\",312,140,5,0\r\n");
        // At 0:00 the time part is left out, so readers have to take a date alone as midnight.
        QTest::newRow("midnight: the date alone") << QDateTime(QDate(2006, 1, 2), QTime(0, 0)) << QVariant(1) << 5 << 1
                                                  << QByteArray("\"1/2/2006\",\"Klondike\",1,312,140,5,1\r\n");
    }
    void lineIsInTheWriteForm()
    {
        QFETCH(QDateTime, now);
        QFETCH(QVariant, gameNo);
        QFETCH(int, score);
        QFETCH(int, won);
        QFETCH(QByteArray, line);
        f.SetPlayers({"Player1"});
        f.clock.now = now;
        QVERIFY(app::scores().AddScore(EndedGame{"Klondike", gameNo, 312, 140, score}, qint16(won)));
        // The whole file is compared, so a first record must bring no heading or other bytes with
        // it.
        QCOMPARE(ScoreFixture::ReadFile("Player1"), line);
    }

    void recordsReadBackAsWritten()
    {
        // With two players named, the records go to the first one: the name read back below is
        // "Zoë". The letter outside ASCII also takes the name through the file path and back.
        f.SetPlayers({"Zoë", "Bob"});
        ScoreStore& score = app::scores();
        QVERIFY(score.AddScore(EndedGame{"Klondike Reversed", 77, 300, 10, -105}, 0));
        // One minute is added so that the first two records differ in date: 9:05:46 PM for the
        // first, 21:06:46 for the second.
        f.clock.now = f.clock.now.addSecs(60);
        QVERIFY(score.AddScore(EndedGame{"Lawn", QVariant("12a"), 95, 61, 412}, 1));
        // A fraction is a valid game number too and must survive the trip through text as 2.5.
        QVERIFY(score.AddScore(EndedGame{"Excel", 2.5, 1, 2, 3}, 1));

        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 3);
        QCOMPARE(score.DamagedLines(), 0);
        const ScoreRecord first = score.GetScore(1);
        QCOMPARE(first.DateText, QString("12/14/2005 9:05:46 PM"));
        QCOMPARE(first.GameName, QString("Klondike Reversed"));
        QCOMPARE(first.GameNo.toLongLong(), 77);
        // The kind of the game number counts as well as its value: 77 has to come back as a
        // number, while "12a" below stays a text.
        QVERIFY(IsNumberGameNo(first.GameNo));
        QCOMPARE(first.Time, 300);
        QCOMPARE(first.Moves, 10);
        QCOMPARE(first.Score, -105);
        QCOMPARE(first.Won, qint16(0));
        QCOMPARE(first.Player, QString("Zoë"));
        const ScoreRecord second = score.GetScore(2);
        QCOMPARE(second.Recorded, wall(QDate(2005, 12, 14), QTime(21, 6, 46)));
        QCOMPARE(second.GameNo, QVariant("12a"));
        QCOMPARE(score.GetScore(3).GameNo.toDouble(), 2.5);
        QCOMPARE(score.GetScore(4).GameName, QString());  // past the end: empty

        score.OpenAllScore();  // opening again starts from empty
        // Still 3 and not 6: opening replaces the table instead of adding to it.
        QCOMPARE(score.ScoreTop(), 3);
        score.CloseScore();
        QCOMPARE(score.ScoreTop(), 0);
    }

    // One bad line must cost only itself. Of the nine lines, the first and the Excel line are
    // sound, the blank one counts as nothing, and the other six are damaged: no commas, six items,
    // "abc" as time, 99999999999 beyond a 32-bit int, an unreadable date, and a last line that
    // stops after four items.
    void damagedLinesAreSkippedAndCounted()
    {
        f.SetPlayers({"Ann"});
        const QByteArray bytes = ScoreFixture::Line("Klondike", "1", 100, 50, 300, 1)
            + "garbage without any commas\r\n"
            + "\"12/14/2005 9:05:46 PM\",\"Lawn\",2,100,50,300\r\n"                // six items
            + "\"12/14/2005 9:05:46 PM\",\"Lawn\",3,abc,50,300,1\r\n"              // not a number
            + "\"12/14/2005 9:05:46 PM\",\"Lawn\",4,99999999999,50,300,1\r\n"      // out of range
            + ScoreFixture::Line("Lawn", "5", 100, 50, 300, 1, "not a date")
            + "\r\n"                                                             // blank: no record, no damage
            + ScoreFixture::Line("Excel", "6", 10, 5, 30, 0)
            + "\"12/14/2005 9:05:46 PM\",\"Impact\",7,1";                        // cut short
        ScoreFixture::WriteFile("Ann", bytes);

        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 2);
        QCOMPARE(score.GetScore(1).GameName, QString("Klondike"));
        QCOMPARE(score.GetScore(2).GameName, QString("Excel"));
        QCOMPARE(score.DamagedLines(), 6);
        QCOMPARE(ScoreFixture::ReadFile("Ann"), bytes);  // nothing rewritten
    }

    void appendAfterACutShortLineStandsOnItsOwnLine()
    {
        f.SetPlayers({"Ann"});
        // The file ends inside a date, without a line end. If the new record were simply added
        // there, fragment and record would form one damaged line and the new game would be lost.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 300, 1) + "\"12/14/2005 9:0");
        QVERIFY(app::scores().AddScore(EndedGame{"Lawn", 9, 20, 30, 40}, 0));

        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 2);
        QCOMPARE(score.GetScore(2).GameName, QString("Lawn"));
        QCOMPARE(score.GetScore(2).Score, 40);
        // The fragment stays in the file and is counted as damage. It is neither repaired nor
        // removed.
        QCOMPARE(score.DamagedLines(), 1);
    }

    void linesOfOlderSingleByteFilesStillRead()
    {
        f.SetPlayers({"Ann"});
        QByteArray latin1 = ScoreFixture::Line("Jeu", "1", 100, 50, 300, 1);
        // The byte is put in after the line is built, so it reaches the file raw. E9 is é in
        // Latin-1, but followed by "t" it is not valid UTF-8, so the line can only be read as
        // single-byte text.
        latin1.replace("Jeu", "Jeu \xe9t\xe9");
        ScoreFixture::WriteFile("Ann", latin1 + ScoreFixture::Line("Solitär", "2", 100, 50, 300, 1));
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 2);
        QCOMPARE(score.GetScore(1).GameName, QString("Jeu été"));
        QCOMPARE(score.GetScore(2).GameName, QString("Solitär"));
    }

    // The expected values fix the rules of reading: day and month follow the locale, yet the
    // month-first form and the ISO form are also read under locales that write dates otherwise. A
    // date alone means midnight, and blanks around the text don't matter. Text that is no real
    // date gives an invalid QDateTime and not a nearby one.
    void datesReadInEveryKnownForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime evening = wall(QDate(2005, 12, 14), QTime(21, 5, 46));
        const QDateTime midnight = wall(QDate(2005, 12, 14), QTime(0, 0));
        QTest::newRow("US form") << "en_US" << "12/14/2005 9:05:46 PM" << evening;
        QTest::newRow("US date alone") << "en_US" << "12/14/2005" << midnight;
        // Year 05 has to become 2005, not 1905.
        QTest::newRow("US two-digit year") << "en_US" << "12/14/05 9:05:46 PM" << evening;
        // 12:30 AM is half past midnight, so hour 12 becomes 0. In the US order 1/2 is the second
        // of January.
        QTest::newRow("US morning") << "en_US" << "1/2/2006 12:30:00 AM" << wall(QDate(2006, 1, 2), QTime(0, 30));
        QTest::newRow("German form") << "de_DE" << "14.12.2005 21:05:46" << evening;
        QTest::newRow("British form") << "en_GB" << "14/12/2005 21:05:46" << evening;
        QTest::newRow("C locale form") << "C" << "14 Dec 2005 21:05:46" << evening;
        QTest::newRow("month-first in Germany") << "de_DE" << "12/14/2005 9:05:46 PM" << evening;
        QTest::newRow("month-first in C locale") << "C" << "12/14/2005 9:05:46 pm" << evening;
        QTest::newRow("ISO with blank") << "de_DE" << "2005-12-14 21:05:46" << evening;
        QTest::newRow("ISO with T") << "en_US" << "2005-12-14T21:05:46" << evening;
        QTest::newRow("ISO date alone") << "en_GB" << "2005-12-14" << midnight;
        QTest::newRow("blanks around") << "en_US" << "  12/14/2005 9:05:46 PM " << evening;
        QTest::newRow("no such day") << "en_US" << "2/30/2005 9:05:46 PM" << QDateTime();
        // Hour 13 cannot go with PM. It is refused rather than read as 13:05.
        QTest::newRow("hour out of range") << "en_US" << "12/14/2005 13:05:46 PM" << QDateTime();
        QTest::newRow("trailing rubbish") << "en_US" << "12/14/2005 9:05:46 PM x" << QDateTime();
        QTest::newRow("empty") << "en_US" << "" << QDateTime();
    }
    void datesReadInEveryKnownForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // The default locale belongs to the whole process, so it is set before the text is read
        // and each row sets its own.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(ReadDateText(text), expected);
    }

    // The locales differ in the order of the parts, the separators, the day-half marks and, as in
    // fa_IR, even the digits. What GeneralDateText writes must be readable by ReadDateText under
    // the same locale.
    void datesWrittenInTheLocaleReadBack_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "en_GB", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "fa_IR", "bg_BG",
                                 "fi_FI", "hu_HU", "ar_EG", "C"})
            QTest::newRow(name) << QString(name);
    }
    void datesWrittenInTheLocaleReadBack()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // The three moments cover an evening hour, single-digit parts, and a midnight without a
        // time part. 1999 and 2031 lie on either side of 2000, so assuming one fixed century would
        // miss one of them.
        for (const QDateTime& when : {QDateTime(QDate(2005, 12, 14), QTime(21, 5, 46)),
                                      QDateTime(QDate(2031, 1, 2), QTime(9, 0, 1)),
                                      QDateTime(QDate(1999, 7, 4), QTime(0, 0))}) {
            const QString text = GeneralDateText(when);
            // The date goes into a quoted item on a single line, so a quote or a line feed in it
            // would break the record.
            QVERIFY2(!text.contains('"') && !text.contains('\n'), qPrintable(text));
            // The moment is local but the reader yields wall-clock values marked UTC. Date and
            // time are therefore carried over unconverted, or the result would depend on the time
            // zone.
            QCOMPARE(ReadDateText(text), wall(when.date(), when.time()));
        }
    }

    void fileWrittenInAnotherLocaleStillLoads()
    {
        // German dates put the day first, so 12/14/2005 can't be read by the locale's own form:
        // there is no month 14. Both lines need the forms that are tried regardless of locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        f.SetPlayers({"Ann"});
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 300, 1, "12/14/2005 9:05:46 PM")
                                           + ScoreFixture::Line("Lawn", "2", 10, 5, 30, 0, "2006-01-02 08:00:00"));
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 2);
        QCOMPARE(score.GetScore(1).Recorded, wall(QDate(2005, 12, 14), QTime(21, 5, 46)));
        QCOMPARE(score.GetScore(2).Recorded, wall(QDate(2006, 1, 2), QTime(8, 0)));
    }

    // The name becomes part of a path, so each row is one way to leave the intended file name:
    // separators, a backslash, control characters, or no name at all.
    void hostileNameNeverWritesOrDeletesElsewhere_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("climbs out") << "/../../victim";
        QTest::newRow("into a sub-folder") << "/Favorites/victim";
        QTest::newRow("backslash") << "..\\victim";
        QTest::newRow("line break") << "vic\ntim";
        // The nul is joined on as a QChar because a plain literal would end at it and the name
        // would be just "vic".
        QTest::newRow("nul") << QString("vic") + QChar(0) + "tim";
        QTest::newRow("empty") << "";
    }
    void hostileNameNeverWritesOrDeletesElsewhere()
    {
        QFETCH(QString, player);
        const QString home = QDir::homePath();
        // A file where the naive path of "/../../victim" would end.
        const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir().mkpath(dataRoot);
        QFile victim(dataRoot + "/victim.sre");
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("keep me");
        victim.close();
        // Called for its effect on the disk alone, ahead of the listing, so that nothing it
        // creates is taken for a change made by the calls below.
        app::catalogue().FavFolder();
        const QStringList before = allFilesUnder(home);

        f.SetPlayers({player});
        // An empty path is the sign of a refused name. AddScore then has to return false.
        QCOMPARE(ScoreFilePath(player), QString());
        QVERIFY(!app::scores().AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1));
        // The queued Yes confirms the clearing. Without it ClearStat could stop at the question
        // and the test would say nothing about deleting.
        f.prompts.answers.enqueue(MsgAnswer::Yes);
        app::scores().ClearStat();
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), 0);

        // The listing shows files that were added or removed, but not altered contents, so the
        // victim is read as well.
        QCOMPARE(allFilesUnder(home), before);
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("keep me"));
    }

    void unwritableFileRecordsNothing()
    {
        f.SetPlayers({"Ann"});
        // Opening a folder for writing fails whatever rights the user has, which a read-only file
        // would not ensure.
        QVERIFY(QDir().mkpath(ScoreFixture::MakerFolder() + "/Quorrel 6.0Ann.sre"));  // a folder in its place
        QVERIFY(!app::scores().AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1));
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), 0);
        // A file that can't be opened holds no lines to judge, so it does not add to the damaged
        // lines.
        QCOMPARE(app::scores().DamagedLines(), 0);
    }

    // Dots are harmful only next to a separator. The name ".." gives "Quorrel 6.0...sre", an
    // ordinary file name, so such players must be recorded like the others.
    void namesWithDotsAreRecordedBesideTheOthers_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("two dots") << "..";
        QTest::newRow("dots inside") << "Ann..Lee";
        QTest::newRow("a trailing dot") << "J.R.";
    }
    void namesWithDotsAreRecordedBesideTheOthers()
    {
        QFETCH(QString, player);
        f.SetPlayers({player});
        const QString path = ScoreFilePath(player);
        // The "x" is a throwaway name: absolutePath cuts it off and leaves the maker folder in the
        // same form as the left side.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(ScoreFixture::MakerFolder() + "/x").absolutePath());
        QVERIFY(app::scores().AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1));
        QVERIFY(f.prompts.messages.isEmpty());
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), 1);
        QCOMPARE(app::scores().GetScore(1).Player, player);
    }

    void aRecordThatCannotBeWrittenIsTold_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder in the file's place") << "Ann" << "folder";
        // Opening a pipe with nobody at the other end can block, so a store that opens it like a
        // plain file would hang here instead of failing.
        QTest::newRow("a pipe in the file's place") << "Ann" << "fifo";
        QTest::newRow("a name no file can have") << "Ann/Lee" << "";
    }
    void aRecordThatCannotBeWrittenIsTold()
    {
        QFETCH(QString, player);
        QFETCH(QString, obstacle);
        f.SetPlayers({player});
        // Put together by hand because a refused name has no path of its own, and because the
        // reading message must contain exactly this text.
        const QString path = ScoreFixture::MakerFolder() + "/Quorrel 6.0" + player + ".sre";
        if (obstacle == "folder") QVERIFY(QDir().mkpath(path));
        if (obstacle == "fifo") QVERIFY(MakeFifo(path));
        QVERIFY(!app::scores().AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1));
        // One failed record brings one message, naming the player whose game was not kept.
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY2(f.prompts.lastMessage().contains(player), qPrintable(f.prompts.lastMessage()));
        // Reading the store tells that a file could not be read.
        f.prompts.messages.clear();
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), 0);
        // For "Ann/Lee" nothing lies on the disk, so there is no file whose reading could fail and
        // no message to expect.
        if (!obstacle.isEmpty()) {
            QVERIFY(!app::scores().ReadComplete());
            QCOMPARE(f.prompts.messages.size(), 1);
            QVERIFY(f.prompts.lastMessage().contains(path));
        }
    }

    void aWonFieldOtherThanOneOrZeroIsDamage_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<bool>("sound");
        QTest::newRow("won") << 1 << true;
        QTest::newRow("lost") << 0 << true;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("minus one") << -1 << false;
    }
    void aWonFieldOtherThanOneOrZeroIsDamage()
    {
        QFETCH(int, won);
        QFETCH(bool, sound);
        f.SetPlayers({"Ann"});
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "1", 100, 50, 300, won));
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), sound ? 1 : 0);
        QCOMPARE(app::scores().DamagedLines(), sound ? 0 : 1);
        // Damage is told as well as counted: a single message for the bad line, none for a sound
        // file.
        QCOMPARE(f.prompts.messages.size(), sound ? 0 : 1);
    }

    // The line form has no escape for quotes, so quotes and line breaks are dropped on writing.
    // The name becomes "Odd gamename" and the game number 4"2 becomes 42, with the record still on
    // one line.
    void quotesAndLineBreaksNeverBreakALine()
    {
        f.SetPlayers({"Ann"});
        QVERIFY(app::scores().AddScore(EndedGame{"Odd \"game\"\r\nname", QVariant("4\"2"), 1, 2, 3}, 1));
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QCOMPARE(score.ScoreTop(), 1);
        QCOMPARE(score.DamagedLines(), 0);
        QCOMPARE(score.GetScore(1).GameName, QString("Odd gamename"));
        QCOMPARE(score.GetScore(1).GameNo, QVariant("42"));
    }
};

QUORREL_TEST_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
