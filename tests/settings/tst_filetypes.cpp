// The game-file types registered the freedesktop way: what is written,
// where, and when start-up writes it.
#include "core/App.h"
#include "app/Lifecycle.h"
#include "settings/FileTypes.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
QString mimeApps()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
}

// These carry no line end; the rows below add LF or CR LF to suit the file they describe.
const QByteArray kIncomplete = "application/x-quorrel-incomplete-game=quorrel.desktop";
const QByteArray kFinished = "application/x-quorrel-finished-game=quorrel.desktop";

QString text(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Paths come back relative and sorted, so they can be compared with a sorted list whatever order
// the disk gives.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Plays another program that has claimed the glob, so that an extension can be known before
// registration.
void writePackage(const QString& name, const QString& glob)
{
    const QString folder = dataHome() + "/mime/packages";
    QDir().mkpath(folder);
    QFile f(folder + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(QString("<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                    "<mime-type type=\"application/x-other\"><glob pattern=\"%1\"/></mime-type></mime-info>\n")
                .arg(glob)
                .toUtf8());
}

}  // namespace

// QTest runs init() before each test and each data row, and cleanup() afterwards even if the test
// failed, so every run gets a fresh app. The services point at the two fakes, which are members
// and therefore outlive each app; whatever the settings hold carries over from one test to the
// next.
class TestFileTypes : public QObject {
    Q_OBJECT
    FakePrompts prompts;
    MemorySettings settings;

    void create()
    {
        Services services;
        services.prompts = &prompts;
        services.settings = &settings;
        app::Create(services);
        SetupCatalogue();
    }

private slots:
    void init()
    {
        // This wipes the whole generic data folder, so the run relies on that location pointing at
        // a folder meant for tests. The mimeapps.list file lies in the config location and is not
        // removed here.
        QDir(dataHome()).removeRecursively();
        QDir().mkpath(dataHome());
        // Only the test's own data folder is looked at.
        qputenv("XDG_DATA_DIRS", (dataHome() + "/../no-system-data").toLocal8Bit());
        create();
    }
    void cleanup() { app::Release(); }

    // Registering makes the program the default application of both types
    // in the user's mimeapps.list, adding to what is there and never taking
    // a type from the application the user chose for it.
    void registrationMakesTheProgramTheDefault_data()
    {
        QTest::addColumn<QByteArray>("before");  // empty: no file
        QTest::addColumn<QByteArray>("after");
        const QByteArray ours = "[Default Applications]\n" + kIncomplete + "\n" + kFinished + "\n";
        QTest::newRow("no file") << QByteArray() << ours;
        // The two new lines go at the end of the defaults section, before the blank line that sets
        // off the next one. Everything else, the comment included, stays byte for byte.
        QTest::newRow("other sections and entries")
            << QByteArray("# mine\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
                          "[Default Applications]\ntext/html=firefox.desktop\n\n"
                          "[Removed Associations]\nimage/png=gimp.desktop;\n")
            << QByteArray("# mine\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
                          "[Default Applications]\ntext/html=firefox.desktop\n" + kIncomplete + "\n" + kFinished
                          + "\n\n[Removed Associations]\nimage/png=gimp.desktop;\n");
        // The finished type already has an application, so its line stays and just the incomplete
        // type is added after it.
        QTest::newRow("the user's choice is kept")
            << QByteArray("[Default Applications]\napplication/x-quorrel-finished-game=viewer.desktop;\n")
            << QByteArray("[Default Applications]\napplication/x-quorrel-finished-game=viewer.desktop;\n"
                          + kIncomplete + "\n");
        // With nothing to add, the CR LF line ends and the missing last one have to stay as they
        // are too.
        QTest::newRow("both chosen: untouched")
            << QByteArray("[Default Applications]\r\napplication/x-quorrel-incomplete-game=a.desktop\r\n"
                          "application/x-quorrel-finished-game=b.desktop")
            << QByteArray("[Default Applications]\r\napplication/x-quorrel-incomplete-game=a.desktop\r\n"
                          "application/x-quorrel-finished-game=b.desktop");
        // An empty value is no choice. The incomplete type is filled in on its existing line
        // rather than added a second time, and the finished type goes after the last entry.
        QTest::newRow("an entry naming no application is filled in")
            << QByteArray("[Default Applications]\napplication/x-quorrel-incomplete-game=\nx/y=z.desktop\n")
            << QByteArray("[Default Applications]\n" + kIncomplete + "\nx/y=z.desktop\n" + kFinished + "\n");
        // New lines take over the file's CR LF. The open last line is ended first, then a blank
        // line and the new section follow.
        QTest::newRow("no defaults section, CR LF, no last line end")
            << QByteArray("[Added Associations]\r\ntext/plain=gedit.desktop;")
            << QByteArray("[Added Associations]\r\ntext/plain=gedit.desktop;\r\n\r\n[Default Applications]\r\n"
                          + kIncomplete + "\r\n" + kFinished + "\r\n");
    }
    void registrationMakesTheProgramTheDefault()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // init() leaves this file in place, so the result of the previous row would still be here.
        QFile::remove(mimeApps());
        if (!before.isEmpty()) {
            QDir().mkpath(QFileInfo(mimeApps()).absolutePath());
            // The end of the block closes the file, so the bytes are on disk before the
            // registration looks for them.
            QFile f(mimeApps());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QVERIFY(FileTypes::RegisterFileTypes());
        QFile f(mimeApps());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
        f.close();
        // A second registration finds both types taken and adds nothing.
        QVERIFY(FileTypes::MakeDefaultApplication());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
    }

    void registrationWritesOnlyIntoTheDataFolder()
    {
        QVERIFY(FileTypes::AssociationOf(".qv0").isEmpty());
        QVERIFY(FileTypes::RegisterFileTypes());
        QStringList expected = FileTypes::WrittenFiles();
        expected.sort();
        // Narrowing this list to the expected names means that the comparison fails for a file
        // that was not written, not for an extra one. Extra files are checked further down, and
        // just for lying in one of three folders.
        QStringList found = filesBelow(dataHome());
        // The desktop's own tools may add their caches beside our files.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const QString& f) { return !expected.contains(f); }),
                    found.end());
        QCOMPARE(found, expected);
        for (const QString& f : filesBelow(dataHome()))
            QVERIFY2(f.startsWith("mime/") || f.startsWith("applications/") || f.startsWith("icons/"), qPrintable(f));

        QCOMPARE(FileTypes::AssociationOf(".qv0"), QString(FileTypes::IncompleteType));
        // The extension is looked up without regard to case.
        QCOMPARE(FileTypes::AssociationOf(".QV1"), QString(FileTypes::FinishedType));
        QVERIFY(FileTypes::AssociationOf(".qv2").isEmpty());

        const QString package = text(dataHome() + "/mime/packages/quorrel.xml");
        QVERIFY(package.contains("<comment>Quorrel Finished Game</comment>"));
        QVERIFY(package.contains("<comment>Quorrel Incomplete Game</comment>"));
        QVERIFY(package.contains("<icon name=\"application-x-quorrel-finished-game\"/>"));
        QVERIFY(package.contains("<icon name=\"application-x-quorrel-incomplete-game\"/>"));

        const QString entry = text(dataHome() + "/applications/quorrel.desktop");
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The leading line break pins the key to the start of a line.
        QVERIFY(entry.contains("\nMimeType=application/x-quorrel-incomplete-game;application/x-quorrel-finished-game;\n"));
        // The launcher replaces %f with the path of the file being opened, so it stands outside
        // the quoted program path.
        QVERIFY(entry.contains("\nExec=" + FileTypes::ExecArgument(QCoreApplication::applicationFilePath()) + " %f\n"));
        QVERIFY(entry.contains("\nIcon=quorrel\n"));
        QVERIFY(text(dataHome() + "/icons/hicolor/scalable/apps/quorrel.svg").startsWith("<svg"));
    }

    void execArgumentKeepsThePathWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain") << "/usr/bin/quorrel" << "/usr/bin/quorrel";
        QTest::newRow("blank") << "/opt/My Games/quorrel" << "\"/opt/My Games/quorrel\"";
        // Counted without the C++ escapes, the quote and the dollar each get two backslashes here,
        // and the single backslash of the next row becomes four. Quoting an Exec argument puts one
        // backslash before such a character, and the string escaping of desktop files then doubles
        // each backslash.
        QTest::newRow("quote and dollar") << "/a\"b$c/q" << "\"/a\\\\\"b\\\\$c/q\"";
        QTest::newRow("backslash") << "/a\\b/q" << "\"/a\\\\\\\\b/q\"";
        // A single percent sign would begin a field code such as %f, so it is doubled.
        QTest::newRow("percent") << "/100%/q" << "\"/100%%/q\"";
    }
    void execArgumentKeepsThePathWhole()
    {
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QCOMPARE(FileTypes::ExecArgument(path), argument);
    }

    void startUpRegistersWhenEitherTypeIsMissing()
    {
        // Only ".qv1" known, from another program: both are written.
        writePackage("other.xml", "*.qv1");
        // At this point .qv1 is known and .qv0 is not; one missing type is enough for start-up to
        // register both.
        Lifecycle::LoadStep();
        QCOMPARE(FileTypes::AssociationOf(".qv0"), QString(FileTypes::IncompleteType));
        QVERIFY(QFile::exists(dataHome() + "/applications/quorrel.desktop"));

        // Both known: nothing is written again, not even over a changed entry.
        QFile entry(dataHome() + "/applications/quorrel.desktop");
        // Gives the entry a different Exec line, so that a second registration would show by
        // putting the running program's path back.
        QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write("[Desktop Entry]\nExec=/old/place/quorrel %f\n");
        entry.close();
        Lifecycle::LoadStep();
        QCOMPARE(text(entry.fileName()), QString("[Desktop Entry]\nExec=/old/place/quorrel %f\n"));
        // The other program's package has to survive our registration.
        QCOMPARE(text(dataHome() + "/mime/packages/other.xml").contains("*.qv1"), true);
    }
};

QUORREL_TEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
