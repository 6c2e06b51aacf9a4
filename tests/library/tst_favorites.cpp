// Favourites: the file's exact form, the name checks, which files count,
// the menu with its folders, and rearranging the tree without ever
// reaching outside the favourites folder.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "storage/FavoriteFile.h"
#include "library/Favorites.h"
#include "support/FileBytes.h"
#include "support/RecordingMenuIcons.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Keys under which the recording menu files its entries. Submenus and favourites are keyed by
// their full path instead, which is why fav() also serves for menu lookups.
const QString kMenu = QStringLiteral("mFavMain");
const QString kSeparator = QStringLiteral("mFav(3)");

// Asked of the catalogue on each call, so the path belongs to the session the current test has set
// up.
QString favFolder() { return app::catalogue().FavFolder(); }
// filePath() only joins the two parts and leaves ".." in place, which the test on paths outside
// the tree relies on.
QString fav(const QString& name) { return QDir(favFolder()).filePath(name); }

void writeFile(const QString& path, const QByteArray& bytes) { QVERIFY(WriteFileBytes(path, bytes)); }

}  // namespace

// Every test gets a fresh session and an empty recording menu, then builds its favourites as real
// files. Most checks compare three things that have to agree: the return value, the last prompt
// shown, and what is left on disk or in the menu.
class TestFavorites : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    RecordingMenuIcons m_menu;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        // Assigning a new recorder clears the entries of the previous test while the object's
        // address stays the same. The application is handed that address, so the member must
        // outlive its use there.
        m_menu = RecordingMenuIcons();
        app::setMenuIcons(&m_menu);
    }
    void cleanup() { m_table.reset(); }

    void aFavouriteIsOneLineInTheWriteForm()
    {
        QVERIFY(app::game().PlayNumber("Klondike Reversed", 12345));
        QVERIFY(Favorites::WriteFavorite());
        const QByteArray bytes = ReadFileBytes(fav("Klondike Reversed - 12345"));
        // Game name and player are quoted, the deal number is bare and the date stands between
        // hash signs, all closed by one CR LF. On a mismatch the bytes found are printed.
        const QRegularExpression form(
            R"(^"Klondike Reversed",12345,"Player1",#\d{4}-\d\d-\d\d \d\d:\d\d:\d\d#\r\n$)");
        QVERIFY2(form.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());

        FavoriteRecord record;
        QVERIFY(ReadFavoriteFile(fav("Klondike Reversed - 12345"), record));
        QCOMPARE(record.gameName, QStringLiteral("Klondike Reversed"));
        QCOMPARE(record.gameNo, QStringLiteral("12345"));
        QCOMPARE(record.player, QStringLiteral("Player1"));
        // Written again, the file is replaced, not doubled.
        QVERIFY(Favorites::WriteFavorite());
        QCOMPARE(ReadFileBytes(fav("Klondike Reversed - 12345")).count('\n'), 1);
        // Two writes of the same deal give one menu entry, as they give one line in the file.
        QCOMPARE(m_menu.Captions(kMenu), QStringList{"Klondike Reversed - 12345"});
    }

    // Kind 1 is a game and 2 a folder. The rows about existing names depend on the file "Old" and
    // the folder "Sub", which the test creates before checking.
    void aNewNameIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString chars = QStringLiteral("Name should not contain these characters : /\\:*?\"<>|");
        // An empty name is refused without a message, so the expected text is empty just as for an
        // accepted name.
        QTest::newRow("empty") << "" << 1 << false << "";
        QTest::newRow("plain game") << "My deal" << 1 << true << "";
        QTest::newRow("plain folder") << "Weekend" << 2 << true << "";
        for (const char* bad : {"a/b", "a\\b", "c:", "x*", "why?", "\"q\"", "<a", "b>", "a|b"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << 1 << false << chars;
        // "." and ".." contain none of the listed characters but mean the folder itself and its
        // parent, so they are refused with the same message.
        QTest::newRow("dot") << "." << 2 << false << chars;
        QTest::newRow("dot dot") << ".." << 2 << false << chars;
        QTest::newRow("leading blank") << " x" << 1 << false << chars;
        QTest::newRow("trailing blank") << "x " << 2 << false << chars;
        QTest::newRow("control character") << "a\tb" << 1 << false << chars;
        QTest::newRow("existing game") << "Old" << 1 << false << "Game already exists";
        QTest::newRow("existing folder") << "Sub" << 2 << false << "Folder already exists";
        // A file and a folder cannot share a name, so either one blocks the other. The message
        // follows the kind asked for, not the kind found.
        QTest::newRow("game named as a folder") << "Sub" << 1 << false << "Game already exists";
        QTest::newRow("folder named as a game") << "Old" << 2 << false << "Folder already exists";
    }
    void aNewNameIsCheckedBeforeUse()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        writeFile(fav("Old"), "\"Klondike\",1,\"P\",#2024-01-01 00:00:00#\r\n");
        QDir().mkpath(fav("Sub"));
        QCOMPARE(Favorites::CheckNewName(name, Favorites::NameKind(kind), favFolder()), accepted);
        QCOMPARE(m_table->prompts.lastMessage(), message);
    }

    void onlyReadableFavouritesOfKnownGamesCount()
    {
        writeFile(fav("good"), "\"Lawn\",7,\"Player1\",#2024-05-01 10:30:00#\r\n");
        writeFile(fav("unknown game"), "\"Gone Game\",7,\"Player1\",#2024-05-01 10:30:00#\r\n");
        // This line stops after the first of the four fields, so it cannot be read as a favourite.
        writeFile(fav("broken"), "\"Lawn\"\r\n");
        writeFile(fav("empty"), "");
        // The deal number is quoted here, whereas WriteFavorite() leaves it bare; both forms must
        // be readable, and "12" is compared again after playing.
        writeFile(fav("Sub/inner"), "\"Excel\",\"12\",\"P\",#2024-05-01 10:30:00#\r\n");
        QDir().mkpath(fav("Empty folder"));
        QDir().mkpath(fav("Sub/too deep"));

        // The listing does not go into subfolders, so "Sub/inner" is absent, and the unknown,
        // broken and empty files are passed over.
        QCOMPARE(Favorites::FavoriteFiles(favFolder()), QStringList{fav("good")});
        Favorites::RebuildFavoritesMenu();
        // Folders come before favourites, and a folder without any still gets its submenu. The
        // menu goes one level deep: "too deep" does not show up under "Sub".
        QCOMPARE(m_menu.Captions(kMenu), (QStringList{"Empty folder", "Sub", "good"}));
        QVERIFY(m_menu.Captions(fav("Empty folder")).isEmpty());
        QCOMPARE(m_menu.Captions(fav("Sub")), QStringList{"inner"});
        QCOMPARE(m_menu.Get(fav("Sub/inner")).code, int(kEntryFavorite));
        QVERIFY(m_menu.Visible(kSeparator));
        // Reading skips them; it never deletes or rewrites them.
        QCOMPARE(ReadFileBytes(fav("broken")), QByteArray("\"Lawn\"\r\n"));
        QVERIFY(QFile::exists(fav("unknown game")));

        // A renamed favourite still plays the deal stored in it.
        QVERIFY(Favorites::Rename(fav("Sub/inner"), "renamed"));
        QVERIFY(app::game().PlayFavFile(fav("Sub/renamed")));
        QCOMPARE(app::game().GameName(), QStringLiteral("Excel"));
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("12"));

        // Rebuilt after the tree changed: no stale entries stay behind.
        QVERIFY(Favorites::DeleteItem(fav("Sub")));
        QVERIFY(Favorites::DeleteItem(fav("Empty folder")));
        QVERIFY(Favorites::DeleteItem(fav("good")));
        Favorites::RebuildFavoritesMenu();
        // The unknown, broken and empty files are still in the folder but do not count, so the
        // menu is empty and its separator is not shown.
        QVERIFY(m_menu.Captions(kMenu).isEmpty());
        for (const QString& stale : {fav("Sub"), fav("Sub/renamed"), fav("Empty folder"), fav("good")})
            QVERIFY(!m_menu.Has(stale));
        QVERIFY(!m_menu.Visible(kSeparator));
    }

    void movingRefusesTheSameFolderAndNeverOverwrites()
    {
        const QByteArray original = "\"Lawn\",1,\"A\",#2024-01-01 00:00:00#\r\n";
        // The two files share a name but differ in number and player, so an overwritten target
        // would be noticed in the byte comparison.
        writeFile(fav("deal"), original);
        writeFile(fav("Sub/deal"), "\"Lawn\",2,\"B\",#2024-01-01 00:00:00#\r\n");
        QDir().mkpath(fav("Other"));

        QVERIFY(!Favorites::MoveFavorite(fav("deal"), favFolder()));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Same Source and Destination Folders !"));
        QVERIFY(!Favorites::MoveFavorite(fav("deal"), fav("Sub")));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Game Already Exists in the destination Folder."));
        QCOMPARE(ReadFileBytes(fav("Sub/deal")), QByteArray("\"Lawn\",2,\"B\",#2024-01-01 00:00:00#\r\n"));

        // A successful move keeps the bytes unchanged and leaves nothing at the old place.
        QVERIFY(Favorites::MoveFavorite(fav("deal"), fav("Other")));
        QCOMPARE(ReadFileBytes(fav("Other/deal")), original);
        QVERIFY(!QFile::exists(fav("deal")));
    }

    void nothingOutsideTheTreeIsRenamedOrDeleted()
    {
        const QString outside = QDir(app::catalogue().SavedFolder()).filePath("keep");
        writeFile(outside, "x");
        writeFile(fav("a"), "\"Lawn\",1,\"A\",#2024-01-01 00:00:00#\r\n");

        // The favourites folder itself may be neither deleted nor renamed; only items below it
        // may.
        QVERIFY(!Favorites::DeleteItem(favFolder()));
        QVERIFY(!Favorites::Rename(favFolder(), "Other"));
        QVERIFY(!Favorites::DeleteItem(outside));
        // This path begins with the favourites folder yet leads out of it through "..", so
        // comparing the start of the string would not be enough to refuse it.
        QVERIFY(!Favorites::DeleteItem(fav("../Pending List")));
        // A new name containing a separator would turn the rename into a move out of the tree.
        QVERIFY(!Favorites::Rename(fav("a"), "../escaped"));
        QVERIFY(!Favorites::Rename(fav("a"), "a"));  // its own name is taken
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Game already exists"));
        // CreateFolder() returns the new folder's path, or an empty string when the name is
        // refused.
        QVERIFY(Favorites::CreateFolder("..").isEmpty());
        // The refusals above count only if the disk agrees, so the outside file, the favourite and
        // the folder itself are looked up again.
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(fav("a")));
        QVERIFY(QDir(favFolder()).exists());
        QCOMPARE(Favorites::CreateFolder("New Folder"), fav("New Folder"));
    }
};

// The generated code included below needs the complete class, so it stays at the end of the file.
QUORREL_TEST_MAIN(TestFavorites)
#include "tst_favorites.moc"
