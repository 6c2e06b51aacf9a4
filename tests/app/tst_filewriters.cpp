// Every kind of file the program writes: a new one gets the usual mode
// under the player's umask (folders too), a replaced one keeps its mode,
// and on a full disk the old file stays whole and the writer says so.
#include "appearance/ColorScheme.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/Favorites.h"
#include "mainwindow/GameHistory.h"
#include "platform/FileSystem.h"
#include "platform/SafeFile.h"
#include "stats/PlayerScoreFile.h"
#include "stats/PlayerSettings.h"
#include "stats/ScoreStore.h"
#include "storage/ScoreFile.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/ScoreFixture.h"
#include "support/SmallDisk.h"
#include "support/TableFixture.h"
#include "support/TestHome.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <sys/stat.h>

namespace {

using Writer = std::function<bool(const QString& path)>;

// The file the copying writer copies, written before any disk is full.
QString copySource() { return QDir::home().filePath(QStringLiteral("copy source")); }

// Each writer of the program, as it is called, writing to the given path.
QMap<QString, Writer> writers()
{
    // The data functions make their rows from these keys and the tests look the writer up by its
    // key, so a new kind of file needs no more than an entry here.
    return {
        {"game file", [](const QString& p) { return app::game().WriteGameFile(p); }},
        {"score record", [](const QString& p) { return AppendScoreLine(p, ScoreFixture::FormattedLine()); }},
        {"statistics report", [](const QString& p) { return app::scores().WriteReport(p); }},
        {"history export", [](const QString& p) { return GameHistory::WriteExport(p, QDateTime::currentDateTime()); }},
        {"favourite", [](const QString& p) { return Favorites::WriteFavorite(p); }},
        {"colour scheme", [](const QString& p) { return colorschemes::Write(p, ColorScheme{}); }},
        {"copied file",
         [](const QString& p) {
             FileSystem files;
             return files.CopyFile(copySource(), p);
         }},
    };
}

// The permission bits together with setuid, setgid and sticky, or -1 when the file cannot be
// examined.
int modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 07777);
}

// Sets the umask for the life of the object.
class Umask {
public:
    // umask() sets the new mask and returns the one before. The destructor puts that back even
    // when a failed check leaves the test early.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Hidden files are listed too, so that a temporary file a writer leaves behind shows up under
// whatever name it has.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestFileWriters : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

    void addKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : writers().keys()) QTest::newRow(qPrintable(kind)) << kind;
    }

private slots:
    // Runs before each data row as well, so a row finds a newly started game and a whole copy
    // source, written before the test fills a disk.
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        QVERIFY(WriteFileBytes(copySource(), QByteArray(5000, 'c')));
    }
    void cleanup() { m_table.reset(); }

    void aNewFileGetsTheUsualModeUnderEachUmask_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mask");
        // The masks are octal: 022 leaves a new file 0644, 077 leaves 0600 and 002 leaves 0664.
        for (const QString& kind : writers().keys())
            for (int mask : {022, 077, 002})
                QTest::addRow("%s, umask %03o", qPrintable(kind), mask) << kind << mask;
    }
    void aNewFileGetsTheUsualModeUnderEachUmask()
    {
        QFETCH(QString, kind);
        QFETCH(int, mask);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new file"));
        {
            // The mask is in force for the write alone; the block ends before the checks.
            const Umask masked{mode_t(mask)};
            QVERIFY(writers().value(kind)(path));
        }
        QCOMPARE(modeOf(path), 0666 & ~mask);
        QCOMPARE(leftovers(dir.path()), QStringList{QStringLiteral("new file")});
    }

    void aReplacedFileKeepsItsMode_data() { addKinds(); }
    void aReplacedFileKeepsItsMode()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old file"));
        QVERIFY(WriteFileBytes(path, "old\r\n"));
        // These flags make 0640. The umask set below would cut a new file down to 0600, so a
        // writer that puts a new file in place of the old one without carrying the mode over fails
        // the comparison.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const Umask masked{077};
        QVERIFY(writers().value(kind)(path));
        QCOMPARE(modeOf(path), 0640);
    }

    void programFoldersAndTheDefaultPictureGetTheUsualMode_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 077") << 077;
    }
    void programFoldersAndTheDefaultPictureGetTheUsualMode()
    {
        QFETCH(int, mask);
        QTemporaryDir dir;
        const Umask masked{mode_t(mask)};
        FileSystem files;
        // Neither level exists yet, so "a" has to be made on the way to "a/b", and both must get
        // 0777 less the mask: 0755 or 0700.
        QVERIFY(files.CreateFolder(dir.filePath(QStringLiteral("a/b"))));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a"))), 0777 & ~mask);
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a/b"))), 0777 & ~mask);
        // The expected mode differs from row to row (0644, then 0600), so this passes only for a
        // picture written under the row's own mask.
        const QString picture = app::catalogue().DefaultCustImageFile();
        QVERIFY(QFile::exists(picture));
        QCOMPARE(modeOf(picture), 0666 & ~mask);
    }

    void onAFullDiskTheOldFileStaysWholeAndTheWriteFails_data() { addKinds(); }
    // The same write runs twice. On the full disk it must fail and leave the old bytes and no
    // extra file; with room it must succeed, which shows that the disk was the cause and not the
    // writer or the path.
    void onAFullDiskTheOldFileStaysWholeAndTheWriteFails()
    {
        QFETCH(QString, kind);
        SmallDisk disk;
        const QString path = disk.FilePath(QStringLiteral("kept"));
        // A page of old lines: an append cannot hide in the file's last page.
        const QByteArray old = QByteArray(4094, 'o') + "\r\n";
        // 4094 letters and the line end make 4096 bytes, so a page of that size is exactly full
        // and one more byte needs another page.
        QVERIFY(WriteFileBytes(path, old));
        QVERIFY(disk.Fill());
        const bool written = writers().value(kind)(path);
        // The result is already kept in a variable, so room is made before a failing check can
        // leave the test.
        disk.Empty();
        QVERIFY2(!written, disk.IsMounted() ? "tmpfs" : "size limit");
        QCOMPARE(ReadFileBytes(path), old);
        QStringList left = leftovers(disk.Folder());
        // The filler is not the writer's doing. Taking its name out changes nothing when the file
        // is already gone, so the comparison holds either way.
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{QStringLiteral("kept")});
        // Room again: the same write goes through.
        QVERIFY(writers().value(kind)(path));
        QVERIFY(ReadFileBytes(path) != old);
    }

    // The program's folder keeps its room and only the linked file lies on the full disk. Three
    // keeps in a row fail there, and together they may show one message; the old bytes must remain
    // and the game must still be in play.
    void aFailedWriteOfTheKeptGameIsToldOnceAndTheGameGoesOn()
    {
        SmallDisk disk;
        // The kept game lives in the program's folder; a link puts it on the small disk.
        const QString kept = app::catalogue().UnFinFile();
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        QVERIFY(WriteFileBytes(disk.FilePath(QStringLiteral("Unfin")), "old kept game"));
        // A link cannot be made where a file already exists. The result is not checked, because
        // there may be nothing to remove.
        QFile::remove(kept);
        QVERIFY(QFile::link(disk.FilePath(QStringLiteral("Unfin")), kept));
        m_table->startGame();
        QVERIFY(disk.Fill());
        // Counted after the start of the game, so that messages shown until then do not enter the
        // difference.
        const int before = m_table->prompts.messages.size();
        for (int move = 0; move < 3; ++move) app::game().KeepNow();
        disk.Empty();
        // Read by the path in the program's folder: had a new file taken the place of the link,
        // the old text would not be found here.
        QCOMPARE(ReadFileBytes(kept), QByteArray("old kept game"));
        QCOMPARE(m_table->prompts.messages.size() - before, 1);
        QVERIFY2(m_table->prompts.lastMessage().contains(QStringLiteral("cannot be kept")),
                 qPrintable(m_table->prompts.lastMessage()));
        QCOMPARE(app::game().Game_Status(), short(Game::InPlay));
        // With room again the game is kept.
        app::game().KeepNow();
        QVERIFY(ReadFileBytes(kept).startsWith("Klondike") || ReadFileBytes(kept) != "old kept game");
    }
};

// The report of the command-line tool, as an ordinary user would run it:
// the score file a game wrote is readable, and a full disk leaves an old
// report whole with exit 4.
class TestReportFile : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Wiped before the objects are created, so that they find nothing an earlier test wrote.
        WipeProgramFolders();
        app::Create(Services{});
        SetupCatalogue();
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), true);
    }
    void cleanup() { app::Release(); }

    void aRecordedGameIsReportedAsWritten()
    {
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        QVERIFY(app::scores().AddScore(app::game().Ended(), 0));
        const QString scores = ScoreFilePath(QStringLiteral("Ann"));
        // Only the owner's read and write bits are compared, since the others depend on the umask
        // the test was started with.
        QCOMPARE(modeOf(scores) & 0600, 0600);
        const CliRun run = RunCli({QStringLiteral("report")});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.join('\n').contains(QStringLiteral("Ann")));
    }

    void aReportOntoAFullDiskExitsFourAndKeepsTheOldOne()
    {
        QVERIFY(WriteFileBytes(ScoreFilePath(QStringLiteral("Ann")), ScoreFixture::FormattedLine().toUtf8()));
        SmallDisk disk;
        const QString report = disk.FilePath(QStringLiteral("report.txt"));
        const QByteArray old = QByteArray(4094, 'r') + "\r\n";
        QVERIFY(WriteFileBytes(report, old));
        QVERIFY(disk.Fill());
        const CliRun run = RunCli({QStringLiteral("report"), QStringLiteral("-o"), report});
        disk.Empty();
        QCOMPARE(run.status, 4);
        QVERIFY2(run.err.contains(report), qPrintable(run.err));
        QCOMPARE(ReadFileBytes(report), old);
        // With room again the same command must end with 0, so the 4 above came from the full disk
        // and not from the arguments.
        QCOMPARE(RunCli({QStringLiteral("report"), QStringLiteral("-o"), report}).status, 0);
        QVERIFY(ReadFileBytes(report).contains("Ann"));
    }
};

int main(int argc, char** argv)
{
    // Comes before QGuiApplication can start threads: on Linux a thread enters a mount namespace
    // for itself, and threads already running would stay in the old one.
    SmallDisk::EnterOwnMountNamespace();
    TestHome home;
    QGuiApplication application(argc, argv);
    TestFileWriters writers;
    TestReportFile report;
    // qExec returns the number of failed tests, so the sum is 0 only when both classes pass.
    int failed = QTest::qExec(&writers, argc, argv);
    failed += QTest::qExec(&report, argc, argv);
    return failed;
}

#include "tst_filewriters.moc"
