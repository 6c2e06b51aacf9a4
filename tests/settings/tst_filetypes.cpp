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
#include <QStandardPaths>

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString text(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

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
        QDir(dataHome()).removeRecursively();
        QDir().mkpath(dataHome());
        // Only the test's own data folder is looked at.
        qputenv("XDG_DATA_DIRS", (dataHome() + "/../no-system-data").toLocal8Bit());
        create();
    }
    void cleanup() { app::Release(); }

    void registrationWritesOnlyIntoTheDataFolder()
    {
        QVERIFY(FileTypes::AssociationOf(".qv0").isEmpty());
        QVERIFY(FileTypes::RegisterFileTypes());
        QStringList expected = FileTypes::WrittenFiles();
        expected.sort();
        QStringList found = filesBelow(dataHome());
        // The desktop's own tools may add their caches beside our files.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const QString& f) { return !expected.contains(f); }),
                    found.end());
        QCOMPARE(found, expected);
        for (const QString& f : filesBelow(dataHome()))
            QVERIFY2(f.startsWith("mime/") || f.startsWith("applications/") || f.startsWith("icons/"), qPrintable(f));

        QCOMPARE(FileTypes::AssociationOf(".qv0"), QString(FileTypes::IncompleteType));
        QCOMPARE(FileTypes::AssociationOf(".QV1"), QString(FileTypes::FinishedType));
        QVERIFY(FileTypes::AssociationOf(".qv2").isEmpty());

        const QString package = text(dataHome() + "/mime/packages/quorrel.xml");
        QVERIFY(package.contains("<comment>Quorrel Finished Game</comment>"));
        QVERIFY(package.contains("<comment>Quorrel Incomplete Game</comment>"));
        QVERIFY(package.contains("<icon name=\"application-x-quorrel-finished-game\"/>"));
        QVERIFY(package.contains("<icon name=\"application-x-quorrel-incomplete-game\"/>"));

        const QString entry = text(dataHome() + "/applications/quorrel.desktop");
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nMimeType=application/x-quorrel-incomplete-game;application/x-quorrel-finished-game;\n"));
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
        QTest::newRow("quote and dollar") << "/a\"b$c/q" << "\"/a\\\\\"b\\\\$c/q\"";
        QTest::newRow("backslash") << "/a\\b/q" << "\"/a\\\\\\\\b/q\"";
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
        Lifecycle::LoadStep();
        QCOMPARE(FileTypes::AssociationOf(".qv0"), QString(FileTypes::IncompleteType));
        QVERIFY(QFile::exists(dataHome() + "/applications/quorrel.desktop"));

        // Both known: nothing is written again, not even over a changed entry.
        QFile entry(dataHome() + "/applications/quorrel.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write("[Desktop Entry]\nExec=/old/place/quorrel %f\n");
        entry.close();
        Lifecycle::LoadStep();
        QCOMPARE(text(entry.fileName()), QString("[Desktop Entry]\nExec=/old/place/quorrel %f\n"));
        QCOMPARE(text(dataHome() + "/mime/packages/other.xml").contains("*.qv1"), true);
    }
};

QUORREL_TEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
