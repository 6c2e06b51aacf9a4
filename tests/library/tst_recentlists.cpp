// The recent lists: MRU order, duplicates and the ten-slot limit, the plain
// list with its gaps, the three "Recently ..." menus and what adds to them.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "settings/RecentLists.h"
#include "library/RecentSlots.h"
#include "support/RecordingMenuIcons.h"
#include "support/TableFixture.h"
#include "support/RecentEntries.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

namespace {

// Each menu shows one MRU list. The numbers passed to AddtoMRU below are 1 for saved files, 2 for
// opened files and 0 for played deals, so they do not follow the order of the menu keys.
const QString kSaved = QStringLiteral("SavedGameFiles(12)");
const QString kOpened = QStringLiteral("SavedGameFiles(13)");
const QString kPlayed = QStringLiteral("SavedGameFiles(14)");

RecentLists& lists() { return app::recentLists(); }

}  // namespace

// The tests fill the app-wide RecentLists and read it back in three ways: as lists, as single
// slots through RecentSlots, and as entries in the recorded menus. init gives each test and each
// data row a new session and an empty menu record, so nothing carries over.
class TestRecentLists : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // Handed to the app by address in init and therefore reset in place, not replaced by another
    // object.
    RecordingMenuIcons m_menu;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        m_menu = RecordingMenuIcons();
        app::setMenuIcons(&m_menu);
    }
    // Ends the old session before init creates the next, so two fixtures are not alive together.
    void cleanup() { m_table.reset(); }

    void theNewestComesFirstAndTheEleventhPushesTheOldestOut()
    {
        // Eleven deals go into ten slots: number 11 ends up on top and number 1 falls out, leaving
        // 11 down to 2.
        for (int i = 1; i <= 11; ++i) lists().AddtoMRU(0, QStringLiteral("Klondike - %1").arg(i));
        const QStringList all = lists().GetMRU(0);
        // GetMRU puts the number of entries, as text, in front of them. Ten entries therefore give
        // eleven strings, with the newest at index 1 and the oldest at index 10.
        QCOMPARE(all.size(), 11);
        QCOMPARE(all.first(), QStringLiteral("10"));
        QCOMPARE(all.at(1), QStringLiteral("Klondike - 11"));
        QCOMPARE(all.at(10), QStringLiteral("Klondike - 2"));
        QCOMPARE(lists().GetMRUCount(0), 10);
        QCOMPARE(RecentLists::GetMRU_Max(), 10);
    }

    // Adding a known entry does not bring it to the top. The comparison is exact, so a path that
    // differs only in letter case counts as new and goes to the front.
    void anEntryAlreadyListedStaysWhereItIs_data()
    {
        QTest::addColumn<QString>("again");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same text") << "/g/a.qv0" << QStringList{"/g/b.qv0", "/g/a.qv0"};
        QTest::newRow("other letter case is new") << "/g/A.qv0" << QStringList{"/g/A.qv0", "/g/b.qv0", "/g/a.qv0"};
    }
    void anEntryAlreadyListedStaysWhereItIs()
    {
        QFETCH(QString, again);
        QFETCH(QStringList, expected);
        // After these two calls the list reads b, a. Adding a once more must leave it so; a list
        // that moved repeats to the top would read a, b.
        lists().AddtoMRU(2, "/g/a.qv0");
        lists().AddtoMRU(2, "/g/b.qv0");
        lists().AddtoMRU(2, again);
        QCOMPARE(RecentEntries(2), expected);
    }

    void clearingEmptiesAllTenSlots()
    {
        for (int i = 0; i < 4; ++i) lists().AddtoMRU(1, QString::number(i));
        lists().ClearMRU(1);
        QCOMPARE(lists().GetMRUCount(1), 0);
        // Slots count from 1. Reading all ten shows that the texts themselves are gone, which a
        // count of 0 alone would not prove.
        for (int slot = 1; slot <= 10; ++slot) QCOMPARE(RecentSlots::GetMRUSlot(1, slot), QString());
    }

    // Unlike the MRU lists, the plain list drops nothing to make room: AddtoLIST answers false
    // when the ten slots are used. Entries also keep their slot numbers when another one is
    // removed.
    void thePlainListKeepsGapsAndRefusesWhenFull()
    {
        for (int i = 1; i <= 10; ++i) QVERIFY(lists().AddtoLIST(0, QStringLiteral("/p/%1.bmp").arg(i)));
        QVERIFY(!lists().AddtoLIST(0, "/p/11.bmp"));  // full
        QVERIFY(!lists().AddtoLIST(0, "/p/3.bmp"));   // already there
        QVERIFY(lists().IsExists(0, "/P/3.BMP"));     // letter case aside
        // Removal ignores letter case as IsExists does, so this takes out the entry stored as
        // /p/3.bmp.
        lists().RemoveListItem(0, "/P/3.BMP");
        QVERIFY(!lists().IsExists(0, "/p/3.bmp"));
        // Slot 3 is left empty and number 4 stays in slot 4; nothing moves up.
        QCOMPARE(RecentSlots::GetLISTSlot(0, 3), QString());
        QCOMPARE(RecentSlots::GetLISTSlot(0, 4), QStringLiteral("/p/4.bmp"));
        // The size is one count string plus the nine filled slots. The gap is left out of the
        // result, so a position in GetLIST is not a slot number once something has been removed.
        QCOMPARE(lists().GetLIST(0).size(), 10);  // count + nine
        QCOMPARE(lists().GetLIST(0).first(), QStringLiteral("9"));
        // Another letter case is a new entry; it fills the gap.
        QVERIFY(lists().AddtoLIST(0, "/P/4.BMP"));
        QCOMPARE(RecentSlots::GetLISTSlot(0, 3), QStringLiteral("/P/4.BMP"));
        QCOMPARE(lists().GetLIST(0).first(), QStringLiteral("10"));
    }

    // Entries are filtered when the menus are built, not in the stored lists: a file has to exist,
    // and a deal has to name a game the catalogue knows.
    void theMenusShowWhatStillExistsAndNoneWhenEmpty()
    {
        // An empty file is enough here, since the menu asks only whether it exists.
        const QString kept = QDir(app::catalogue().SavedFolder()).filePath("kept.qv0");
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        lists().AddtoMRU(1, "/nowhere/gone.qv0");
        lists().AddtoMRU(1, kept);
        lists().AddtoMRU(0, "Klondike - 5");
        lists().AddtoMRU(0, "Deleted Game - 6");
        lists().AddtoMRU(0, "Lawn - 7");
        RecentSlots::RefreshRecentMenus();

        QCOMPARE(m_menu.Captions(kSaved), QStringList{kept});
        // Newest first, without "Deleted Game - 6", whose game is not in the catalogue.
        QCOMPARE(m_menu.Captions(kPlayed), (QStringList{"Lawn - 7", "Klondike - 5"}));
        QCOMPARE(m_menu.Captions(kOpened), QStringList{"None"});
        // An empty menu gets a disabled "None" entry with its own code, so it cannot be taken for
        // a real entry.
        const QString none = m_menu.Keys(kOpened).first();
        QVERIFY(!m_menu.Get(none).enabled);
        QCOMPARE(m_menu.Get(none).code, int(kEntryNone));
        // The vanished and unknown entries stay stored.
        QCOMPARE(lists().GetMRUCount(1), 2);
        QCOMPARE(lists().GetMRUCount(0), 3);

        const QString played = m_menu.Keys(kPlayed).first();
        // The entry carries the full deal text beside its code, which is what tells one recent
        // deal from another.
        QCOMPARE(m_menu.Get(played).code, int(kEntryRecentPlayed));
        QCOMPARE(m_menu.Get(played).text, QStringLiteral("Lawn - 7"));

        // Rebuilt, nothing stale is left behind.
        RecentSlots::ClearRecent(0);
        // ClearRecent rebuilds the menus as well; the captions are read next without a call to
        // RefreshRecentMenus.
        RecentSlots::ClearRecent(1);
        QCOMPARE(m_menu.Captions(kPlayed), QStringList{"None"});
        QCOMPARE(m_menu.Captions(kSaved), QStringList{"None"});
        // One "None" for each of the three menus. A larger count would mean that old entries had
        // been left behind.
        QCOMPARE(m_menu.EntryCount(), 3);
    }

    // No test code adds to the lists here: dealing a game and opening a file must do it by
    // themselves and refresh the menus too.
    void startingOpeningAndSavingFillTheLists()
    {
        Game& session = app::game();
        QVERIFY(session.PlayNumber("Klondike Reversed", 77));
        const QString path = QDir(app::catalogue().SavedFolder()).filePath("k.qv0");
        QVERIFY(app::game().SaveToFile(path));
        // Saving the deal does not list it again among the played ones; it stands there once, from
        // PlayNumber.
        QCOMPARE(RecentEntries(0), QStringList{"Klondike Reversed - 77"});
        // The file holds the deal that is already listed as played, so opening it adds to list 2
        // and leaves list 0 unchanged.
        QVERIFY(session.PlayFile(path, true));
        QCOMPARE(RecentEntries(2), QStringList{path});
        // Opened again from the list: it does not move, the deal is not doubled.
        QVERIFY(session.PlayFile(path, true));
        QCOMPARE(RecentEntries(2), QStringList{path});
        QCOMPARE(RecentEntries(0), QStringList{"Klondike Reversed - 77"});
        QCOMPARE(m_menu.Captions(kOpened), QStringList{path});
        QCOMPARE(m_menu.Captions(kPlayed), QStringList{"Klondike Reversed - 77"});
    }

    void aDealTextSplitsAtItsLastSeparator_data()
    {
        QTest::addColumn<QString>("deal");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Klondike - 12" << "Klondike";
        // The name holds " - " itself. Cutting at the first separator would give "Red"; cutting at
        // the last gives "Red - Black".
        QTest::newRow("name with separator") << "Red - Black - 9" << "Red - Black";
        // Without a separator the whole text counts as the name.
        QTest::newRow("no separator") << "Lawn" << "Lawn";
    }
    void aDealTextSplitsAtItsLastSeparator()
    {
        QFETCH(QString, deal);
        QFETCH(QString, name);
        QCOMPARE(RecentSlots::DealGameName(deal), name);
    }
};

QUORREL_TEST_MAIN(TestRecentLists)
#include "tst_recentlists.moc"
