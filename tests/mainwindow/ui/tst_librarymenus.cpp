// The run-time entries of the main window's real menus: games moved to the
// pending list and favourites appear, are chosen, and leave no stale
// entries behind when the menus are rebuilt; the three recent sub-menus.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/Favorites.h"
#include "library/RecentSlots.h"
#include "library/PendingList.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "platform/qt/QtMenuIcons.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QAction>
#include <QMenu>

namespace {

// Separators are left out, but hidden and disabled entries are listed, and the & of an access key
// stays in the text.
QStringList captions(const QMenu* menu)
{
    QStringList out;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) out << action->text();
    return out;
}

}  // namespace

// The menus are reached by three kinds of name: the object name for a top menu, the command key
// for a fixed entry, and the entry's own key, here a file path, for one made at run time. The
// tests change the lists through the game, the commands or the library and then compare captions,
// partly on a QMenu pointer held across a rebuild, so the menu itself has to survive while its
// entries change.
class TestLibraryMenus : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;

    QMenu* topMenu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
    }

    void aGamePutAsideIsListedAndPlayedFromThePendingMenu()
    {
        PendingList::RebuildPendingMenu();
        QAction* separator = window->Commands()->MenuItemNamed("mPend(3)");
        // With nothing pending there is no list to set apart, so the separator is hidden.
        QVERIFY(!separator->isVisible());

        QVERIFY(app::game().PlayNumber("Lawn", 42));
        window->RunCommand("AddPend");
        // Putting a game aside also takes it off the table.
        QCOMPARE(app::game().Game_Status(), short(Game::NoGame));
        QVERIFY(separator->isVisible());
        QCOMPARE(captions(topMenu("mPendMain")),
                 (QStringList{"Move to Pending List", "Organize Pending List", "Lawn-42 (0% Completed)"}));

        // The file's path is the key of its entry and finds it again after the list is rebuilt.
        const QString path = PendingList::ListPendingFiles().first();
        QAction* entry = window->MenuIcons().EntryAction(path);
        entry->trigger();
        QVERIFY(app::game().IsPending());
        // The same action is relabelled and disabled while its game is in play, so it cannot be
        // chosen a second time.
        QCOMPARE(entry->text(), QStringLiteral("Lawn-42 (0% Completed) - (Now Playing)"));
        QVERIFY(!entry->isEnabled());

        // Left unfinished, it is written back and listed afresh, once.
        window->RunCommand("Close");
        QCOMPARE(captions(topMenu("mPendMain")),
                 (QStringList{"Move to Pending List", "Organize Pending List", "Lawn-42 (0% Completed)"}));
        // Looked up again by path, since rebuilding may have replaced the action held in entry.
        QVERIFY(window->MenuIcons().EntryAction(path)->isEnabled());
    }

    void favouritesAppearInTheirFolders()
    {
        QVERIFY(app::game().PlayNumber("Excel", 5));
        // Without a path the favourite is named after the game and its number, here "Excel - 5".
        QVERIFY(Favorites::WriteFavorite());
        QVERIFY(!Favorites::CreateFolder("Weekend").isEmpty());
        QVERIFY(Favorites::WriteFavorite(app::catalogue().FavFolder() + "/Weekend/Sunday"));
        QMenu* favorites = topMenu("mFavMain");
        // Folders stand before single games.
        QCOMPARE(captions(favorites),
                 (QStringList{"&Add to Favorites", "&Organize Favorites", "Weekend", "Excel - 5"}));
        QAction* folder = window->MenuIcons().EntryAction(app::catalogue().FavFolder() + "/Weekend");
        QCOMPARE(captions(folder->menu()), QStringList{"Sunday"});

        // The table is cleared first, so that the game found afterwards can only come from the
        // entry.
        app::game().ClearArea();
        window->MenuIcons().EntryAction(app::catalogue().FavFolder() + "/Weekend/Sunday")->trigger();
        QCOMPARE(app::game().GameName(), QStringLiteral("Excel"));
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("5"));

        QVERIFY(Favorites::DeleteItem(app::catalogue().FavFolder() + "/Weekend"));
        // Called explicitly after the deletion, whereas the favourites written above appeared
        // without a call from the test.
        Favorites::RebuildFavoritesMenu();
        QCOMPARE(captions(favorites), (QStringList{"&Add to Favorites", "&Organize Favorites", "Excel - 5"}));
    }

    void theRecentSubmenusFollowTheLists()
    {
        QVERIFY(app::game().PlayNumber("Impact", 9));
        QVERIFY(app::game().PlayNumber("Klondike", 8));
        QMenu* played = window->Commands()->MenuItemNamed("SavedGameFiles(14)")->menu();
        // The game played last stands first.
        QCOMPARE(captions(played), (QStringList{"Klondike - 8", "Impact - 9"}));
        QMenu* opened = window->Commands()->MenuItemNamed("SavedGameFiles(13)")->menu();
        // Playing by number does not count as opening, so this list is empty and shows a disabled
        // placeholder.
        QCOMPARE(captions(opened), QStringList{"None"});
        QVERIFY(!opened->actions().first()->isEnabled());

        played->actions().at(1)->trigger();
        QCOMPARE(app::game().GameName(), QStringLiteral("Impact"));
        QCOMPARE(captions(played), (QStringList{"Klondike - 8", "Impact - 9"}));  // order kept
        // Clearing the list refreshes the menu by itself.
        RecentSlots::ClearRecent(RecentSlots::RecentPlayed);
        QCOMPARE(captions(played), QStringList{"None"});
    }
};

QUORREL_GUI_TEST_MAIN(TestLibraryMenus)
#include "tst_librarymenus.moc"
