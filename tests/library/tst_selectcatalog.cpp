// What the select dialog lists and starts, on a home filled with hand-made
// files of every kind: each category's entries with their texts and tags,
// the particulars of each kind of entry, and "Play" by category.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "journal/Journal.h"
#include "library/HotGames.h"
#include "settings/RecentLists.h"
#include "library/SelectCatalog.h"
#include "library/AutoSaves.h"
#include "library/PendingList.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

using SelectCatalog::Node;

namespace {

// A recent deal is stored as name, " - " and number, so this game's deal 77 reads "Red - Black -
// 77" and holds the separator twice.
const QString kCreated = QStringLiteral("Red - Black");

// A failed QVERIFY leaves only this helper, and for that the helper must return void. The test is
// marked as failed, but the calling function goes on.
void writeFile(const QString& path, const QByteArray& bytes) { QVERIFY(WriteFileBytes(path, bytes)); }

// Includes the heading node at index 0; tests that want only the entries drop it with mid(1).
QStringList texts(const QList<Node>& nodes)
{
    QStringList out;
    for (const Node& n : nodes) out << n.text;
    return out;
}

// The tag is the name of the game an entry belongs to. Headings and folders have an empty one.
QStringList tags(const QList<Node>& nodes)
{
    QStringList out;
    for (const Node& n : nodes) out << n.tag;
    return out;
}

// A game of `name` number `number`, dealt and saved at path.
void saveGame(const QString& name, int number, const QString& path)
{
    QVERIFY(app::game().PlayNumber(name, number));
    QVERIFY(app::game().SaveToFile(path));
    // Empties the table so that the saved deal remains only as a file.
    app::game().ClearArea();
}

}  // namespace

// Each test prepares files or lists, asks SelectCatalog for a category's nodes, and may pass a
// node's key and tag on to Details or Play. The session, catalogue, definitions and recent lists
// are app-wide, so init builds a new session for each test and data row, with one created game
// beside the five standard ones.
class TestSelectCatalog : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        // A created game whose name holds the deal separator.
        Definitions& d = app::definitions();
        QVERIFY(d.Init("Klondike"));
        // Copies Klondike's rules, so the created game differs from it only in name.
        GameDefinition def = d.Definition();
        def.GameName = kCreated;
        writeFile(Definitions::StudioFilePath(kCreated), Definitions::StudioFileText(def));
        // The catalogue finds the new file only when it is refreshed; until then the game does not
        // exist for the tests.
        app::catalogue().Refresh_NewGames();
        QVERIFY(app::catalogue().GameExists(kCreated));
    }
    // Drops the old session before init makes the next one.
    void cleanup() { m_table.reset(); }

    void theTwelveCategoriesInOrder()
    {
        QStringList keys;
        for (const SelectCatalog::Category& c : SelectCatalog::Categories()) keys << c.key;
        // The keys are what Entries, Details and Play take as their category, so this list fixes
        // both the order and the spelling that callers depend on.
        QCOMPARE(keys, (QStringList{"Org", "Std", "All", "Pend", "Fav", "Hot", "Inc", "Fin", "Save", "rSave",
                                    "rOpen", "rPlay"}));
        QCOMPARE(SelectCatalog::CategoryCaption("Inc"), QStringLiteral("Incomplete AutoSave"));
    }

    // These four categories come from the catalogue and not from game files, so each entry's text
    // and tag are both the plain game name.
    void catalogueCategoriesSortTheGames_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("games");
        QTest::newRow("created") << "Org" << QStringList{kCreated};
        QTest::newRow("standard") << "Std" << QStringList{"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"};
        QTest::newRow("all") << "All"
                             << QStringList{"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact", kCreated};
        QTest::newRow("hot, flag exactly 1") << "Hot" << QStringList{"Lawn", kCreated};
    }
    void catalogueCategoriesSortTheGames()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, games);
        HotGames::SetHotGame("Lawn", 1);
        HotGames::SetHotGame(kCreated, 1);
        // A flag of 2 must not count as hot: Excel is set here but is missing from the expected
        // "Hot" row.
        HotGames::SetHotGame("Excel", 2);
        const QList<Node> nodes = SelectCatalog::Entries(category);
        // Node 0 is the category's heading, with the fixed key "m" and no tag; the games begin at
        // index 1.
        QCOMPARE(nodes.first().key, QStringLiteral("m"));
        QCOMPARE(nodes.first().text, SelectCatalog::CategoryCaption(category));
        QVERIFY(nodes.first().tag.isEmpty());
        QCOMPARE(texts(nodes.mid(1)), games);
        QCOMPARE(tags(nodes.mid(1)), games);
    }

    // Fills each kind of folder with one good file and, for pending and saved games, some that
    // must not be listed. Entries has to read each file's header, since names and endings alone do
    // not separate them.
    void gameFileCategoriesReadTheHeaders()
    {
        // Pending and automatic saves, the saved-games folder, the recent files.
        QVERIFY(app::game().PlayNumber("Lawn", 42));
        QVERIFY(PendingList::MoveToPending());
        QVERIFY(app::game().PlayNumber("Excel", 7));
        // The flag chooses the kind of save: false makes the one found under "Inc" below, true the
        // one under "Fin".
        QVERIFY(!AutoSaves::SaveGame(false).isEmpty());
        QVERIFY(!AutoSaves::SaveGame(true).isEmpty());
        app::game().ClearArea();
        const QString saved = QDir(app::catalogue().SavedFolder()).filePath("mine.qv0");
        saveGame("Impact", 5, saved);
        // The ending fits a game file but the content breaks off early, so the header cannot be
        // read. The text file after it fails by its ending alone.
        writeFile(QDir(app::catalogue().SavedFolder()).filePath("damaged.qv1"), "Impact\r\n1\r\n");
        writeFile(QDir(app::catalogue().SavedFolder()).filePath("notes.txt"), "x");
        writeFile(QDir(app::catalogue().PendingFolder()).filePath("torn.qv0"), "Lawn\r\n");
        app::recentLists().AddtoMRU(1, "/gone/away.qv0");
        // Of these two recent entries only the second exists on disk, so "rSave" shows a single
        // line.
        app::recentLists().AddtoMRU(1, saved);

        QCOMPARE(texts(SelectCatalog::Entries("Pend")).mid(1), QStringList{"Lawn-42 (0%)"});
        QCOMPARE(tags(SelectCatalog::Entries("Pend")).mid(1), QStringList{"Lawn"});
        QCOMPARE(texts(SelectCatalog::Entries("Inc")).mid(1), QStringList{"Excel-7 (0%)"});
        QCOMPARE(texts(SelectCatalog::Entries("Fin")).mid(1), QStringList{"Excel-7"});
        // The file is called mine.qv0, yet the entry reads "Impact - 5": the text is built from
        // the header and not from the file name.
        QCOMPARE(texts(SelectCatalog::Entries("Save")).mid(1), QStringList{"Impact - 5 (0%)"});
        QCOMPARE(texts(SelectCatalog::Entries("rSave")).mid(1), QStringList{"Impact - 5 (0%)"});
        // The key is the file's full path, ready to be passed to Details or Play.
        QCOMPARE(SelectCatalog::Entries("rSave").at(1).key, saved);
        // No file has been opened in this test, so the category holds nothing but its heading.
        QCOMPARE(texts(SelectCatalog::Entries("rOpen")), QStringList{"Recently Opened"});
        // Damaged files are left where they are.
        QVERIFY(QFile::exists(QDir(app::catalogue().PendingFolder()).filePath("torn.qv0")));

        // Particulars: a game file's labels take no space; finished games no percentage.
        app::game().SetTime(0);
        // For a game file the key is its path. The rows come in a fixed order, and the tests below
        // rely on their positions.
        const QStringList inc = SelectCatalog::Details("Save", saved, "Impact");
        QCOMPARE(inc.first(), QStringLiteral("Game Name :Impact"));
        QCOMPARE(inc.at(1), QStringLiteral("Game Number :5"));
        QVERIFY(inc.at(2).startsWith("Date Played :"));
        QCOMPARE(inc.at(5), QStringLiteral("Time Taken : 0:00:00"));
        QCOMPARE(inc.last(), QStringLiteral("Percentage Completed :0%"));
        const QString fin = AutoSaves::ListSaves(AutoSaves::Kind::Finished).first();
        const QStringList finRows = SelectCatalog::Details("Fin", fin, "Excel");
        // A finished game has no percentage row, so time taken, at index 5 above, is the last of
        // its six rows.
        QCOMPARE(finRows.size(), 6);
        QVERIFY(!finRows.join('|').contains("Percentage"));
        // Details also makes the entry's game the current definition: Excel was the game just
        // asked about, while the last one dealt was Impact.
        QCOMPARE(app::definitions().GameName(), QStringLiteral("Excel"));
    }

    void favouritesShowTheirFoldersAndTheGameStoredInside()
    {
        const QString fav = app::catalogue().FavFolder();
        // A favourite is one line of game, number, player and date. The file name here says
        // nothing about the game, so the tag "Excel" can only come from the content.
        writeFile(fav + "/Weekend/renamed by me", "\"Excel\",99,\"Ann\",#2024-05-01 10:30:00#\r\n");
        writeFile(fav + "/Lawn - 3", "\"Lawn\",3,\"Bob\",#2024-05-02 11:00:00#\r\n");
        writeFile(fav + "/broken", "nonsense");
        const QList<Node> nodes = SelectCatalog::Entries("Fav");
        // Folders stand before files, each followed by what it holds. The file named "broken" has
        // no readable line and is left out.
        QCOMPARE(texts(nodes), (QStringList{"Favorites", "Weekend", "renamed by me", "Lawn - 3"}));
        QCOMPARE(tags(nodes), (QStringList{"", "", "Excel", "Lawn"}));
        QCOMPARE(nodes.first().key, fav);
        // A node names its folder by that folder's key, here the path, and this is how the tree is
        // put together. A file directly in Favorites has no folder node of its own.
        QCOMPARE(nodes.at(2).parent, fav + "/Weekend");
        QVERIFY(nodes.at(1).folder);

        QCOMPARE(SelectCatalog::Details("Fav", nodes.at(2).key, "Excel"),
                 (QStringList{"Game Name :Excel", "Game Number :99", "Date Added :2024-05-01 10:30:00",
                              "Added By :Ann"}));
        // Plays the deal stored in the favourite, number 99 of Excel, not a new one.
        QVERIFY(SelectCatalog::Play("Fav", nodes.at(2).key, "Excel"));
        QCOMPARE(app::game().GameName(), QStringLiteral("Excel"));
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("99"));
    }

    void recentDealsSplitAtTheLastSeparator()
    {
        app::recentLists().AddtoMRU(0, kCreated + " - 77");
        app::recentLists().AddtoMRU(0, "Gone Game - 5");  // listed without a check
        const QList<Node> nodes = SelectCatalog::Entries("rPlay");
        QCOMPARE(texts(nodes).mid(1), (QStringList{"Gone Game - 5", kCreated + " - 77"}));
        // The tag must be "Red - Black" and not "Red", or Details and Play would look for a game
        // that does not exist.
        QCOMPARE(tags(nodes).mid(1), (QStringList{"Gone Game", kCreated}));

        // For a recent deal the key is the deal text itself, not a path; the number 77 is taken
        // from its end.
        const QStringList rows = SelectCatalog::Details("rPlay", kCreated + " - 77", kCreated);
        QCOMPARE(rows, (QStringList{"Game Name : " + kCreated, "Game Number : 77", "Game Type :Created",
                                    "No of Decks :" + app::catalogue().GetDeck(kCreated), "Hot Game :No"}));
        // The deal is played with its stored number, unlike games picked from the catalogue
        // categories in the next test.
        QVERIFY(SelectCatalog::Play("rPlay", kCreated + " - 77", kCreated));
        QCOMPARE(app::game().GameName(), kCreated);
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("77"));
    }

    void catalogueGamesPlayAFreshNumberAndSummariseTheirRules()
    {
        // A catalogue entry has no number until it is dealt, so the row says "Random". Asking for
        // these rows comes first because RulesSummary takes no game of its own; it is expected to
        // describe Lawn afterwards.
        const QStringList rows = SelectCatalog::Details("All", "Lawn", "Lawn");
        QCOMPARE(rows.at(1), QStringLiteral("Game Number : Random"));
        QCOMPARE(rows.at(2), QStringLiteral("Game Type :Standard"));
        const QStringList rules = SelectCatalog::RulesSummary();
        QCOMPARE(rules.size(), 9);
        QVERIFY(rules.at(0).startsWith("Foundation Card Order : "));
        QCOMPARE(rules.at(5), QStringLiteral("No of Tableau Piles : 7"));
        QVERIFY(rules.at(6).startsWith("Ace-King Wrapping  : "));

        QVERIFY(SelectCatalog::Play("All", "Lawn", "Lawn"));
        QCOMPARE(app::game().GameName(), QStringLiteral("Lawn"));
        QCOMPARE(app::game().Game_LoadingType(), short(Game::NewGame));
        // The number is drawn at random, so only its lower limit can be checked.
        QVERIFY(app::game().GameNo().toLongLong() >= 1);
        // An empty key and tag, with no game to start, are refused.
        QVERIFY(!SelectCatalog::Play("All", "", ""));
    }
};

QUORREL_TEST_MAIN(TestSelectCatalog)
#include "tst_selectcatalog.moc"
