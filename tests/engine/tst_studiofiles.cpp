// Created games' files in the games folder: found whatever the letter case
// of their extension, the same way the listing finds them, listed once when
// two files stand for one name, and dealt by quorrel-cli.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "platform/IFileSystem.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// 9 piles, Up/Down Any Suit on the tableau, any card on a space.
const QByteArray kNinePiles = "9,15,13,0,1,2,0\r\n0,0,0\r\n";
// Differs from kNinePiles in the pile count, so HPiles() tells which of two files was read.
const QByteArray kFivePiles = "5,6,12,0,1,2,0\r\n0,0,0\r\n";

QString folder() { return app::catalogue().GamesFolder(); }

// A failed QVERIFY leaves only this helper: the test is marked as failed, but its own code runs
// on.
void writeFile(const QString& file, const QByteArray& bytes)
{
    QVERIFY(WriteFileBytes(folder() + "/" + file, bytes));
}

}  // namespace

// Each test gets a fresh session, writes files straight into the games folder and then reads them
// back through the catalogue, the definitions or the command line. A file written behind the
// catalogue's back is picked up by Refresh_NewGames(), so tests that open a game through Init()
// call that first.
class TestStudioFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_fixture;

    Definitions& custom() { return app::definitions(); }

private slots:
    void init() { m_fixture = TableFixture::FreshSession(); }
    void cleanup() { m_fixture.reset(); }

    void aGameIsReadFromItsFileWhateverTheCaseOfItsExtension_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("game");
        QTest::newRow("upper") << "Zeta.GAM" << "Zeta";
        QTest::newRow("mixed") << "Zeta.Gam" << "Zeta";
        QTest::newRow("lower") << "Zeta.gam" << "Zeta";
        // The name is the file name less its last four characters, whether or not one of them is a
        // dot: "Zeta.GAM" gives "Zeta", and "Progam" loses "ogam" and gives "Pr".
        QTest::newRow("no dot") << "Progam" << "Pr";
    }
    void aGameIsReadFromItsFileWhateverTheCaseOfItsExtension()
    {
        QFETCH(QString, file);
        QFETCH(QString, game);
        writeFile(file, "\"" + game.toUtf8() + "\"\r\n" + kNinePiles);
        app::catalogue().Refresh_NewGames();
        QCOMPARE(app::catalogue().GetGName(6), game);
        // Loads another game first, so the nine piles below must come from the file and not from
        // what the definitions held before.
        QVERIFY(custom().Init("Klondike"));
        QVERIFY(custom().Init(game));
        QCOMPARE(custom().HPiles(), qint16(9));
        QCOMPARE(Definitions::StudioFilePath(game), folder() + "/" + file);
        QVERIFY(Definitions::StudioFileProblem(game).isEmpty());
    }

    void gameNamesStayExact()
    {
        writeFile("Zeta.GAM", "\"Zeta\"\r\n" + kNinePiles);
        app::catalogue().Refresh_NewGames();
        QVERIFY(Definitions::StudioFiles("zeta").isEmpty());
        // "Zeta." is what remains of "Zeta.GAM" without its last three letters; the dot must not
        // count as part of the name.
        QVERIFY(Definitions::StudioFiles("Zeta.").isEmpty());
        QVERIFY(!custom().LoadStudioFile("zeta"));
    }

    void twoFilesOfOneNameAreListedOnceAndTheOwnFileIsRead()
    {
        writeFile("Zeta.GAM", "\"Zeta\"\r\n" + kFivePiles);
        writeFile("Zeta.gam", "\"Zeta\"\r\n" + kNinePiles);
        writeFile("zeta.gam", "\"zeta\"\r\n" + kFivePiles);  // another name: names keep their case
        // The list opens with the number of names. Three files give two: both Zeta files share one
        // entry, while "zeta" is a name of its own.
        QCOMPARE(custom().GetStudioGames(), (QStringList{"2", "Zeta", "zeta"}));
        // The file ending in exactly ".gam" comes first although it was written second, and Init()
        // reads that one, hence nine piles.
        QCOMPARE(Definitions::StudioFiles("Zeta"), (QStringList{folder() + "/Zeta.gam", folder() + "/Zeta.GAM"}));
        app::catalogue().Refresh_NewGames();
        QVERIFY(custom().Init("Zeta"));
        QCOMPARE(custom().HPiles(), qint16(9));
    }

    void withoutTheOwnFileTheFirstListedIsRead()
    {
        writeFile("Zeta.Gam", "\"Zeta\"\r\n" + kNinePiles);
        writeFile("Zeta.gAM", "\"Zeta\"\r\n" + kFivePiles);
        app::catalogue().Refresh_NewGames();
        // Neither file ends in exactly ".gam", so the folder listing decides. Its first entry is
        // asked for here, not written out, so the test doesn't depend on how the listing sorts the
        // two.
        QCOMPARE(Definitions::StudioFilePath("Zeta"), folder() + "/" + app::fileSystem().ListFiles(folder()).first());
        QVERIFY(custom().Init("Zeta"));
    }

    void savingAGameRewritesTheFileItIsReadFrom()
    {
        writeFile("Zeta.GAM", "\"Zeta\"\r\n" + kNinePiles);
        app::catalogue().Refresh_NewGames();
        QVERIFY(custom().Init("Zeta"));
        custom().SetHPiles(6);
        // With true as the last argument the existing file is replaced; with false, further down,
        // the player is asked, and the queued No makes the save return false.
        QVERIFY(custom().SaveStudioGame("Zeta", true, true));
        // Still a single file: saving kept the upper-case extension and put no "Zeta.gam" beside
        // it.
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"Zeta.GAM"});
        // Only the first number changes, from 9 to 6; the other values are written back as they
        // were read.
        QCOMPARE(ReadFileBytes(folder() + "/Zeta.GAM"), QByteArray("\"Zeta\"\r\n6,15,13,0,1,2,0\r\n0,0,0\r\n"));
        // A new game of that name asks first, as for "Zeta.gam".
        m_fixture->prompts.answers.enqueue(MsgAnswer::No);
        QVERIFY(!custom().SaveStudioGame("Zeta", true, false));
        QCOMPARE(m_fixture->prompts.lastMessage(), QString("Another Game exists with the same name. Do you want to overwrite ?"));
    }

    void cliDealsACreatedGameSavedWithAnUpperCaseExtension()
    {
        writeFile("Zeta.GAM", "\"Zeta\"\r\n" + kNinePiles);
        const CliRun run = RunCli({"deal", "Zeta", "12345"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // The output has one line for each tableau pile, so nine lines show that the created game
        // was dealt.
        QCOMPARE(run.out.filter(QRegularExpression("^tableau \\d+:")).size(), 9);
        // The same game and number must print the same deal again.
        const CliRun again = RunCli({"deal", "Zeta", "12345"});
        QCOMPARE(again.out, run.out);
    }

    void cliRefusesAGameWhoseFileDoesNotRead()
    {
        // Two numbers where a readable file has seven, and no second line of values. The command
        // must fail, print no part of a deal and name the game in its error.
        writeFile("Broken.gam", "\"Broken\"\r\n7,6\r\n");
        const CliRun run = RunCli({"deal", "Broken", "1"});
        QVERIFY(run.status != 0);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("Broken"), qPrintable(run.err));
    }
};

QUORREL_TEST_MAIN(TestStudioFiles)
#include "tst_studiofiles.moc"
