/*
 * Runs QtMenuIcons against the real command set on a bare main window: finding items by name,
 * giving them icons, and adding, changing and removing entries at run time. Every test gets its
 * own window, commands and icons from init(). Entries are made under the id of a parent menu and
 * looked up by key afterwards; triggering one reports its id to the callback that fills `clicked`.
 * The last test reaches the icons through the app's services instead.
 */
#include "core/App.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ui/MainCommands.h"
#include "platform/qt/QtMenuIcons.h"
#include "support/GuiTestMain.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace {

// One flat colour, so that a single pixel is enough to tell which image of the list an item got.
QIcon coloured(Qt::GlobalColor colour)
{
    QPixmap pm(16, 16);
    pm.fill(colour);
    return QIcon(pm);
}

}  // namespace

class TestMenuIcons : public QObject {
    Q_OBJECT
    std::unique_ptr<QMainWindow> window;
    MainCommands* commands = nullptr;
    std::unique_ptr<QtMenuIcons> icons;
    QList<int> clicked;

    QMenu* subMenu(const QString& item) const
    {
        return commands->MenuItemNamed(item)->menu<QMenu*>();
    }

private slots:
    void init()
    {
        window = std::make_unique<QMainWindow>();
        commands = new MainCommands(window.get());
        icons = std::make_unique<QtMenuIcons>();
        icons->Attach(window.get());
        icons->SetIconList({coloured(Qt::red), coloured(Qt::blue)});
        // One object serves all the test functions, so ids left by the previous one have to go.
        clicked.clear();
        icons->SetEntryClick([this](int id) { clicked.append(id); });
    }
    void cleanup()
    {
        // The icons go before the window they are attached to.
        icons.reset();
        window.reset();
    }

    void itemsAndTopMenusAreFoundByName()
    {
        QVERIFY(icons->MenuId("SavedGameFiles(12)") > 0);
        QCOMPARE(icons->MenuId("SavedGameFiles(12)"), icons->MenuId("SavedGameFiles(12)"));
        QVERIFY(icons->MenuId("mFavMain") > 0);
        QCOMPARE(icons->MenuId("SavedGameFiles(99)"), -1);
        // Indexes into the list start at 0: with red and blue set in init(), 1 is blue.
        icons->ItemIcon("mGame(1)", 1);
        QCOMPARE(commands->MenuItemNamed("mGame(1)")->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
        icons->ItemIcon("mGame(1)", 7);  // no such image: no icon
        QVERIFY(commands->MenuItemNamed("mGame(1)")->icon().isNull());
    }

    void entriesKeepKeyCodeTextAndCaption()
    {
        const int parent = icons->MenuId("SavedGameFiles(14)");
        const int id = icons->AddEntry(parent, 0, kEntryRecentPlayed, "Klondike - 12", "P1", "Klondike - 12");
        // Key, text and caption all differ here, so a getter returning the wrong one of them would
        // show.
        const int second = icons->AddEntry(parent, -1, kEntryRecentPlayed, "Lawn - 3", "P2", "Tom & Jerry");
        QVERIFY(id > 0 && second > 0 && id != second);
        QCOMPARE(icons->EntryKey(id), QStringLiteral("P1"));
        QCOMPARE(icons->EntryCode("P1"), int(kEntryRecentPlayed));
        QCOMPARE(icons->EntryText("P2"), QStringLiteral("Lawn - 3"));
        QCOMPARE(icons->EntryCaption("P2"), QStringLiteral("Tom & Jerry"));
        // Qt reads a single & as the mark of a mnemonic, so the action's text doubles it while
        // EntryCaption returns it as given.
        QCOMPARE(icons->EntryAction("P2")->text(), QStringLiteral("Tom && Jerry"));  // no mnemonic

        const QList<QAction*> shown = subMenu("SavedGameFiles(14)")->actions();
        QCOMPARE(shown.size(), 2);  // appended last, in order
        QCOMPARE(shown[0], icons->EntryAction("P1"));

        // The action is changed in place: `shown`, taken before, sees the new caption.
        icons->SetEntryCaption("P1", "Excel - 4");
        icons->SetEntryText("P1", "Excel - 4");
        QCOMPARE(shown[0]->text(), QStringLiteral("Excel - 4"));
        QCOMPARE(icons->EntryText("P1"), QStringLiteral("Excel - 4"));

        shown[1]->trigger();
        QCOMPARE(clicked, QList<int>{second});
        icons->EntryEnabled("P2", false);
        QVERIFY(!shown[1]->isEnabled());
    }

    void foldersHoldEntriesAndGoWithThem()
    {
        const int favourites = icons->MenuId("mFavMain");
        const int before = window->findChild<QMenu*>("mFavMain")->actions().size();
        const int folder = icons->AddEntry(favourites, 0, kEntryNone, "", "F:Old", "Old games");
        QVERIFY(icons->EntryAction("F:Old")->menu<QMenu*>());  // a sub-menu even while empty
        QCOMPARE(icons->MenuId("F:Old"), folder);
        icons->AddEntry(folder, 1, kEntryFavorite, "/fav/Old/a", "/fav/Old/a", "a");
        icons->AddEntry(favourites, 1, kEntryFavorite, "/fav/b", "/fav/b", "b");
        // Two more, not three: "a" went into the folder's own menu.
        QCOMPARE(window->findChild<QMenu*>("mFavMain")->actions().size(), before + 2);

        icons->AddEntry(favourites, -1, kEntryNone, "", "none", "None", false, false);
        QVERIFY(!icons->EntryAction("none")->isEnabled());
        icons->EntryAction("none")->trigger();
        QVERIFY(clicked.isEmpty());

        // Removing a folder also drops the entry inside it; a key no longer known yields a null
        // action and code 0.
        icons->RemoveEntry("F:Old");
        QVERIFY(!icons->EntryAction("/fav/Old/a"));
        QCOMPARE(icons->EntryCode("/fav/Old/a"), 0);
        QVERIFY(icons->EntryAction("/fav/b"));
        // Clearing takes out the added entries but leaves the menu's own actions, hence the count
        // from the start.
        icons->ClearEntries("mFavMain");
        QVERIFY(!icons->EntryAction("/fav/b"));
        QCOMPARE(window->findChild<QMenu*>("mFavMain")->actions().size(), before);
    }

    void anEntryAddedAgainUnderItsKeyReplacesTheOld()
    {
        const int parent = icons->MenuId("SavedGameFiles(12)");
        icons->AddEntry(parent, 0, kEntryRecentSaved, "/a.qv0", "S1", "/a.qv0");
        icons->AddEntry(parent, 0, kEntryRecentSaved, "/b.qv0", "S1", "/b.qv0");
        QCOMPARE(subMenu("SavedGameFiles(12)")->actions().size(), 1);
        QCOMPARE(icons->EntryText("S1"), QStringLiteral("/b.qv0"));
        QCOMPARE(icons->AddEntry(12345, 0, kEntryRecentSaved, "x", "S2", "x"), -1);  // no such parent
    }

    void setupGivesEveryIconRowItsImage()
    {
        QList<QIcon> list;
        // One image per key, as an index past the end of the list would leave its item without an
        // icon.
        for (int i = 0; i < MenuEntries::ImageKeys().size(); ++i)
            list.append(coloured(Qt::green));
        icons->SetIconList(list);
        Services services;
        services.menuIcons = icons.get();
        app::Create(services);
        MenuEntries::SetupMenus();
        // Released before the checks, since a failed QVERIFY returns at once and would leave an
        // app holding these icons to the next test.
        app::Release();
        QVERIFY(!commands->MenuItemNamed("SavedGameFiles(1)")->icon().isNull());
        QVERIFY(!commands->MenuItemNamed("SavedGameFiles(13)")->icon().isNull());  // "Recently Opened"
        QVERIFY(!commands->MenuItemNamed("mHelp(2)")->icon().isNull());
        QVERIFY(commands->MenuItemNamed("SavedGameFiles(5)")->icon().isNull());   // "Select a Number"
        QVERIFY(commands->MenuItemNamed("mHelp(4)")->icon().isNull());   // "About..."
    }
};

QUORREL_GUI_TEST_MAIN(TestMenuIcons)
#include "tst_menuicons.moc"
