// The game library's windows driven as a player would: the select dialog
// (first opening, remembered entries, empty categories, the player chooser,
// "Play"), hot games, the pending list manager and both favourites windows.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/Favorites.h"
#include "library/HotGames.h"
#include "library/SelectSettings.h"
#include "library/ui/AddFavoriteDialog.h"
#include "library/ui/HotGamesDialog.h"
#include "library/ui/OrganizeFavoritesDialog.h"
#include "library/ui/SelectDialog.h"
#include "library/PendingList.h"
#include "mainwindow/ui/PendingDialog.h"
#include "stats/PlayerSettings.h"
#include "support/GuiTestMain.h"
#include "support/RecordingMenuIcons.h"
#include "support/TableFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Finds a widget at any depth by its type and object name. A missing one ends the whole run
// through qFatal, so callers can use the result without a null check; QVERIFY would not do here,
// as it returns without a value.
template <typename T>
T* child(const QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

// Searches every level for the exact text and returns the first match, or null when there is none.
// A text used by two nodes would give only the first, so the tests look up texts that stand once
// in their tree.
QTreeWidgetItem* nodeWithText(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The texts come in row order, so comparing the result with a list checks the order of the rows as
// well as their content.
QStringList listTexts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// A game is on show when "Play" is there and the blank picture is not. The hidden flags are read
// because isVisible() is false for every child while the dialog itself is not on screen.
bool showsGame(const SelectDialog& dialog)
{
    return !child<QPushButton>(dialog, "lbPlay")->isHidden() && child<QLabel>(dialog, "PicBlank")->isHidden();
}

// Every row of the list shows whole at the list's font: the widest needs
// no more than the list's width, and all of them fit its height.
bool showsWhole(QListWidget* list)
{
    int height = 0;
    // The list puts its spacing on both sides of a row, hence twice the spacing for each one.
    for (int i = 0; i < list->count(); ++i) height += list->sizeHintForRow(i) + 2 * list->spacing();
    // An empty list counts as a failure, otherwise a list that was not filled at all would pass.
    return list->count() > 0 && list->sizeHintForColumn(0) <= list->width() && height <= list->height();
}

// A name with a slash in it, such as "Sub/deal", leads into a subfolder of the favourites.
QString fav(const QString& name) { return QDir(app::catalogue().FavFolder()).filePath(name); }

// QFile does not create folders, so the part of the path before the last slash is made first. The
// file is closed, and its content written out, when the function returns. The windows read it
// afterwards, so it has to be called before their Load().
void writeFavorite(const QString& path, const QByteArray& line)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(line);
}

}  // namespace

// Each test starts from a fresh session with one player and drives the dialogs through their own
// methods: Load() first, then the calls a click would lead to. Results are checked in the widgets,
// and also in the settings, the files and the recorded menu, which outlast the dialog.
class TestLibraryWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // The program is given a pointer to this recorder, so it is a member and outlives the dialogs
    // made inside a test.
    RecordingMenuIcons m_menu;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        PlayerSettings::SetPlayerName(1, QStringLiteral("Player1"), true);
        // Assigning a new recorder drops the captions of the previous test but keeps the object at
        // the same address.
        m_menu = RecordingMenuIcons();
        app::setMenuIcons(&m_menu);
    }
    void cleanup() { m_table.reset(); }

    void theFirstOpeningShowsAllGamesAndNoGame()
    {
        SelectDialog dialog(nullptr);
        dialog.Load();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Game"));
        QCOMPARE(dialog.SelCategory(), QStringLiteral("All"));
        QCOMPARE(child<QListWidget>(dialog, "lvMain")->count(), 12);
        QTreeWidget* tree = child<QTreeWidget>(dialog, "tvRight");
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("All Games"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 5);
        QVERIFY(!showsGame(dialog));
        // isVisibleTo() tells whether the label would show if the dialog did, which is what can be
        // asked of a dialog that is not on screen.
        QVERIFY(child<QLabel>(dialog, "PicBlankSub")->isVisibleTo(&dialog));
        QCOMPARE(child<QPushButton>(dialog, "lbCancel")->x(), 600);
        QCOMPARE(child<QComboBox>(dialog, "imcPlayer")->currentText(), QStringLiteral("Player1"));
    }

    void anEntryIsRememberedPerCategoryAndPlayed()
    {
        // A second player is needed so that choosing Ann further down is a real change from
        // Player1.
        PlayerSettings::SetPlayerName(2, QStringLiteral("Ann"), false);
        {
            // This dialog is gone before the next one opens, so whatever the second shows again
            // must come from the stored settings.
            SelectDialog dialog(nullptr);
            dialog.Load();
            dialog.ClickCategory(QStringLiteral("Std"));
            QTreeWidget* tree = child<QTreeWidget>(dialog, "tvRight");
            // The category node shows no game and stores nothing.
            dialog.ClickNode(tree->topLevelItem(0));
            QVERIFY(!showsGame(dialog));
            QCOMPARE(SelectSettings::GetCategoryEntry("Std"), QString());

            dialog.ClickNode(nodeWithText(tree, "Lawn"));
            QVERIFY(showsGame(dialog));
            QCOMPARE(child<QLabel>(dialog, "lbGame")->text(), QStringLiteral("Lawn"));
            // With a game on show "Cancel" stands at 536, which is 64 pixels left of its place at
            // 600 when there is none.
            QCOMPARE(child<QPushButton>(dialog, "lbCancel")->x(), 536);
            // The entry is stored by the click on the game, before "Play" is pressed.
            QCOMPARE(SelectSettings::GetCategoryEntry("Std"), QStringLiteral("Lawn"));
            QCOMPARE(listTexts(child<QListWidget>(dialog, "lvDet")).first(), QStringLiteral("Game Name : Lawn"));
            QCOMPARE(child<QListWidget>(dialog, "lvSub")->count(), 9);
            QVERIFY(!child<QLabel>(dialog, "PicPreview")->pixmap().isNull());

            child<QComboBox>(dialog, "imcPlayer")->setCurrentText(QStringLiteral("Ann"));
            dialog.Play();
        }
        QCOMPARE(app::game().GameName(), QStringLiteral("Lawn"));
        QCOMPARE(app::game().Game_Status(), short(Game::InPlay));
        QCOMPARE(PlayerSettings::CurPlayer.Get(), QStringLiteral("Ann"));
        QCOMPARE(SelectSettings::MainKey.Get(), QStringLiteral("Std"));

        // The next opening starts where "Play" was pressed, on the same game.
        SelectDialog again(nullptr);
        again.Load();
        QCOMPARE(again.SelCategory(), QStringLiteral("Std"));
        QCOMPARE(again.SelGameName(), QStringLiteral("Lawn"));
        QCOMPARE(child<QTreeWidget>(again, "tvRight")->currentItem()->text(0), QStringLiteral("Lawn"));
        // Cancel leaves the remembered category as it was.
        again.ClickCategory(QStringLiteral("Hot"));
        again.Cancel();
        QCOMPARE(SelectSettings::MainKey.Get(), QStringLiteral("Std"));
    }

    // The particulars of a saved game or a favourite, long names and dates
    // included, show whole below the tree, the rules summary beside them.
    void theParticularsShowWhole_data()
    {
        QTest::addColumn<QString>("category");
        QTest::newRow("saved game") << "Save";
        QTest::newRow("favourite") << "Fav";
    }
    void theParticularsShowWhole()
    {
        QFETCH(QString, category);
        // The saved game is made of 18 lines: the name, the number and 16 zeros. Each line ends in
        // a carriage return and a line feed.
        QByteArray deal = "Klondike Reversed\r\n 4711 \r\n";
        for (int i = 0; i < 16; ++i) deal += " 0 \r\n";
        writeFavorite(QDir(app::catalogue().SavedFolder()).filePath("Klondike Reversed-4711.qv0"), deal);
        // A favourite is a single line: the game, its number, the player who added it, and the
        // date between hash signs. Both files are written for both data rows, so the rows differ
        // only in the category that is opened.
        writeFavorite(fav("Klondike Reversed - 4711"),
                      "\"Klondike Reversed\",4711,\"A Player With A Long Name\",#2026-12-18 09:12:33#\r\n");
        SelectDialog dialog(nullptr);
        dialog.Load();
        dialog.ClickCategory(category);
        QTreeWidget* tree = child<QTreeWidget>(dialog, "tvRight");
        dialog.ClickNode(tree->topLevelItem(0)->child(0));
        QCOMPARE(dialog.SelGameName(), QStringLiteral("Klondike Reversed"));

        QListWidget* details = child<QListWidget>(dialog, "lvDet");
        QVERIFY(showsWhole(details));
        QVERIFY(showsWhole(child<QListWidget>(dialog, "lvSub")));
        // The tree has to end above the particulars, as rows that fit their own list could still
        // be covered by it.
        QVERIFY(tree->geometry().bottom() < details->geometry().top());
        // A row broken over lines still says all it said.
        const QString shown = listTexts(details).join(QString()).remove(' ').remove('\n');
        QVERIFY2(shown.contains("GameName:KlondikeReversed"), qPrintable(shown));
        // The two kinds differ in one row: a saved game tells when it was played, a favourite who
        // added it.
        QVERIFY2(shown.contains(category == "Save" ? "DatePlayed:" : "AddedBy:APlayerWithALongName"), qPrintable(shown));
    }

    void staleKeysAndEmptyCategoriesShowNoGame()
    {
        // A remembered category that does not exist falls back to "All". The remembered game is
        // missing too, and that leaves the choice empty instead of picking another game.
        SelectSettings::MainKey.Save(QStringLiteral("Nonsense"));
        SelectSettings::SaveCategoryEntry("All", "A Game Deleted Long Ago");
        SelectDialog dialog(nullptr);
        dialog.Load();
        QCOMPARE(dialog.SelCategory(), QStringLiteral("All"));
        QVERIFY(dialog.SelGameName().isEmpty());
        QVERIFY(!showsGame(dialog));

        for (const char* empty : {"Pend", "Fav", "Hot", "Inc", "Fin", "Save", "rSave", "rOpen"}) {
            dialog.ClickCategory(QString::fromLatin1(empty));
            QTreeWidget* tree = child<QTreeWidget>(dialog, "tvRight");
            // An empty category still has its one top node, with nothing under it.
            QCOMPARE(tree->topLevelItemCount(), 1);
            QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
            QVERIFY2(!showsGame(dialog), empty);
            QVERIFY(dialog.SelEntry().isEmpty());
        }
        dialog.Play();  // nothing chosen: nothing starts
        QCOMPARE(app::game().Game_Status(), short(Game::NoGame));
    }

    void hotGamesMoveBetweenTheListsAndAreWrittenAtOnce()
    {
        // A flag of 7 is neither the 0 of an ordinary game nor that of a hot one. Excel therefore
        // stays out of the left list below, and its flag has to come through the moves unchanged.
        HotGames::SetHotGame("Excel", 7);  // neither list
        HotGamesDialog dialog(nullptr);
        dialog.Load();
        QListWidget* left = child<QListWidget>(dialog, "lvLeft");
        QListWidget* right = child<QListWidget>(dialog, "lvRight");
        QCOMPARE(listTexts(left), (QStringList{"Klondike", "Klondike Reversed", "Lawn", "Impact"}));
        QVERIFY(!child<QPushButton>(dialog, "cmdRemove")->isEnabled());

        // Rows count from 0, so row 2 is Lawn.
        left->setCurrentRow(2);
        dialog.Add();
        // The flag is already stored here although the dialog has not been accepted, so closing it
        // in some other way would not undo the move.
        QVERIFY(HotGames::IsHotGame("Lawn"));
        QCOMPARE(listTexts(right), QStringList{"Lawn"});
        // No row is chosen between these calls: after each move the dialog must select another row
        // itself, or the three games left would not all go over.
        for (int i = 0; i < 3; ++i) dialog.Add();
        QCOMPARE(left->count(), 0);
        QVERIFY(!child<QPushButton>(dialog, "cmdAdd")->isEnabled());
        // Lawn was added first, so it is row 0 on the right.
        right->setCurrentRow(0);
        dialog.Remove();
        QCOMPARE(listTexts(left), QStringList{"Lawn"});  // at the end of the list it lands in
        QCOMPARE(HotGames::GetHotFlag("Lawn"), qint16(0));
        QCOMPARE(HotGames::GetHotFlag("Excel"), qint16(7));
    }

    void thePendingManagerPlaysAndDeletes()
    {
        {
            PendingDialog empty(nullptr);
            empty.Load();
            QVERIFY(!child<QPushButton>(empty, "cmdPlay")->isEnabled());
            QVERIFY(!child<QPushButton>(empty, "cmdDelete")->isEnabled());
        }
        // MoveToPending acts on the game in play, so each deal is put away before the next one is
        // started.
        for (int number : {1, 2}) {
            QVERIFY(app::game().PlayNumber("Klondike", number));
            QVERIFY(PendingList::MoveToPending());
        }
        PendingDialog dialog(nullptr);
        dialog.Load();
        QTreeWidget* list = child<QTreeWidget>(dialog, "lvPend");
        QCOMPARE(list->topLevelItemCount(), 2);
        // The window shortens the progress to "(0%)", while the menu caption checked below spells
        // it out as "(0% Completed)".
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Klondike-1 (0%)"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("0:00:00"));
        // No row is chosen by the test, so this relies on the first one being current after
        // Load(). Klondike-1 goes and Klondike-2 stays.
        dialog.Delete();
        QCOMPARE(PendingList::ListPendingFiles().size(), 1);
        QCOMPARE(m_menu.Captions("mPendMain"), QStringList{"Klondike-2 (0% Completed)"});
        // The remaining row must have become current after the deletion, as again nothing is
        // chosen before playing.
        dialog.PlayNow();
        QVERIFY(app::game().IsPending());
        QCOMPARE(app::game().GameNo().toString(), QStringLiteral("2"));
    }

    void addingAFavouriteChecksItsNameAndFolder()
    {
        QVERIFY(app::game().PlayNumber("Impact", 31));
        // The proposed name comes from the game in play, "Impact - 31". A file of that name is put
        // in place beforehand so that the first Ok() runs into it.
        writeFavorite(fav("Impact - 31"), "\"Impact\",31,\"P\",#2024-01-01 00:00:00#\r\n");
        AddFavoriteDialog dialog(nullptr);
        dialog.Load();
        QLineEdit* name = child<QLineEdit>(dialog, "txFav");
        QCOMPARE(name->text(), QStringLiteral("Impact - 31"));
        dialog.Ok();  // the name is taken: refused, the dialog stays
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Game already exists"));
        // Rejected is also the result a QDialog starts with, so this shows that the dialog has not
        // been accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // Answers to prompts are queued ahead, because NewFolder() asks for the name while it
        // runs.
        m_table->prompts.inputs.enqueue(QStringLiteral("Later"));
        dialog.NewFolder();
        QTreeWidget* tree = child<QTreeWidget>(dialog, "tvFav");
        // The new folder becomes the current one, so the next Ok() saves into it. The same name is
        // free there: only names within one folder clash.
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Later"));
        dialog.Ok();
        QVERIFY(QFile::exists(fav("Later/Impact - 31")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_menu.Captions(fav("Later")), QStringList{"Impact - 31"});
    }

    void organisingMovesRenamesAndDeletesAfterAsking()
    {
        // The file is called "deal" while the game in it is Lawn; the tree shows the file name,
        // and that is what the look-ups below use.
        writeFavorite(fav("deal"), "\"Lawn\",5,\"Ann\",#2024-03-04 05:06:07#\r\n");
        QDir().mkpath(fav("Sub"));
        OrganizeFavoritesDialog dialog(nullptr);
        dialog.Load();
        QTreeWidget* tree = child<QTreeWidget>(dialog, "tvFav");
        // Nothing has been chosen yet, so the buttons are set for the root, which can be neither
        // renamed nor deleted.
        dialog.UpdateButtons();
        QVERIFY(!child<QPushButton>(dialog, "cmdRename")->isEnabled());  // the root
        QVERIFY(!child<QPushButton>(dialog, "cmdDelete")->isEnabled());

        tree->setCurrentItem(nodeWithText(tree, "deal"));
        dialog.UpdateButtons();
        QVERIFY(child<QPushButton>(dialog, "cmdPlay")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "fraGame")->isVisibleTo(&dialog));
        QVERIFY(dialog.findChildren<QLabel*>().size() >= 8);

        QComboBox* folders = child<QComboBox>(dialog, "icFav");
        // Two folders are on offer, the root at index 0 and Sub at index 1.
        QCOMPARE(folders->count(), 2);
        folders->setCurrentIndex(1);
        dialog.MoveToFolder();
        QVERIFY(QFile::exists(fav("Sub/deal")));

        // The node is looked up again after every action, since a pointer kept from before may no
        // longer be valid once the tree has changed.
        tree->setCurrentItem(nodeWithText(tree, "deal"));
        m_table->prompts.inputs.enqueue(QStringLiteral("Sunday"));
        dialog.RenameItem();
        QVERIFY(QFile::exists(fav("Sub/Sunday")));

        // A favourite, like a folder, goes only when the player says Yes.
        tree->setCurrentItem(nodeWithText(tree, "Sunday"));
        m_table->prompts.answers.enqueue(MsgAnswer::No);
        dialog.DeleteItem();
        QVERIFY(QFile::exists(fav("Sub/Sunday")));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Are you sure you want to delete the Game Sunday ?"));

        // A folder with a favourite in it goes only when the player says Yes.
        tree->setCurrentItem(nodeWithText(tree, "Sub"));
        // The answer is queued before DeleteItem() asks. The first round says No and must leave
        // the folder and its content alone; the second says Yes.
        m_table->prompts.answers.enqueue(MsgAnswer::No);
        dialog.DeleteItem();
        QVERIFY(QFile::exists(fav("Sub/Sunday")));
        QCOMPARE(m_table->prompts.lastMessage(),
                 QStringLiteral("Are you sure you want to remove the Folder Sub and all its contents ?"));
        tree->setCurrentItem(nodeWithText(tree, "Sub"));
        m_table->prompts.answers.enqueue(MsgAnswer::Yes);
        dialog.DeleteItem();
        // Yes removes the folder together with the favourite inside it, but the favourites folder
        // above it has to stay.
        QVERIFY(!QDir(fav("Sub")).exists());
        QVERIFY(QDir(app::catalogue().FavFolder()).exists());
        dialog.accept();
        // Sub held the last favourite, so once the dialog is accepted this menu entry is no longer
        // on show.
        QVERIFY(!m_menu.Visible("mFav(3)"));
    }
};

QUORREL_GUI_TEST_MAIN(TestLibraryWindows)
#include "tst_librarywindows.moc"
