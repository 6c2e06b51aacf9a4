/*
 * Checks which toolbar buttons and separators show, and that the tables of menu entries and
 * toolbar buttons agree on their keys. Settings live in memory, and each visibility map sent
 * through the ToolbarVisibilityWanted signal is recorded. A test changes buttons through
 * ToolbarButtons, then compares the last recorded map, the stored values or both with what it
 * expects. The table tests at the end change nothing and only compare the lists.
 */
#include "core/App.h"
#include "core/WindowRequests.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ToolbarButtons.h"
#include "support/MemorySettings.h"
#include "support/TestMain.h"

#include <QSet>

class TestToolbar : public QObject {
    Q_OBJECT
    MemorySettings settings;
    // One map per signal, oldest first, from button or separator key to whether it shows. The
    // number of maps matters as well as the last one.
    QList<QHash<QString, bool>> applied;

    // An empty map stands for "nothing applied yet", since last() must not be called on an empty
    // list. Looking up a key in it gives false.
    QHash<QString, bool> lastApplied() const { return applied.isEmpty() ? QHash<QString, bool>() : applied.last(); }

private slots:
    void init()
    {
        settings.Clear();
        applied.clear();
        Services s;
        s.settings = &settings;
        app::Create(s);
        // Connected after app::Create, so a signal sent while the session is being set up is not
        // counted among the changes a test makes.
        QObject::connect(&app::windowRequests(), &WindowRequests::ToolbarVisibilityWanted,
                         [this](const QHash<QString, bool>& v) { applied.append(v); });
    }
    void cleanup()
    {
        app::Release();
    }

    void loadDefaultsHidesTheElevenRarelyUsedButtons()
    {
        // Everything is shown first, so a hidden "Contents" afterwards must come from LoadDefaults
        // and not from the state before it.
        ToolbarButtons::SelectAll();
        QVERIFY(lastApplied().value("Contents"));
        ToolbarButtons::LoadDefaults();
        const QSet<QString> hidden = {"UndoAll", "RedoAll", "OrgFav",   "OrgPend", "HighScore", "Sounds",
                                      "Players", "AutoSave", "Hot",     "History", "Contents"};
        // The map holds 43 entries, 31 buttons and 12 separators. With 11 buttons hidden, 20 stay
        // shown, and the stored number (0 or 1) must agree with the map for each of them.
        const QHash<QString, bool> v = lastApplied();
        QCOMPARE(v.size(), 31 + 12);  // the catalogue and the separators
        for (const ToolbarButtons::CatalogueEntry& entry : ToolbarButtons::Catalogue()) {
            QCOMPARE(v.value(entry.key), !hidden.contains(entry.key));
            QCOMPARE(settings.Stored("Toolbar", entry.key).number, hidden.contains(entry.key) ? 0 : 1);
        }
        // Every separator has a shown button in its group except Sep12's
        // group of Players, AutoSave, Hot, History and Options: Options shows.
        for (int n = 1; n <= 12; ++n)
            QVERIFY2(v.value(QStringLiteral("Sep%1").arg(n)), qPrintable(QString::number(n)));
        // These two are toolbar buttons outside the catalogue, so they have no setting and no
        // entry in the map.
        QVERIFY(!v.contains("Editor") && !v.contains("Wizard"));
    }

    // A separator goes only when its whole group is hidden, so the rows pair a fully hidden group
    // with one that keeps a button: without "Open" and "Save" Sep2 goes, without "Open" alone it
    // stays.
    void separatorFollowsItsGroup_data()
    {
        QTest::addColumn<QStringList>("hide");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open and save") << QStringList{"Open", "Save"} << "Sep2" << false;
        QTest::newRow("only open") << QStringList{"Open"} << "Sep2" << true;
        QTest::newRow("file group") << QStringList{"New", "Select", "Restart"} << "Sep1" << false;
        QTest::newRow("two of three") << QStringList{"New", "Select"} << "Sep1" << true;
        QTest::newRow("autoplay and hint") << QStringList{"AutoPlay", "Hint"} << "Sep4" << false;
        QTest::newRow("only autoplay") << QStringList{"AutoPlay"} << "Sep4" << true;
        QTest::newRow("replay") << QStringList{"Back", "Stop", "Forward"} << "Sep6" << false;
        // Hiding one button is enough here, because the other four of Sep12's group are hidden by
        // default.
        QTest::newRow("tools") << QStringList{"Options"} << "Sep12" << false;
    }
    void separatorFollowsItsGroup()
    {
        QFETCH(QStringList, hide);
        QFETCH(QString, separator);
        QFETCH(bool, shown);
        for (const QString& key : hide)
            ToolbarButtons::SetShown(key, false);
        // Hiding "New", "Select" and "Restart", for example, must give three maps, not one at the
        // end.
        QCOMPARE(applied.size(), hide.size());  // applied after every change
        QCOMPARE(lastApplied().value(separator), shown);
        for (const QString& key : hide)
            QVERIFY(!lastApplied().value(key));
    }

    void settingsByIndexAndByKeyAgree()
    {
        // Indexes run from 1 to 31, which leaves 0 free to mean "not in the catalogue".
        QCOMPARE(ToolbarButtons::CatalogueIndex("Open"), 4);
        QCOMPARE(ToolbarButtons::CatalogueIndex("Editor"), 0);
        ToolbarButtons::SaveButton(4, 0);
        QCOMPARE(ToolbarButtons::GetButton("Open"), qint16(0));
        QCOMPARE(ToolbarButtons::GetButton(30), qint16(0));  // "Contents", by default
        QCOMPARE(ToolbarButtons::GetButton(31), qint16(1));  // "Hint", by default
        ToolbarButtons::SaveButton(32, 1);                   // outside: nothing written
        // The one write is the SaveButton for "Open". Reading a default must not store it, or the
        // count would be higher.
        QCOMPARE(settings.writeCount, 1);
    }

    // The tables are typed by hand; a key spelt differently in one of them
    // would leave a button without its command, icon or setting.
    void tablesAgreeOnKeys()
    {
        QSet<QString> menuKeys;
        QSet<QString> menuButtons;
        for (const MenuEntries::MenuItem& item : MenuEntries::Items()) {
            if (item.isSeparator())
                continue;
            menuKeys.insert(item.key);
            if (item.button)
                menuButtons.insert(item.key);
            // An item that is also a button needs an image even if its own icon flag is off.
            if (item.icon || item.button)
                QVERIFY2(MenuEntries::ImageIndex(item.key) >= 0, qPrintable(item.key));
        }
        QSet<QString> buttonKeys;
        for (const ToolbarButtons::Button& button : ToolbarButtons::Buttons()) {
            if (button.isSeparator())
                continue;
            buttonKeys.insert(button.key);
            QVERIFY2(menuKeys.contains(button.key), qPrintable(button.key));
        }
        // Equality catches both mistakes: a menu item marked as a button that the toolbar lacks,
        // and a toolbar button whose menu item is not marked.
        QCOMPARE(buttonKeys, menuButtons);
        for (const ToolbarButtons::CatalogueEntry& entry : ToolbarButtons::Catalogue())
            QVERIFY2(buttonKeys.contains(entry.key), qPrintable(entry.key));
        QCOMPARE(ToolbarButtons::Catalogue().size(), 31);
        QCOMPARE(buttonKeys.size(), 33);  // the catalogue, "Editor" and "Wizard"
        // Looked up by name here, so they are checked whether or not a menu item carries them.
        for (const char* extra : {"FOLDER", "FILE", "Q1", "Recent", "lt"})
            QVERIFY(MenuEntries::ImageIndex(extra) >= 0);
    }

    void menuItemsAreNamedByTheirArrays()
    {
        const QList<MenuEntries::MenuItem> file = MenuEntries::ItemsOf("SavedGameFiles");
        QCOMPARE(file.size(), 16);
        // Names count from 1 and the list from 0, so file[11] is item 12.
        QCOMPARE(file[11].name(), QStringLiteral("SavedGameFiles(12)"));
        QCOMPARE(file[11].caption, QStringLiteral("Recently Saved"));
        QCOMPARE(MenuEntries::ItemsOf("mHelp").last().caption, QStringLiteral("About..."));
        QCOMPARE(MenuEntries::ItemsOf("ReplayControl")[5].startsEnabled, false);  // "Sto&p"
        QCOMPARE(MenuEntries::ItemsOf("mFav")[2].startsVisible, false);
    }
};

QUORREL_TEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
