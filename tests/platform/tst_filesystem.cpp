// The real file-system service on a private folder.
#include "platform/FileSystem.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Works on real files below one temporary folder that lasts for the whole class and is emptied
// before each test.
class TestFileSystem : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    FileSystem fs;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A failed check in here leaves only this helper; the calling test is marked as failed but
    // goes on. The file is closed, and so written out, when f goes out of scope.
    void touch(const QString& name, const QByteArray& bytes = "x")
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init()
    {
        // Removes the folder itself with its contents and makes it again under the same path, so
        // that path() stays valid from test to test.
        QDir d(dir.path());
        d.removeRecursively();
        QDir().mkpath(dir.path());
    }

    void existenceTellsFilesFromFolders()
    {
        touch("a.txt");
        QDir().mkpath(path("sub"));
        // Each question is asked about both kinds, since a bare "something exists here" would
        // answer yes for a folder as well as a file.
        QVERIFY(fs.FileExists(path("a.txt")));
        QVERIFY(!fs.FolderExists(path("a.txt")));
        QVERIFY(fs.FolderExists(path("sub")));
        QVERIFY(!fs.FileExists(path("sub")));
        QVERIFY(!fs.FileExists(path("none")));
        QVERIFY(!fs.FileExists(QString()));
        QVERIFY(!fs.FolderExists(QString()));
    }

    void createFolderMakesParents()
    {
        const QString deep = path("one/two/three");
        QVERIFY(fs.CreateFolder(deep));
        QVERIFY(QDir(deep).exists());
        QVERIFY(fs.CreateFolder(deep));  // already there
        touch("file");
        // Success means that a folder is there afterwards: a file of that name makes the call
        // fail, and so does a file standing where a parent folder is needed.
        QVERIFY(!fs.CreateFolder(path("file")));
        QVERIFY(!fs.CreateFolder(path("file/below")));
    }

    void listingsAreSortedAndFiltered()
    {
        // The names B.gam and b.GAM differ only in case, so the six files need a file system that
        // tells case apart.
        for (const char* n : {"b.GAM", "a.gam", "C.gam", "B.gam", "notes.txt", ".hidden.gam"}) touch(n);
        QDir().mkpath(path("Zfolder"));
        // Matches the *.gam pattern used below, but must show up only among the folders.
        QDir().mkpath(path("afolder.gam"));
        // Sorted without regard to case, with the capital first when two names are otherwise
        // equal. Hidden files are listed too.
        QCOMPARE(fs.ListFiles(dir.path()),
                 (QStringList{".hidden.gam", "a.gam", "B.gam", "b.GAM", "C.gam", "notes.txt"}));
        // Patterns ignore case as well, so b.GAM is found by *.gam.
        QCOMPARE(fs.ListFiles(dir.path(), {"*.gam"}),
                 (QStringList{".hidden.gam", "a.gam", "B.gam", "b.GAM", "C.gam"}));
        // A file needs to match just one of the patterns, and the result is sorted as a whole:
        // a.gam comes first although its pattern is given second.
        QCOMPARE(fs.ListFiles(dir.path(), {"*.txt", "a*"}), (QStringList{"a.gam", "notes.txt"}));
        QCOMPARE(fs.ListFolders(dir.path()), (QStringList{"afolder.gam", "Zfolder"}));
        // A missing folder, or a file passed as a folder, gives an empty list.
        QCOMPARE(fs.ListFiles(path("missing")), QStringList{});
        QCOMPARE(fs.ListFolders(path("notes.txt")), QStringList{});
    }

    void deleteRenameMoveCopy()
    {
        touch("a", "first");
        touch("b", "second");
        QVERIFY(!fs.Rename(path("a"), path("b")));  // never replaces
        QVERIFY(fs.Rename(path("a"), path("c")));
        QVERIFY(!fs.FileExists(path("a")));
        QVERIFY(fs.CreateFolder(path("sub")));
        QVERIFY(fs.Move(path("c"), path("sub/c")));
        QVERIFY(fs.FileExists(path("sub/c")));
        QVERIFY(!fs.Move(path("missing"), path("sub/x")));
        // The target b held "second" until now; reading "first" from it below proves that the
        // content was replaced.
        QVERIFY(fs.CopyFile(path("sub/c"), path("b")));  // replaces
        QFile f(path("b"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first"));
        // Deleting is strict about the kind: a folder is refused here, a file is refused by
        // DeleteFolder, and deleting the same file twice fails the second time.
        QVERIFY(!fs.DeleteFile(path("sub")));
        QVERIFY(fs.DeleteFile(path("b")));
        QVERIFY(!fs.DeleteFile(path("b")));
        QVERIFY(!fs.DeleteFolder(path("sub/c")));
        // The folder still holds the file c, which was copied and not moved away, so deletion has
        // to include the contents.
        QVERIFY(fs.DeleteFolder(path("sub")));
        QVERIFY(!fs.FolderExists(path("sub")));
        QVERIFY(fs.CreateFolder(path("f1")));
        QVERIFY(fs.Rename(path("f1"), path("f2")));
        QVERIFY(fs.FolderExists(path("f2")));
    }

    void dates()
    {
        touch("d");
        const QDateTime now = QDateTime::currentDateTime();
        for (const QDateTime& t : {fs.CreationDate(path("d")), fs.LastAccessDate(path("d")),
                                   fs.LastModifiedDate(path("d")), fs.CreationDate(dir.path())}) {
            QVERIFY(t.isValid());
            // The difference is taken without its sign, because a stamp may lie on either side of
            // the moment read above.
            QVERIFY(qAbs(t.secsTo(now)) < 3600);
        }
        // A missing file or an empty path is reported as an invalid date.
        QVERIFY(!fs.CreationDate(path("none")).isValid());
        QVERIFY(!fs.LastModifiedDate(QString()).isValid());
    }

    void joinPath()
    {
        // Exactly one slash joins the parts whether or not the folder ends in one. An empty folder
        // adds none, which keeps the name relative.
        QCOMPARE(JoinPath("/a", "b"), QString("/a/b"));
        QCOMPARE(JoinPath("/a/", "b"), QString("/a/b"));
        QCOMPARE(JoinPath("", "b"), QString("b"));
    }
};

QUORREL_TEST_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
