// Game names read from files stay names: a name that would lead a saved
// copy out of its folder is refused where it is read, with a message naming
// the file, and file names made from names never leave their folder.
#include "core/App.h"
#include "core/Definitions.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/AutoSaves.h"
#include "library/PendingList.h"
#include "storage/GameFile.h"
#include "storage/ScoreFile.h"
#include "text/Names.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Hands names holding path parts or control characters to the places that take a name, and checks
// that they are refused. It begins with the rule itself, FileNameOf and IsPlainName, and the
// free-name functions that must agree with it. Then four readers get such names while a game is in
// play, and evilFiles searches the disk for anything written under them. The last tests call
// StartGame and the score file path directly, with no reader in between.
Game& session() { return app::game(); }

QString home() { return qEnvironmentVariable("HOME"); }

// Every file under the home and /tmp/x whose name holds "evil".
QStringList evilFiles()
{
    // it.next() returns the whole path, so a file inside a folder named evil is found as well. A
    // root that does not exist adds nothing.
    QStringList found;
    for (const QString& root : {home(), QStringLiteral("/tmp/x")}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (it.next().contains(QLatin1String("evil"))) found << it.filePath();
    }
    return found;
}

// A valid game file of Klondike 4711 with no moves, under another name.
QByteArray gameFileNamed(const QString& gameName)
{
    // The text is built from a complete header, and only then is its first line, up to the
    // carriage return, replaced by the name. The rest stays valid, so a refusal can only be due to
    // the name. StandardGame has to run before Definition() is read.
    GameFileHeader h;
    h.GameName = QStringLiteral("Klondike");
    h.GameNo = QStringLiteral("4711");
    app::definitions().StandardGame(QStringLiteral("Klondike"));
    h.SetDefinition(app::definitions().Definition());
    QByteArray bytes = GameFileText(h, {});
    return bytes.replace(0, bytes.indexOf('\r'), gameName.toUtf8());
}

}  // namespace

class TestNamesStayNames : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = TableFixture::FreshSession(false, QStringLiteral("Player1")); }
    void cleanup() { m_table.reset(); }

    // Dots are refused only when they are the whole name, . or .., since only then do they act as
    // a step in a path.
    void aFileNameIsTheNameItselfOrRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("game and number") << "Klondike Reversed-4711.qv0" << true;
        QTest::newRow("comma") << "Lawn, Easy-3.qv0" << true;
        QTest::newRow("dots inside") << "..a..b..." << true;
        QTest::newRow("colon and star") << "Spider: *2*" << true;
        QTest::newRow("accented") << "Réussite" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("climbing") << "../../../../tmp/x/evil" << false;
        QTest::newRow("absolute") << "/tmp/x/evil" << false;
        QTest::newRow("slash inside") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("carriage return") << "a\rb" << false;
        // Pieced together with QChar because a plain C string would end at the nul and leave just
        // "a".
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false;
        // U+2028 is a separator and not a control character in Unicode, so a test for control
        // characters alone would let it pass.
        QTest::newRow("line separator") << QString(QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"))
                                        << false;
    }
    void aFileNameIsTheNameItselfOrRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(FileNameOf(name), plain ? name : QString());
        QCOMPARE(IsPlainName(name), plain);
        if (plain) {
            // Joined to a folder it names a file directly inside it.
            const QString folder = QStringLiteral("/data/folder");
            // cleanPath resolves .. steps, so a name that climbed would show another parent folder
            // here.
            QCOMPARE(QFileInfo(QDir::cleanPath(folder + QLatin1Char('/') + FileNameOf(name))).absolutePath(),
                     folder);
        }
        // The free-name rules of the automatic saves and the pending list
        // give no path at all for a name that is not plain.
        const auto none = [](const QString&) { return false; };
        // What counts is the finished file name, not the bare one: "." is refused by itself, but
        // here "..qv0" is judged. As none reports every path as free, an empty result can only
        // come from the name.
        QCOMPARE(AutoSaves::FreeName(QStringLiteral("/f"), name, QStringLiteral(".qv0"), none).isEmpty(),
                 !IsPlainName(name + QStringLiteral(".qv0")));
        QCOMPARE(PendingList::FreePendingName(QStringLiteral("/f"), name, QStringLiteral("1"), QStringLiteral(".qv0"),
                                              none)
                     .isEmpty(),
                 !IsPlainName(name + QStringLiteral("-1.qv0")));
    }

    void aBadGameNameIsRefusedByEveryReader_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("name");
        const QStringList readers = {"game file", "pending game", "favourite", "recent deal"};
        const QStringList names = {"../../../../tmp/x/evil", "/tmp/x/evil", "sub/evil", "..", "evil\tgame",
                                   "evil\x01game"};
        // The tab and the control character are spelled out in the row label only; the name passed
        // on keeps them.
        for (const QString& reader : readers)
            for (const QString& name : names)
                QTest::addRow("%s, %s", qPrintable(reader), qPrintable(QString(name).replace('\t', "\\t").replace(QChar(1), "\\1")))
                    << reader << name;
    }
    void aBadGameNameIsRefusedByEveryReader()
    {
        QFETCH(QString, reader);
        QFETCH(QString, name);
        // Files left under /tmp/x by an earlier run would be found by evilFiles. The game started
        // next has to outlast the refusal, and clearing the messages makes the single one counted
        // below the reader's own.
        QDir(QStringLiteral("/tmp/x")).removeRecursively();
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        m_table->prompts.messages.clear();

        bool played = true;
        QString file;
        if (reader == QLatin1String("game file")) {
            file = home() + QStringLiteral("/shared.qv0");
            QVERIFY(WriteFileBytes(file, gameFileNamed(name)));
            played = session().PlayFile(file, true);
        } else if (reader == QLatin1String("pending game")) {
            QDir().mkpath(app::catalogue().PendingFolder());
            file = app::catalogue().PendingFolder() + QStringLiteral("/shared.qv0");
            QVERIFY(WriteFileBytes(file, gameFileNamed(name)));
            played = session().PlayPendFile(file);
            // Listed as damaged, never with the name.
            bool listed = false;
            // listed stays false when the file has no row at all as well as when its row is
            // readable, so the file has to be shown and marked as damaged.
            for (const PendingList::PendingRow& row : PendingList::Rows())
                if (row.path == file) listed = !row.readable;
            QVERIFY(listed);
        } else if (reader == QLatin1String("favourite")) {
            QDir().mkpath(app::catalogue().FavFolder());
            file = app::catalogue().FavFolder() + QStringLiteral("/shared");
            QVERIFY(WriteFileBytes(file, "\"" + name.toUtf8() + "\",3,\"Player1\",#2024-05-01 10:30:00#\r\n"));
            played = session().PlayFavFile(file);
        } else {
            // This reader takes the entry's text and no file, so the message has to hold the name
            // instead of a path.
            played = session().PlayString(name + QStringLiteral(" - 3"));
            file = name;
        }
        QVERIFY(!played);
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY2(m_table->prompts.lastMessage().contains(QDir::toNativeSeparators(file))
                     || m_table->prompts.lastMessage().contains(file),
                 qPrintable(m_table->prompts.lastMessage()));
        // The game in play goes on, and ending it, putting a game aside and
        // saving copies write nothing outside the program's folders.
        QCOMPARE(session().GameNo().toInt(), 4711);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 3));
        QVERIFY(PendingList::MoveToPending());
        // The files written by this test are called shared, so they do not match the search
        // themselves.
        QCOMPARE(evilFiles(), QStringList{});
    }

    void aStartedGameNeverHasAPathForAName()
    {
        // Whatever reaches the start directly is refused the same way.
        QVERIFY(!session().StartGame(QStringLiteral("../evil"), QStringLiteral("3"), Game::IncompleteFile, 0, 0, 0));
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY(m_table->prompts.lastMessage().contains(QLatin1String("../evil")));
    }

    // The player name is appended to the folder's own path and followed by .sre, so .. adds only
    // dots to a file name. The climbing row would give /data/Maker/Quorrel 6.0/../../evil.sre,
    // which is /data/evil.sre, and has to yield an empty path.
    void aPlayerNameThatIsAPathHasNoScoreFile_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "Player1" << true;
        QTest::newRow("dots") << ".." << true;  // "Quorrel 6.0...sre" beside the data folder
        QTest::newRow("climbing") << "/../../evil" << false;
        QTest::newRow("control") << "a\tb" << false;
        QTest::newRow("empty") << "" << false;
    }
    void aPlayerNameThatIsAPathHasNoScoreFile()
    {
        QFETCH(QString, player);
        QFETCH(bool, safe);
        const QString path = ScoreFilePathIn(QStringLiteral("/data/Maker/Quorrel 6.0"), player);
        QCOMPARE(!path.isEmpty(), safe);
        if (safe) QCOMPARE(QFileInfo(path).absolutePath(), QStringLiteral("/data/Maker"));
    }
};

QUORREL_TEST_MAIN(TestNamesStayNames)
#include "tst_namesstaynames.moc"
