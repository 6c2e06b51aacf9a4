// Reading and writing files without waiting on, reading without bound
// from, or replacing something that is not a plain file.
#include "platform/SafeFile.h"
#include "support/FileBytes.h"
#include "support/NamedPipes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// One temporary folder serves all tests and rows here and is deleted with the object, so files
// pile up during a run. New tests need names of their own; the data-driven ones prefix theirs with
// "read-" and "refuse-".
class TestSafeFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void readersTakeOnlyRegularFilesWithinTheirLimit_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("problem");
        QTest::newRow("a file") << "file" << int(ReadProblem::None);
        QTest::newRow("a link to a file") << "link" << int(ReadProblem::None);
        QTest::newRow("nothing") << "missing" << int(ReadProblem::Missing);
        QTest::newRow("a named pipe") << "fifo" << int(ReadProblem::NotAFile);
        QTest::newRow("a folder") << "folder" << int(ReadProblem::NotAFile);
        QTest::newRow("a link to an endless device") << "zero" << int(ReadProblem::NotAFile);
        QTest::newRow("one byte beyond the limit") << "large" << int(ReadProblem::TooLarge);
    }
    void readersTakeOnlyRegularFilesWithinTheirLimit()
    {
        QFETCH(QString, what);
        QFETCH(int, problem);
        const QString p = path("read-" + what);
        // Ten bytes are exactly the limit passed to ReadWholeFile below, so these two rows show
        // that the limit itself is still accepted, while the 11 bytes of "large" are not. For
        // "missing" no step here runs, so nothing exists at the path.
        if (what == "file" || what == "link") QVERIFY(WriteFileBytes(path("plain"), "0123456789"));
        if (what == "link") QVERIFY(QFile::link(path("plain"), p));
        if (what == "file") QVERIFY(QFile::copy(path("plain"), p));
        if (what == "fifo") QVERIFY(MakeFifo(p));
        if (what == "folder") QVERIFY(QDir().mkpath(p));
        if (what == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), p));
        if (what == "large") QVERIFY(WriteFileBytes(p, QByteArray(11, 'x')));
        // A known value beforehand shows that a failed read leaves the caller's buffer alone
        // instead of clearing it or handing back a part.
        QByteArray bytes = "untouched";
        // None of these may wait for a writer or read on without end.
        QCOMPARE(int(ReadWholeFile(p, 10, bytes)), problem);
        QCOMPARE(bytes, problem == int(ReadProblem::None) ? QByteArray("0123456789") : QByteArray("untouched"));
        if (problem != int(ReadProblem::None)) QVERIFY(ReadProblemText(ReadProblem(problem), p).contains(p));
    }

    void aPipeWithAReaderIsWrittenThroughAndStaysAPipe()
    {
        const QString p = path("out.fifo");
        QVERIFY(MakeFifo(p));
        // The reading end has to be open before the write, since a pipe nobody reads is refused,
        // as a row further down expects. Seven bytes fit in the pipe's buffer, so one thread can
        // write first and drain afterwards.
        const int reader = OpenFifoReader(p);
        QVERIFY(reader >= 0);
        QString why;
        QVERIFY2(WriteWholeFile(p, "report\n", &why), qPrintable(why));
        QCOMPARE(DrainFifo(reader), QByteArray("report\n"));
        // Renaming a temporary over the path would leave a plain file here.
        QVERIFY(IsFifo(p));
    }

    void whatCannotBeWrittenIsRefusedAndLeftAsItIs_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a pipe nobody reads") << "fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file in a missing folder") << "nofolder";
        QTest::newRow("a device that is always full") << "full";
    }
    void whatCannotBeWrittenIsRefusedAndLeftAsItIs()
    {
        QFETCH(QString, what);
        QString p = path("refuse-" + what);
        if (what == "fifo") QVERIFY(MakeFifo(p));
        if (what == "folder") QVERIFY(QDir().mkpath(p));
        if (what == "nofolder") p = path("no such folder/file.txt");
        // Opening /dev/full works and writing to it fails for lack of space, so this row covers a
        // failure that comes after a successful open.
        if (what == "full") QVERIFY(QFile::link(QStringLiteral("/dev/full"), p));
        QString why;
        QVERIFY(!WriteWholeFile(p, "x", &why));
        QVERIFY2(why.contains(p), qPrintable(why));
        if (what == "fifo") QVERIFY(IsFifo(p));
        if (what == "folder") QVERIFY(QFileInfo(p).isDir());
        // The folder is shared, so a temporary left by an earlier test would count here too.
        QCOMPARE(QDir(m_dir.path()).entryList({"*.tmp*", "*~*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    void aLinkIsFollowedAndStaysALink()
    {
        QVERIFY(WriteFileBytes(path("target.txt"), "old"));
        QVERIFY(QFile::link(path("target.txt"), path("link.txt")));
        QVERIFY(WriteWholeFile(path("link.txt"), "new"));
        // A rename onto the link's own name would turn it into a plain file and leave "old" in the
        // target.
        QVERIFY(QFileInfo(path("link.txt")).isSymLink());
        QCOMPARE(ReadFileBytes(path("target.txt")), QByteArray("new"));
    }

    void aWriteLeftUnfinishedLeavesTheOldFileAndNoTemporary()
    {
        QVERIFY(WriteFileBytes(path("kept.txt"), "old"));
        {
            // The block ends the writer's life without Commit, so its destructor has to drop the
            // 20 bytes written and any temporary that holds them.
            SafeWriter writer(path("kept.txt"));
            QVERIFY(writer.Open());
            QCOMPARE(writer.Device().write("new, never committed"), qint64(20));
        }
        QCOMPARE(ReadFileBytes(path("kept.txt")), QByteArray("old"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("kept"), QStringList{"kept.txt"});
        // Commit without an Open before it must report failure and not touch the file.
        SafeWriter unopened(path("kept.txt"));
        QVERIFY(!unopened.Commit());
        QCOMPARE(ReadFileBytes(path("kept.txt")), QByteArray("old"));
    }

    void aRegularFileIsReplacedWhole()
    {
        // The old text has to be the longer one: overwriting in place without truncating would
        // then show as "shorth longer old text".
        QVERIFY(WriteFileBytes(path("whole.txt"), "a much longer old text"));
        QVERIFY(WriteWholeFile(path("whole.txt"), "short"));
        QCOMPARE(ReadFileBytes(path("whole.txt")), QByteArray("short"));
    }

    void appendingTakesOnlyRegularFilesAndStartsItsOwnLine()
    {
        const QString p = path("log.txt");
        QVERIFY(AppendToFile(p, "one\r\n", true));
        // This leaves a last line without its line end. The next append has to supply the missing
        // CR LF before "two"; the first one, into a new file, puts nothing before "one".
        QVERIFY(WriteFileBytes(p, ReadFileBytes(p) + "cut sh"));
        QVERIFY(AppendToFile(p, "two\r\n", true));
        QCOMPARE(ReadFileBytes(p), QByteArray("one\r\ncut sh\r\ntwo\r\n"));
        QVERIFY(MakeFifo(path("log.fifo")));
        QString why;
        // Nobody reads this pipe, so an append that opened it in the ordinary blocking way would
        // hang here instead of returning false.
        QVERIFY(!AppendToFile(path("log.fifo"), "x", true, &why));
        QVERIFY(why.contains(path("log.fifo")));
        QVERIFY(IsFifo(path("log.fifo")));
    }
};

QUORREL_TEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
