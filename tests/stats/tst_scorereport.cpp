// The statistics report and its export.
#include "core/App.h"
#include "text/TextForms.h"
#include "core/GameCatalogue.h"
#include "stats/ScoreStore.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The length matters: it exceeds both the 25 columns a name is padded to in the per-game table and
// the 12 characters kept in the full list.
const QString LongGame = QStringLiteral("Spider Patience of Thirty Chrs");  // 30 characters

QStringList reportLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The closing CR LF leaves an empty piece after the split. Only that one is removed, so last()
    // is the final printed line and blank lines elsewhere remain.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Finds the first match from a given line on, because the same start may occur in several parts of
// the report. Without a match the result is empty, so a comparison with real text fails.
QString lineStartingWith(const QStringList& lines, const QString& start, qsizetype from = 0)
{
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines.at(i).startsWith(start)) return lines.at(i);
    return QString();
}

}  // namespace

// The tests check the report at three levels: single print zones through PrintLine, chosen lines
// of ReportText, and whole files from WriteReport and ExportStat. The shared data comes from
// fillStore, which only writes files and sets the clock. A test that wants the records in
// ReportText or WriteReport has to call OpenAllScore after it.
class TestScoreReport : public QObject {
    Q_OBJECT
    ScoreFixture f;

    // Two players, a created game with a 30-character name, numbers and
    // texts as game numbers, a negative score.
    void fillStore()
    {
        // The created game takes place 6 in the catalogue, which is why the total is 6 later on.
        app::catalogue().SetGame(6, LongGame, true, 1);
        f.SetPlayers({"Ann", "Bartholomew Longname"});
        // Chosen so that sums can be followed: 3725 seconds print as 1:02:05, and -105 lowers a
        // total. The text game number brings its own quotes, while the others go in bare as
        // numbers.
        ScoreFixture::WriteFile("Ann", ScoreFixture::Line("Klondike", "48213", 312, 140, 346, 1)
                                           + ScoreFixture::Line("Klondike", "77", 300, 10, -105, 0,
                                                                "12/15/2005 10:00:00 AM")
                                           + ScoreFixture::Line(LongGame, "\"12a\"", 3725, 99, 250, 1, "1/2/2006"));
        ScoreFixture::WriteFile("Bartholomew Longname",
                                ScoreFixture::Line("Lawn", "-3", 59, 1, 5, 1, "12/14/2005 11:59:59 PM")
                                    + ScoreFixture::Line("Excel", "2.5", 61, 20, 0, 0, "12/16/2005 8:00:00 AM"));
        // A fixed clock, so that nothing the report takes from it can differ from run to run.
        f.clock.now = QDateTime(QDate(2005, 12, 20), QTime(18, 30, 0));
    }

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void reportMatchesTheCheckedInFile()
    {
        fillStore();
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        QVERIFY(score.WriteReport(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray actual = written.readAll();
        QFile expectedFile(QStringLiteral(QUORREL_TEST_DATA) + "/report_expected.txt");
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QByteArray expected = expectedFile.readAll();
        // The temporary folder vanishes at the end of the test, so a differing report is also
        // copied to the system's temp folder, where it can be held against the expected file.
        if (actual != expected) {
            QFile keep(QDir::temp().filePath("report_actual.txt"));
            if (keep.open(QIODevice::WriteOnly)) keep.write(actual);
            qWarning("report written to %s", qPrintable(keep.fileName()));
        }
        QCOMPARE(actual, expected);
    }

    void longGameNameIsNotPaddedButCutInTheFullList()
    {
        fillStore();
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        const QStringList lines = reportLines(score.ReportText());
        // Items start at multiples of 14. The name's 30 characters and " 1 " make 33, so 9 blanks
        // lead to 42; then 45 plus 11 gives 56, 63 plus 7 gives 70, and 74 plus 10 gives 84.
        QCOMPARE(lineStartingWith(lines, LongGame), LongGame + " 1 " + QString(9, ' ') + " 1 " + QString(11, ' ')
                                                         + "1:02:05" + QString(7, ' ') + " 99 " + QString(10, ' ') + " 250 ");
        const qsizetype full = lines.indexOf("Full Statistics");
        // indexOf gives -1 when the heading is missing. The check stops the test before that is
        // used as a starting line.
        QVERIFY(full > 0);
        const QString fullLine = lineStartingWith(lines, "1/2/2006", full);
        // The second zone of the full list, columns 14 to 27, holds the name cut to "Spider Patie"
        // and two blanks, so a long name can't push the later columns along.
        QCOMPARE(fullLine.mid(14, 14), LongGame.left(12) + "  ");
        QVERIFY(fullLine.endsWith("1:02:05     12a"));
    }

    void everyCatalogueGameIsListed()
    {
        fillStore();
        ScoreStore& score = app::scores();
        score.OpenAllScore();
        const QStringList lines = reportLines(score.ReportText());
        const GameCatalogue& data = app::catalogue();
        QCOMPARE(data.TotalGames(), qint16(6));
        for (const QString& never : {QString("Klondike Reversed"), QString("Impact")}) {
            // The padding is part of the search: "Klondike" followed by blanks can't match
            // "Klondike Reversed". simplified then shrinks the runs of blanks, so only the values
            // are compared.
            const QString line = lineStartingWith(lines, never.leftJustified(25));
            QCOMPARE(line.simplified(), never + " 0 0 0:00:00 0 0");
        }
        // Klondike's two records add up: 312 + 300 = 612 seconds or 0:10:12, 140 + 10 = 150 moves,
        // 346 - 105 = 241 points, with one of two games won.
        QCOMPARE(lineStartingWith(lines, QString("Klondike").leftJustified(25)).simplified(),
                 QString("Klondike 2 1 0:10:12 150 241"));
    }

    void emptyStoreStillGivesAWholeReport()
    {
        f.SetPlayers({"Ann"});
        const QStringList lines = reportLines(app::scores().ReportText());
        QCOMPARE(lines.first(), QString("Quorrel 6.0 Score Board"));
        // The heading of the full list is printed even with no records, and here nothing follows
        // it.
        QCOMPARE(lines.last(), QString("Date          Game          Player        Status        Score         "
                                       "Moves         Time          Game No"));
        // A player without games still gets a row of zeros. Each item fills 14 columns, and a
        // number has a blank on both sides, the first standing where a minus sign would go.
        QCOMPARE(lineStartingWith(lines, "Ann"), QString("Ann           ") + " 0 " + QString(11, ' ') + " 0 "
                     + QString(11, ' ') + " 0 " + QString(11, ' ') + "0:00:00" + QString(7, ' ') + " 0 "
                     + QString(11, ' ') + " 0 ");
    }

    void exportWritesTheReportAndEmptiesTheTable()
    {
        fillStore();
        QTemporaryDir dir;
        const QString path = dir.filePath("Scoreboard.txt");
        ScoreStore& score = app::scores();
        score.OpenAllScore();  // a statistics window has the table open
        // Taken before the export, because ExportStat empties the table and a later report would
        // lack the records.
        const QString expected = score.ReportText();
        // The queue holds the answers of the save dialog. With nothing queued the dialog counts as
        // cancelled.
        f.prompts.saveFiles.enqueue(path);
        score.ExportStat();

        QCOMPARE(f.prompts.saveRequests.size(), 1);
        QCOMPARE(f.prompts.saveRequests.first().fileName, QString("Scoreboard"));
        QCOMPARE(f.prompts.saveRequests.first().filter, QString("Text File (*.txt) |*.txt"));
        QVERIFY(f.prompts.saveRequests.first().overwritePrompt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        QCOMPARE(score.ScoreTop(), 0);
        QCOMPARE(f.prompts.lastMessage(), "Statistics Successfully Exported to " + path);
    }

    // The dialog opens in the documents folder, and a name typed without
    // an extension is saved as a text file.
    void exportStartsInTheDocumentsAndAddsTxt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "Scoreboard" << "Scoreboard.txt";
        QTest::newRow("with .txt") << "Scoreboard.txt" << "Scoreboard.txt";
        // An extension the user typed is kept. Only a name without one gets ".txt".
        QTest::newRow("another extension") << "scores.log" << "scores.log";
    }
    void exportStartsInTheDocumentsAndAddsTxt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        fillStore();
        // The folder has to exist, or the dialog would start in the home folder instead.
        QVERIFY(QDir().mkpath(app::catalogue().DocumentsFolder()));
        QTemporaryDir dir;
        f.prompts.saveFiles.enqueue(dir.filePath(typed));
        app::scores().ExportStat();
        const FileDialogRequest& request = f.prompts.saveRequests.last();
        QCOMPARE(request.initialDir, app::catalogue().DocumentsFolder());
        QCOMPARE(request.defaultExt, QString("txt"));
        // Listing the folder also shows that no second file was left under the name as typed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(f.prompts.lastMessage(), "Statistics Successfully Exported to " + dir.filePath(written));
    }

    void withoutADocumentsFolderTheExportStartsAtHome()
    {
        QDir(app::catalogue().DocumentsFolder()).removeRecursively();
        app::scores().ExportStat();  // cancelled
        QCOMPARE(f.prompts.saveRequests.last().initialDir, QDir::homePath());
        // Looking for a place to start must not create the missing folder.
        QVERIFY(!QFileInfo::exists(app::catalogue().DocumentsFolder()));
    }

    void cancelledExportSaysNothingFailedOneIsReported()
    {
        fillStore();
        ScoreStore& score = app::scores();
        score.ExportStat();  // the dialog is cancelled
        QVERIFY(f.prompts.messages.isEmpty());

        // The parent folder does not exist, so the file can't be opened and the export fails after
        // the dialog was answered.
        f.prompts.saveFiles.enqueue(QDir::homePath() + "/no such folder/Scoreboard.txt");
        score.ExportStat();
        QVERIFY(!f.prompts.messages.isEmpty());
        // The table is empty after a failed export just as after a successful one.
        QCOMPARE(score.ScoreTop(), 0);
    }

    // Zones are 14 columns wide and the next item starts at the first multiple of 14 beyond the
    // text: 3 and 13 characters lead to 14, 17 to 28. Exactly 14 characters also lead to 28, so
    // neighbouring items never touch.
    void commaMovesToTheNextPrintZone_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("column");
        QTest::newRow("short item") << "abc" << 14;
        QTest::newRow("13 characters") << "abcdefghijklm" << 14;
        QTest::newRow("ends on the boundary") << "abcdefghijklmn" << 28;
        QTest::newRow("past the boundary") << "abcdefghijklmnopq" << 28;
    }
    void commaMovesToTheNextPrintZone()
    {
        QFETCH(QString, first);
        QFETCH(int, column);
        const QString line = PrintLine().Add(first).Zone().AddNumber(-7).Finished();
        // The number prints as "-7" and a blank, and the minus sign takes the place of the leading
        // blank. Its index is therefore the column where the zone starts.
        QCOMPARE(line.indexOf("-7 \r\n"), column);
    }
};

QUORREL_TEST_MAIN(TestScoreReport)
#include "tst_scorereport.moc"
