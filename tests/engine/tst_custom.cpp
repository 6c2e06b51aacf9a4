// Game definitions: the standard games, ".gam" files of the studio, the
// definition in a game file's header, the preview and the display names.
#include "core/App.h"
#include "text/Names.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "storage/GameFileHeader.h"
#include "platform/Pictures.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QPainter>

Q_DECLARE_METATYPE(GameDefinition)

namespace {

// The ten numbers a studio file carries differ here from those of every standard game: HPiles is 5
// against 7, HMulti 0 against 1, Suits 1 against 2. A field that a load forgets therefore cannot
// pass by chance. Keep that property when changing a value; several tests also rely on RPiles 2
// and RCards 3.
GameDefinition odd()
{
    GameDefinition d;
    d.GameName = "Before";
    d.HPiles = 5;
    d.HOrder = 3;
    d.HSpace = 2;
    d.HAK = 1;
    d.HMulti = 0;
    d.GOrder = 4;
    d.GBase = 6;
    d.GCards = 1;
    d.Suits = 1;
    d.MOrder = 9;
    d.RPiles = 2;
    d.RCards = 3;
    return d;
}

// A file that cannot be opened gives an empty array, so comparing the result with expected text
// fails instead of stopping the run.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed when f goes out of scope, so the bytes are on disk for the next reader as
// soon as this returns. A failing QVERIFY leaves this helper and records the failure, but does not
// return from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class TestCustom : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    // The application gets plain pointers to this object and to prompts, so both are members that
    // outlive the Release() in cleanup().
    MemorySettings memory;

    // Looked up on each call, because init() creates the application anew for each test and a
    // reference kept from an earlier one would be stale.
    Definitions& custom() { return app::definitions(); }
    QString gam(const QString& name) { return app::catalogue().GamesFolder() + "/" + name + ".gam"; }

private slots:
    // The order matters: the folders are wiped before the application exists, the services are
    // filled in before Create() receives them, and the catalogue is set up last. Assigning a new
    // FakePrompts drops messages and unused answers of the previous test, which the message counts
    // below depend on.
    void init()
    {
        WipeProgramFolders();
        prompts = FakePrompts();
        Services services;
        services.prompts = &prompts;
        services.settings = &memory;
        app::Create(services);
        SetupCatalogue();
    }
    // Qt Test calls this after a failed test too, so the next init() never meets an application
    // that is still running.
    void cleanup() { app::Release(); }

    void standardGames_data()
    {
        QTest::addColumn<QString>("name");
        // Same order as in a .gam file: the seven tableau numbers, then the three foundation
        // numbers. For Klondike Reversed the last three are 5, 12, 4, where base 12 is the King
        // and 4 is the number of cards laid home at the start.
        QTest::addColumn<QList<int>>("values");  // HPiles HOrder HSpace HAK HMulti Suits MOrder GOrder GBase GCards
        QTest::newRow("Klondike") << "Klondike" << QList<int>{7, 6, 12, 0, 1, 2, 0, 0, 0, 0};
        QTest::newRow("Klondike Reversed") << "Klondike Reversed" << QList<int>{7, 1, 0, 0, 1, 2, 0, 5, 12, 4};
        QTest::newRow("Lawn") << "Lawn" << QList<int>{7, 5, 13, 0, 1, 2, 0, 0, 0, 0};
        QTest::newRow("Excel") << "Excel" << QList<int>{7, 7, 12, 0, 1, 2, 0, 0, 0, 0};
        QTest::newRow("Impact") << "Impact" << QList<int>{7, 8, 12, 0, 1, 2, 0, 0, 0, 0};
    }
    void standardGames()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, values);
        custom().SetDefinition(odd());
        QVERIFY(custom().Init(name));
        const Definitions& c = custom();
        QCOMPARE(c.GameName(), name);
        // Must list the fields in the order of the "values" column, since the two lists are
        // compared position by position.
        const QList<int> got{c.HPiles(), c.HOrder(), c.HSpace(), c.HAK(), c.HMulti(),
                             c.Suits(), c.MOrder(), c.GOrder(), c.GBase(), c.GCards()};
        QCOMPARE(got, values);
        QCOMPARE(c.RPiles(), qint16(2));  // the reserve stays as it was
        QCOMPARE(c.RCards(), qint16(3));
    }

    void unknownNamesChangeNothing()
    {
        // Names are matched exactly: a lower-case first letter or a trailing blank is enough to
        // make a standard game unknown.
        for (const QString& name : {QString("klondike"), QString("Nope"), QString(""), QString("Lawn ")}) {
            custom().SetDefinition(odd());
            QVERIFY(!custom().Init(name));
            QVERIFY(!custom().StandardGame(name));
            // Compares the whole definition, including the name "Before", so a failed Init() may
            // not even change the name.
            QCOMPARE(custom().Definition(), odd());
        }
    }

    void savingKlondikeAsANewGame()
    {
        QVERIFY(custom().Init("Klondike"));
        // The two flags are mAdd and mGameEdit, as named in the overwrite test below. No such file
        // exists yet, so no question comes first and the success message is the only one.
        QVERIFY(custom().SaveStudioGame("New Game 01", true, false));
        // The exact bytes matter: quoted name, commas without blanks, and CR LF after every line,
        // the last one included.
        QCOMPARE(readAll(gam("New Game 01")), QByteArray("\"New Game 01\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n"));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QString("Successfully Saved Game : New Game 01"));
        QCOMPARE(prompts.messages[0].icon, MsgIcon::Information);
        // The catalogue lists it, and it loads back from its file.
        QCOMPARE(app::catalogue().GetGameID("New Game 01"), qint16(6));
        // IsOriginal() is true for a game that comes from a studio file; the broken-file test
        // below relies on the same answer.
        QVERIFY(app::catalogue().IsOriginal("New Game 01"));
        // Without this the Klondike values would still be in memory and the checks below would
        // pass even if nothing were read.
        custom().SetDefinition(odd());
        QVERIFY(custom().Init("New Game 01"));
        QCOMPARE(custom().GameName(), QString("New Game 01"));
        QCOMPARE(custom().HOrder(), qint16(6));
        QCOMPARE(custom().HSpace(), qint16(12));
        QCOMPARE(custom().Suits(), qint16(2));
        QCOMPARE(custom().RPiles(), qint16(2));  // not in the file
    }

    void negativeNumbersAreWrittenWithTheirSign()
    {
        GameDefinition d = odd();
        d.GameName = "Neg";
        d.MOrder = -1;
        // The text follows the fields of d: 5,3,2,1,0,1 are HPiles to Suits, -1 is MOrder, and
        // 4,6,1 are GOrder, GBase and GCards. RPiles and RCards are left out.
        QCOMPARE(Definitions::StudioFileText(d), QByteArray("\"Neg\"\r\n5,3,2,1,0,1,-1\r\n4,6,1\r\n"));
    }

    void invalidNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        // These nine characters are not allowed in Windows file names, and the game name becomes
        // the file name. Each one is placed inside an otherwise valid name so that it alone causes
        // the refusal.
        for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
            QTest::newRow(c) << QString("My %1 Game").arg(QLatin1String(c));
        // Names that would not stay one file inside the games folder.
        for (const char* name : {".", "..", " Leading", "Trailing ", "Tab\tInside", "Line\nBreak"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void invalidNamesAreRefused()
    {
        QFETCH(QString, name);
        // Loads a complete definition first, so that the name is the only reason left to refuse
        // the save.
        QVERIFY(custom().Init("Klondike"));
        QVERIFY(!Definitions::IsValidGameName(name));
        QVERIFY(!custom().SaveStudioGame(name, true, false));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QString("Please Enter a valid Game Name"));
        QCOMPARE(prompts.messages[0].icon, MsgIcon::None);
        QCOMPARE(prompts.messages[0].buttons, MsgButtons::Ok);
        // A refused name must leave no trace: no file in the games folder, and the catalogue still
        // at its five standard games.
        QVERIFY(QDir(app::catalogue().GamesFolder()).isEmpty());
        QCOMPARE(app::catalogue().TotalGames(), qint16(5));
    }

    void validNames()
    {
        // The empty string passes IsValidName(), while Definitions::IsValidGameName() refuses it
        // in the test above. The two checks are not interchangeable.
        for (const QString& name : {QString("New Game 01"), QString("Klondike (easy) #2 + é"), QString("")})
            QVERIFY(IsValidName(name));
    }

    void overwriteAsksOnlyWhenAddingANewGame_data()
    {
        QTest::addColumn<bool>("mAdd");
        QTest::addColumn<bool>("mGameEdit");
        // A row with -1 queues no answer and expects no question; the others hold the enum value
        // as an int. Of the flag pairs used here, only adding without editing asks.
        QTest::addColumn<int>("answer");  // MsgAnswer given, -1 none asked
        QTest::addColumn<bool>("written");
        QTest::newRow("add, refused") << true << false << int(MsgAnswer::No) << false;
        QTest::newRow("add, accepted") << true << false << int(MsgAnswer::Yes) << true;
        QTest::newRow("edit") << true << true << -1 << true;
        QTest::newRow("not adding") << false << false << -1 << true;
    }
    void overwriteAsksOnlyWhenAddingANewGame()
    {
        QFETCH(bool, mAdd);
        QFETCH(bool, mGameEdit);
        QFETCH(int, answer);
        QFETCH(bool, written);
        // Differs from Lawn, which is 7,5,13,0,1,2,0 and 0,0,0, so any real write changes the
        // bytes and the last comparison can tell a kept file from a replaced one.
        const QByteArray before = "\"Mine\"\r\n4,0,0,0,0,1,0\r\n1,1,1\r\n";
        writeFile(gam("Mine"), before);
        QVERIFY(custom().Init("Lawn"));
        // Must be queued before the save, because the question is answered while SaveStudioGame()
        // is still running.
        if (answer >= 0) prompts.answers.enqueue(MsgAnswer(answer));
        QCOMPARE(custom().SaveStudioGame("Mine", mAdd, mGameEdit), written);
        if (answer >= 0) {
            QCOMPARE(prompts.messages[0].text,
                     QString("Another Game exists with the same name. Do you want to overwrite ?"));
            QCOMPARE(prompts.messages[0].icon, MsgIcon::Error);
            QCOMPARE(prompts.messages[0].buttons, MsgButtons::YesNo);
        } else {
            QCOMPARE(prompts.messages.size(), 1);
            QCOMPARE(prompts.messages[0].icon, MsgIcon::Information);
        }
        QCOMPARE(readAll(gam("Mine")) != before, written);
    }

    void unwritableFileIsReportedNotClaimed()
    {
        // A folder cannot be opened as a file for writing, so the save fails when it opens its
        // target. With mAdd false no overwrite question comes first, which leaves the error as the
        // single message.
        QVERIFY(QDir().mkpath(gam("Blocked")));  // a folder where the file should go
        QVERIFY(custom().Init("Excel"));
        QVERIFY(!custom().SaveStudioGame("Blocked", false, false));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, MsgIcon::Error);
        QVERIFY(prompts.messages[0].text.contains("Blocked"));
        QVERIFY(!prompts.lastMessage().startsWith("Successfully"));
    }

    void studioGamesListing()
    {
        for (const char* f : {"X.GAM", "Zeta.gam", "Progam", "notes.txt", "y.gamx", "gam", "a.Gam"})
            writeFile(app::catalogue().GamesFolder() + "/" + f, "\"x\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n");
        QDir().mkpath(app::catalogue().GamesFolder() + "/Sub.gam.d");
        const QStringList list = custom().GetStudioGames();
        // The first entry is the number of games, as text. A name counts if it ends in "gam" in
        // any case, and its last four characters are cut: "a.Gam" gives "a" and "Progam" gives
        // "Pr", while the three-letter "gam" is left out. The order ignores case; otherwise "a"
        // would come after "Zeta".
        QCOMPARE(list, (QStringList{"4", "a", "Pr", "X", "Zeta"}));
    }

    void readerTakesBlanksCommasAndOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Blanks separate numbers just as commas do, and a comma with blanks around it is one
        // separator: "0  ,  0 , 0" is three numbers, not five.
        QTest::newRow("blanks") << QByteArray("\"Read Me\"\r\n7 6 12 0 1 2 0\r\n0  ,  0 , 0\r\n");
        QTest::newRow("LF only") << QByteArray("\"Read Me\"\n7,6,12,0,1,2,0\n0,0,0\n");
        QTest::newRow("no last line end") << QByteArray("\"Read Me\"\r\n7,6,12,0,1,2,0\r\n0,0,0");
        // Lines after the third are ignored, whereas an extra number within the third line makes
        // the file invalid, as the "long goal line" row below shows.
        QTest::newRow("later lines ignored") << QByteArray("\"Read Me\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\ngarbage\r\n");
        QTest::newRow("unquoted name") << QByteArray("Read Me\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n");
    }
    void readerTakesBlanksCommasAndOtherLineEnds()
    {
        QFETCH(QByteArray, content);
        GameDefinition d = odd();
        QVERIFY(Definitions::ParseStudioFile(content, d));
        QCOMPARE(d.GameName, QString("Read Me"));
        QCOMPARE(d.HPiles, qint16(7));
        QCOMPARE(d.HSpace, qint16(12));
        QCOMPARE(d.GCards, qint16(0));
        // The parser fills the definition it is given and leaves the reserve alone, so the 2 from
        // odd() survives.
        QCOMPARE(d.RPiles, qint16(2));
    }

    void nameInsideTheFileReplacesTheName()
    {
        writeFile(gam("FileName"), "\"Inner Name\"\r\n6,9,13,1,1,1,0\r\n8,13,4\r\n");
        QVERIFY(custom().LoadStudioFile("FileName"));
        QCOMPARE(custom().GameName(), QString("Inner Name"));
        QCOMPARE(custom().GOrder(), qint16(8));
        QCOMPARE(custom().GBase(), qint16(13));
    }

    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("name only") << QByteArray("\"Bad\"\r\n");
        QTest::newRow("no goal line") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n");
        QTest::newRow("empty name") << QByteArray("\"\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("short home line") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2\r\n0,0,0\r\n");
        QTest::newRow("long goal line") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n0,0,0,0\r\n");
        QTest::newRow("text item") << QByteArray("\"Bad\"\r\n7,six,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("fraction") << QByteArray("\"Bad\"\r\n7.5,6,12,0,1,2,0\r\n0,0,0\r\n");
        // 70000 does not fit a qint16, whose largest value is 32767.
        QTest::newRow("beyond 16 bits") << QByteArray("\"Bad\"\r\n70000,6,12,0,1,2,0\r\n0,0,0\r\n");
        // This row and those after it, up to the binary one, each put a single number just outside
        // its range and keep the rest valid. With 3 and 10 refused, the pile count is limited to 4
        // to 9.
        QTest::newRow("3 piles") << QByteArray("\"Bad\"\r\n3,6,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("10 piles") << QByteArray("\"Bad\"\r\n10,6,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("tableau order 16") << QByteArray("\"Bad\"\r\n7,16,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("tableau order -1") << QByteArray("\"Bad\"\r\n7,-1,12,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("space rank 14") << QByteArray("\"Bad\"\r\n7,6,14,0,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("wrap 2") << QByteArray("\"Bad\"\r\n7,6,12,2,1,2,0\r\n0,0,0\r\n");
        QTest::newRow("multi -1") << QByteArray("\"Bad\"\r\n7,6,12,0,-1,2,0\r\n0,0,0\r\n");
        QTest::newRow("foundation order 9") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n9,0,0\r\n");
        QTest::newRow("base rank 14") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n0,14,0\r\n");
        QTest::newRow("base rank -1") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n0,-1,0\r\n");
        QTest::newRow("5 initial cards") << QByteArray("\"Bad\"\r\n7,6,12,0,1,2,0\r\n0,0,5\r\n");
        // The length is given because the data begins with a zero byte; taken as a C string it
        // would be empty and merely repeat the first row.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13\x37\r\n\x01\x02", 8);
    }
    void brokenFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        writeFile(gam("Broken"), content);
        // The catalogue has to list the file first. Otherwise Init() would fail because the name
        // is unknown and never reach the broken content.
        app::catalogue().Refresh_NewGames();
        QVERIFY(app::catalogue().IsOriginal("Broken"));
        custom().SetDefinition(odd());
        QVERIFY(!custom().LoadStudioFile("Broken"));
        QVERIFY(!custom().Init("Broken"));
        // Holds even when the bad number is the very last one, as in "5 initial cards": nothing
        // read before it may reach the current definition.
        QCOMPARE(custom().Definition(), odd());
    }

    void missingFileIsRefused()
    {
        writeFile(gam("Gone"), "\"Gone\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n");
        app::catalogue().Refresh_NewGames();
        // Removed after the refresh, so the catalogue has seen a game whose file is gone by the
        // time Init() wants to read it.
        QFile::remove(gam("Gone"));
        custom().SetDefinition(odd());
        QVERIFY(!custom().Init("Gone"));
        QCOMPARE(custom().Definition(), odd());
    }

    void definitionFromAGameFileHeader()
    {
        GameFileHeader h;
        h.GameName = "Gone Game";
        h.GameNo = "123";
        h.GOrder = 5; h.GBase = 12; h.GCards = 4; h.HOrder = 1; h.HSpace = 0; h.HPiles = 8;
        h.HAK = 1; h.HMulti = 0; h.RPiles = 1; h.RCards = 7; h.MOrder = 3; h.Suits = 0;
        const QString path = QDir::temp().filePath("quorrel-header-test.qv0");
        // Lies in the system's temporary folder, outside the games folder, so the test deletes it
        // itself at the end.
        writeFile(path, FormatGameFileHeader(h).toUtf8() + " 1             0 \r\n");
        custom().SetDefinition(odd());
        QVERIFY(custom().LoadGameFile(path));
        // Every field comes from the file, none from the game before.
        QCOMPARE(custom().Definition(), h.Definition());

        writeFile(path, "Truncated\r\n 1 \r\n");
        custom().SetDefinition(odd());
        QVERIFY(!custom().LoadGameFile(path));
        QVERIFY(!custom().LoadGameFile(path + ".missing"));
        QCOMPARE(custom().Definition(), odd());
        QFile::remove(path);
    }

    void groupSetters()
    {
        // Home() takes HPiles, HOrder, HSpace, HAK, HMulti, Suits, MOrder; Goal() takes GOrder,
        // GBase, GCards; Res() takes RPiles, RCards. The arguments are plain numbers, so a swapped
        // pair would compile unnoticed.
        custom().Home(9, 15, 13, 1, 1, 1, 4);
        custom().Goal(8, 13, 4);
        custom().Res(3, 2);
        const Definitions& c = custom();
        // The extra parentheses keep the commas inside the braces from being read by the
        // preprocessor as further arguments of QCOMPARE.
        QCOMPARE((QList<int>{c.HPiles(), c.HOrder(), c.HSpace(), c.HAK(), c.HMulti(), c.Suits(),
                             c.MOrder(), c.GOrder(), c.GBase(), c.GCards(), c.RPiles(), c.RCards()}),
                 (QList<int>{9, 15, 13, 1, 1, 1, 4, 8, 13, 4, 3, 2}));
    }

    void previewDrawsTheThreeParts()
    {
        QVERIFY(custom().Init("Klondike Reversed"));
        custom().Res(1, 2);
        Pictures& p = app::pictures();
        QImage target(400, 200, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        custom().Update_Pic(target);
        // Size, format and fill must equal those of target, because the two images are compared as
        // a whole and untouched pixels count too.
        QImage expected(400, 200, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, p.ReservePreview(1, 2));
            painter.drawImage(125, 0, p.FoundationPreview(12, 4));
            painter.drawImage(0, 36, p.TableauPreview(7, 2));
        }
        QCOMPARE(target, expected);
        QImage none;
        custom().Update_Pic(none);  // nothing to draw on: no crash
    }

    // Ranks count from 0, so code 1 is Two and code 10 is Jack. Code 13 depends on the field:
    // Random for a base, Any Card for a space. The suits code is not a count either, since 2 means
    // Four. A code just past the end of a list gives an empty name.
    void displayNames_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("order 0") << "Order" << 0 << "Up Same Suit";
        QTest::newRow("order 6") << "Order" << 6 << "Down Alternate Color";
        QTest::newRow("order 10") << "Order" << 10 << "Any Card";
        QTest::newRow("order 12") << "Order" << 12 << "Up/Down Alternate Color";
        QTest::newRow("order 15") << "Order" << 15 << "Up/Down Any Suit";
        QTest::newRow("order 16") << "Order" << 16 << "";
        QTest::newRow("order -1") << "Order" << -1 << "";
        QTest::newRow("base 0") << "Base" << 0 << "Ace";
        QTest::newRow("base 10") << "Base" << 10 << "Jack";
        QTest::newRow("base 12") << "Base" << 12 << "King";
        QTest::newRow("base 13") << "Base" << 13 << "Random";
        QTest::newRow("base 14") << "Base" << 14 << "";
        QTest::newRow("space 1") << "Space" << 1 << "Two";
        QTest::newRow("space 13") << "Space" << 13 << "Any Card";
        QTest::newRow("space 14") << "Space" << 14 << "";
        QTest::newRow("flag 1") << "Flag" << 1 << "True";
        QTest::newRow("flag 0") << "Flag" << 0 << "False";
        QTest::newRow("flag 2") << "Flag" << 2 << "";
        QTest::newRow("suits 0") << "Suits" << 0 << "One";
        QTest::newRow("suits 1") << "Suits" << 1 << "Two";
        QTest::newRow("suits 2") << "Suits" << 2 << "Four";
        QTest::newRow("suits 3") << "Suits" << 3 << "";
    }
    void displayNames()
    {
        QFETCH(QString, function);
        QFETCH(int, code);
        QFETCH(QString, name);
        // The keys must match the "function" column: value() returns a null pointer for an unknown
        // key, and calling it would crash the run.
        const QHash<QString, QString (*)(int)> f{{"Order", Definitions::OrderName},
                                                 {"Base", Definitions::BaseName},
                                                 {"Space", Definitions::SpaceName},
                                                 {"Flag", Definitions::FlagName},
                                                 {"Suits", Definitions::SuitsName}};
        QCOMPARE(f.value(function)(code), name);
    }
};

// Qt Test finds the tests through the meta-object of the class. As the class is defined in a
// source file and not in a header, its moc output has to be included here.
QUORREL_TEST_MAIN(TestCustom)
#include "tst_custom.moc"
