// The pending list: the free-name rule, moving a game aside, its menu
// entries, taking it up again and writing it back instead of scoring it,
// damaged files and deleting.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "library/PendingList.h"
#include "stats/ScoreStore.h"
#include "support/RecordingMenuIcons.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Menu keys as the recording menu knows them: the pending entries hang under the first, and the
// second is a separator that shows only while something is pending.
const QString kMenu = QStringLiteral("mPendMain");
const QString kSeparator = QStringLiteral("mPend(3)");

QString pendingFile(const QString& name) { return QDir(app::catalogue().PendingFolder()).filePath(name); }

// Bare file names in the order ListPendingFiles gives them. The order is kept on purpose, because
// the tests compare it as well as the names.
QStringList pendingNames()
{
    QStringList names;
    for (const QString& p : PendingList::ListPendingFiles()) names << QFileInfo(p).fileName();
    return names;
}

// Counts the games in the score file of Player1, the same player init starts the session with. The
// file is closed first so that OpenScore reads it afresh, and it is closed again afterwards, so
// callers must not expect an open score file.
int recordedGames()
{
    ScoreStore& scores = app::scores();
    scores.CloseScore();
    scores.OpenScore(QStringLiteral("Player1"));
    const int count = scores.ScoreTop();
    scores.CloseScore();
    return count;
}

}  // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so a test
// starts with its own session and an empty menu record. The tests drive the session and
// PendingList through the app-wide objects, then read the results from the folder, the menu record
// and the fixture's prompts and sounds.
class TestPendingList : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // The app is given this object's address, so init resets it by assignment and the address
    // stays the same.
    RecordingMenuIcons m_menu;

    Game& session() { return app::game(); }

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        m_menu = RecordingMenuIcons();
        app::setMenuIcons(&m_menu);
    }
    // Destroys the old fixture before init builds the next one. With the assignment in init alone,
    // the new fixture would be created while the old one was still alive.
    void cleanup() { m_table.reset(); }

    // The unnumbered name is tried first, then -1, -2 and so on; the lowest free one wins, so a
    // gap left by a deleted file is used again.
    void theFirstFreeNameIsTaken_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none yet") << QStringList{} << "Lawn-42.qv0";
        QTest::newRow("plain taken") << QStringList{"Lawn-42.qv0"} << "Lawn-42-1.qv0";
        QTest::newRow("two taken") << QStringList{"Lawn-42.qv0", "Lawn-42-1.qv0"} << "Lawn-42-2.qv0";
        QTest::newRow("a gap is filled") << QStringList{"Lawn-42.qv0", "Lawn-42-2.qv0"} << "Lawn-42-1.qv0";
        QTest::newRow("only a numbered one") << QStringList{"Lawn-42-1.qv0"} << "Lawn-42.qv0";
    }
    void theFirstFreeNameIsTaken()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        const QSet<QString> taken(existing.begin(), existing.end());
        // The existence check is passed in, so no files are needed. It gets full paths, and mid(3)
        // cuts the leading "/p/": "/p/Lawn-42.qv0" is looked up as "Lawn-42.qv0".
        const QString path = PendingList::FreePendingName("/p", "Lawn", "42", ".qv0",
                                                          [&taken](const QString& p) { return taken.contains(p.mid(3)); });
        QCOMPARE(path, "/p/" + expected);
    }

    void movingTheSameDealTwiceKeepsBothAndScoresNothing()
    {
        // The separator counts as visible before the first rebuild, which shows that it is
        // RebuildPendingMenu that hides it for an empty list.
        QVERIFY(m_menu.Visible(kSeparator));
        PendingList::RebuildPendingMenu();
        QVERIFY(!m_menu.Visible(kSeparator));  // nothing pending yet
        m_table->sound.assignFiles();

        // The second pass deals the same game and number, so it finds Klondike-123456.qv0 taken
        // and must save as Klondike-123456-1.qv0.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(session().PlayNumber("Klondike", 123456));
            QVERIFY(PendingList::MoveToPending());
            // The cast is needed because QCOMPARE wants the same type on both sides.
            QCOMPARE(session().Game_Status(), short(Game::NoGame));
        }
        // The numbered file comes first because the names part after "123456", where '-' sorts
        // before '.'.
        QCOMPARE(pendingNames(), (QStringList{"Klondike-123456-1.qv0", "Klondike-123456.qv0"}));
        QCOMPARE(recordedGames(), 0);
        QVERIFY(m_menu.Visible(kSeparator));
        QCOMPARE(m_menu.Captions(kMenu),
                 (QStringList{"Klondike-123456-1 (0% Completed)", "Klondike-123456 (0% Completed)"}));
        // An entry's key is the full path of its file, so an entry can be found again from the
        // path alone, as the next test does.
        const QString key = m_menu.Keys(kMenu).first();
        QCOMPARE(key, pendingFile("Klondike-123456-1.qv0"));
        QCOMPARE(m_menu.Get(key).code, int(kEntryPending));
        QCOMPARE(m_table->sound.count(QStringLiteral("AddPend")), 2);
    }

    // Follows one file through a round trip: put aside, taken up again, ended, taken up once more
    // and unloaded. The same file must survive each step, and no score may be recorded.
    void aPendingGameIsWrittenBackInsteadOfScored()
    {
        QVERIFY(session().PlayNumber("Lawn", 42));
        QVERIFY(PendingList::MoveToPending());
        const QString path = pendingFile("Lawn-42.qv0");

        QVERIFY(session().PlayPendFile(path));
        QVERIFY(session().IsPending());
        QCOMPARE(m_menu.Get(path).caption, QStringLiteral("Lawn-42 (0% Completed) - (Now Playing)"));
        // The entry of the game in play is greyed out, so it cannot be started a second time from
        // the menu.
        QVERIFY(!m_menu.Get(path).enabled);

        // Put aside again: only a message, nothing saved twice.
        const int before = pendingNames().size();
        QVERIFY(!PendingList::MoveToPending());
        QVERIFY(m_table->prompts.lastMessage().startsWith("This game is already in Pending List."));
        QCOMPARE(pendingNames().size(), before);

        // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The row read below shows
        // them as 1:02:05, which proves that the time went back into the file.
        session().SetTime(3725);
        session().EndGame(false, false);
        QVERIFY(QFile::exists(path));
        QCOMPARE(recordedGames(), 0);
        // Ending the game also refreshes the menu: the "Now Playing" mark goes and the entry can
        // be chosen again.
        QCOMPARE(m_menu.Get(path).caption, QStringLiteral("Lawn-42 (0% Completed)"));
        QVERIFY(m_menu.Get(path).enabled);
        const QList<PendingList::PendingRow> rows = PendingList::Rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().time, QStringLiteral("1:02:05"));

        // Leaving the program during a pending game writes it back too.
        QVERIFY(session().PlayPendFile(path));
        // Unloading would otherwise be expected to leave an unfinished game behind; for a pending
        // one the pending file takes that role, so UnFinFile must not appear.
        session().Unload();
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(app::catalogue().UnFinFile()));
    }

    void aDamagedFileIsListedAndKept()
    {
        // Nothing has been put aside yet in this session, so the folder is made here before a file
        // is written into it by hand.
        QDir().mkpath(app::catalogue().PendingFolder());
        QFile damaged(pendingFile("broken.qv0"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Only a name and a number, too little for a game file. The text is 8 + 2 + 2 + 2 = 14
        // bytes, the size checked at the end to show that the file was not rewritten.
        damaged.write("Klondike\r\n12\r\n");
        damaged.close();
        QVERIFY(session().PlayNumber("Excel", 9));
        QVERIFY(PendingList::MoveToPending());

        // "broken" stands before "Excel", so letter case does not count in the order; by character
        // code the capital E would come first.
        QCOMPARE(m_menu.Captions(kMenu), (QStringList{"broken (damaged)", "Excel-9 (0% Completed)"}));
        QVERIFY(!session().PlayPendFile(pendingFile("broken.qv0")));
        QVERIFY(QFile::exists(pendingFile("broken.qv0")));
        QCOMPARE(QFile(pendingFile("broken.qv0")).size(), qint64(14));
    }

    // DeletePending takes a path from its caller, so it has to check by itself that the path lies
    // in the pending folder.
    void deletingStaysInsideThePendingFolder()
    {
        QVERIFY(session().PlayNumber("Impact", 3));
        QVERIFY(PendingList::MoveToPending());
        const QString outside = QDir(app::catalogue().SavedFolder()).filePath("keep.qv0");
        QFile keep(outside);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(!PendingList::DeletePending(outside));
        // This path begins with the pending folder's own path but leads to its neighbour, so
        // comparing the beginning of the text would not be enough to refuse it.
        QVERIFY(!PendingList::DeletePending(pendingFile("../Favorites")));
        QVERIFY(QFile::exists(outside));

        QVERIFY(PendingList::DeletePending(pendingFile("Impact-3.qv0")));
        // No rebuild is called here: a successful delete brings the menu up to date itself, and
        // with the last entry gone the separator is hidden too.
        QVERIFY(pendingNames().isEmpty());
        QVERIFY(m_menu.Captions(kMenu).isEmpty());
        QVERIFY(!m_menu.Visible(kSeparator));
    }
};

QUORREL_TEST_MAIN(TestPendingList)
#include "tst_pendinglist.moc"
