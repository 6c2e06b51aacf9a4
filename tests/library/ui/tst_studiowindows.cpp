// The game editor, the edit dialog and the new-game wizard as the player
// uses them: lists, previews, details, the commands and the wizard's pages.
#include "core/App.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "library/Studio.h"
#include "library/ui/EditGameDialog.h"
#include "library/WinRateSample.h"
#include "library/ui/GameEditorWindow.h"
#include "library/ui/NewGameWizard.h"
#include "mainwindow/NumberChooser.h"
#include "support/FileBytes.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/TableFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The path is built from the current catalogue on each call, so this works only while a session
// exists. The name goes into the path unchanged, which makes a game's name and its file name the
// same thing.
QString gamFile(const QString& name) { return app::catalogue().GamesFolder() + "/" + name + ".gam"; }

// Writes the quoted name as the first line and appends the numbers, which must bring their own
// line ends. The catalogue is then refreshed so that an editor built afterwards lists the game.
// Tests therefore write their games before they create the window.
void writeGame(const QString& name, const QByteArray& numbers)
{
    // A failed check leaves only this helper, not the test that called it: the failure is
    // recorded, the refresh is skipped and the test goes on.
    QVERIFY(WriteFileBytes(gamFile(name), "\"" + name.toUtf8() + "\"\r\n" + numbers));
    app::catalogue().Refresh_NewGames();
}

QByteArray readGame(const QString& name) { return ReadFileBytes(gamFile(name)); }

// Looks through all descendants by object name and type. A name that matches nothing gives null,
// and callers use the result at once, so the warning is what tells which name was wrong.
template <typename T>
T* child(QWidget* w, const QString& name)
{
    T* found = w->findChild<T*>(name);
    if (!found) qWarning("no child %s", qPrintable(name));
    return found;
}

QPushButton* button(QWidget* w, const QString& name) { return child<QPushButton>(w, name); }
QComboBox* combo(QWidget* w, const QString& name) { return child<QComboBox>(w, name); }

// Only the first column of the top-level items is read, in list order, so a comparison checks the
// order of the games as well as their names.
QStringList rows(QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(0);
    return texts;
}

// Picks an entry by its exact text, as a player would. Changing the index sends the box's change
// signals, which lets the form redraw its preview before this returns.
void choose(QWidget* form, const QString& list, const QString& text)
{
    QComboBox* box = combo(form, list);
    const int row = box->findText(text);
    // A missing text gives row -1, and setting that index would silently clear the box. The check
    // stops first and names the list and the text.
    QVERIFY2(row >= 0, qPrintable(list + ": " + text));
    box->setCurrentIndex(row);
}

// Images can be compared by content, which pixmaps cannot. A label without a picture gives a null
// image.
QImage picture(QWidget* form, const QString& name)
{
    return child<QLabel>(form, name)->pixmap().toImage();
}

// The wizard's commands are labels, not buttons, so they have no click() to call. The simulated
// mouse click goes through normal event delivery, where a disabled label does not react.
void clickLabel(QWidget* wizard, const QString& name)
{
    QTest::mouseClick(child<QLabel>(wizard, name), Qt::LeftButton);
}

}  // namespace

class TestStudioWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_fixture;
    // The prompts belong to the fixture, so the reference is good only between init() and
    // cleanup(). Messages and queued answers start afresh with each test.
    FakePrompts& prompts() { return m_fixture->prompts; }

private slots:
    void init()
    {
        m_fixture = TableFixture::FreshSession();
        // The name of the game to edit is set through a static call, outside the fixture, so it is
        // cleared here to keep one test's choice out of the next.
        Studio::SetEditGameName(QString());
    }
    void cleanup() { m_fixture.reset(); }

    void editorWithoutCreatedGames()
    {
        GameEditorWindow editor(nullptr);
        QCOMPARE(editor.windowTitle(), QString("Game Editor"));
        QCOMPARE(child<QTreeWidget>(&editor, "lvGames")->topLevelItemCount(), 0);
        QCOMPARE(child<QTreeWidget>(&editor, "lvWiz")->topLevelItemCount(), 0);
        QVERIFY(child<QGroupBox>(&editor, "fraGame")->title().isEmpty());
        QVERIFY(picture(&editor, "Pic1").isNull());
        // These four act on a selected game and have none here. The commands checked below need no
        // selection and must stay usable, or the player could not create a first game.
        for (const char* name : {"cmdDelete", "cmdEdit", "cmdRules", "cmdPlay"})
            QVERIFY2(!button(&editor, name)->isEnabled(), name);
        for (const char* name : {"cmdAdd", "cmdWizard", "cmdClose"}) QVERIFY2(button(&editor, name)->isEnabled(), name);
    }

    void editorShowsTheSelectedGame()
    {
        // The first number is the count of tableau piles, the second the arranging order and the
        // third the card an empty pile takes, where 12 is King and 13 any card. On the last line
        // the second number is the foundation's base card and the third follows imcGCards in the
        // wizard.
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        writeGame("Beta", "4,6,12,1,0,1,0\r\n5,12,4\r\n");
        GameEditorWindow editor(nullptr);
        auto* games = child<QTreeWidget>(&editor, "lvGames");
        auto* details = child<QTreeWidget>(&editor, "lvWiz");
        QCOMPARE(rows(games), (QStringList{"Alpha", "Beta"}));
        // Nothing has been clicked yet: the editor selects the first game by itself and fills
        // title, details and preview for it.
        QCOMPARE(editor.SelectedGame(), QString("Alpha"));
        QCOMPARE(child<QGroupBox>(&editor, "fraGame")->title(), QString("Alpha"));
        QCOMPARE(details->topLevelItemCount(), 8);
        QCOMPARE(details->topLevelItem(1)->text(0), QString("Number of Tableau Piles : 9"));
        const QImage alpha = picture(&editor, "Pic1");
        QCOMPARE(alpha.size(), QSize(251, 159));
        // Selecting a game also loads its rules into the definitions the whole program shares, so
        // these follow the selection and not only the game being played.
        QCOMPARE(app::definitions().GameName(), QString("Alpha"));

        // The selection signal is handled before this call returns, so the checks below need no
        // waiting. Beta's 6 must read as Down Alternate Color and its 12 on the last line as King.
        games->setCurrentItem(games->topLevelItem(1));
        QCOMPARE(child<QGroupBox>(&editor, "fraGame")->title(), QString("Beta"));
        QCOMPARE(details->topLevelItem(0)->text(0), QString("Tableau Card Arranging Order : Down Alternate Color"));
        QCOMPARE(details->topLevelItem(6)->text(0), QString("Foundation Base Card : King"));
        QVERIFY(picture(&editor, "Pic1") != alpha);
        QCOMPARE(app::definitions().GameName(), QString("Beta"));
    }

    // The selected game's win rate is worked out in the background, afresh
    // for each game selected.
    void editorShowsTheWinRateOfTheSelectedGame()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        writeGame("Beta", "4,6,12,1,0,1,0\r\n5,12,4\r\n");
        GameEditorWindow editor(nullptr);
        auto* games = child<QTreeWidget>(&editor, "lvGames");
        auto* rate = child<QLabel>(&editor, "lblWinRate");
        QVERIFY(rate->text().startsWith("Win rate: working it out"));
        // The scripted solver goes in after the editor has already begun on Alpha. Selecting Beta
        // next starts a new sample, which uses it, and returning to Alpha samples that game again
        // with it too.
        editor.WinRate()->SetSolver([](const solver::Rules& rules, const solver::Position&, const solver::Limits&) {
            solver::Result r;
            // The pile count tells the two games apart: Beta has 4 piles and loses every deal,
            // while Alpha has 9 and wins every deal.
            r.verdict = rules.piles == 4 ? solver::Verdict::NotWinnable : solver::Verdict::Winnable;
            return r;
        });
        games->setCurrentItem(games->topLevelItem(1));
        // The wait keeps the event loop running so that background results can reach the label.
        // Even 0 wins in 100 deals are shown with a range, 0-4%, and 100 wins give its mirror
        // image, 96-100%.
        QTRY_COMPARE_WITH_TIMEOUT(rate->text(), QString("Win rate: 0% of 100 sample deals (0-4%)"), 20000);
        games->setCurrentItem(games->topLevelItem(0));
        QTRY_COMPARE_WITH_TIMEOUT(rate->text(), QString("Win rate: 100% of 100 sample deals (96-100%)"), 20000);
    }

    void aGameWhoseFileDoesNotReadIsListedWithANote()
    {
        writeGame("Broken", "nonsense\r\n");
        GameEditorWindow editor(nullptr);
        QCOMPARE(rows(child<QTreeWidget>(&editor, "lvGames")), QStringList{"Broken"});
        const QStringList note = rows(child<QTreeWidget>(&editor, "lvWiz"));
        QCOMPARE(note.size(), 1);
        QVERIFY2(note[0].contains("Broken.gam"), qPrintable(note[0]));
        // A file that cannot be read can still be removed. Everything that needs its rules is
        // disabled.
        QVERIFY(button(&editor, "cmdDelete")->isEnabled());
        for (const char* name : {"cmdEdit", "cmdRules", "cmdPlay"}) QVERIFY2(!button(&editor, name)->isEnabled(), name);
    }

    void newGameInTheEditDialog()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        GameEditorWindow editor(nullptr);
        bool seen = false;
        // The handler has to be in place before the click on cmdAdd, because that click does not
        // return until the dialog has closed.
        WhenModal<EditGameDialog>([&](EditGameDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->windowTitle(), QString("Create a New Game"));
            QCOMPARE(button(dialog, "cmdAdd")->text(), QString("Create"));
            auto* name = child<QLineEdit>(dialog, "txtName");
            QCOMPARE(name->text(), QString("New Game 01"));
            QVERIFY(name->isEnabled());
            // Klondike's rules to start from.
            QCOMPARE(combo(dialog, "imcHorder")->currentText(), QString("Down Alternate Color"));
            QCOMPARE(combo(dialog, "imcHorder")->count(), 16);
            QCOMPARE(combo(dialog, "imcGorder")->count(), 9);
            QCOMPARE(combo(dialog, "imcHSpace")->currentText(), QString("King"));
            QCOMPARE(combo(dialog, "imcHPiles")->currentText(), QString("7"));
            QCOMPARE(combo(dialog, "imcSuits")->currentText(), QString("Four"));
            QVERIFY(child<QCheckBox>(dialog, "chkMulti")->isChecked());
            QVERIFY(!child<QCheckBox>(dialog, "chkHAK")->isChecked());
            const QImage before = picture(dialog, "Pic1");
            choose(dialog, "imcHPiles", "5");
            QVERIFY(picture(dialog, "Pic1") != before);  // piles redraw the preview
            choose(dialog, "imcHorder", "Up/Down Same Color");
            child<QCheckBox>(dialog, "chkHAK")->setChecked(true);
            name->setText("Five Up Down");
            button(dialog, "cmdAdd")->click();
        });
        button(&editor, "cmdAdd")->click();
        // The checks in the handler prove nothing if the dialog never opened, so the flag shows
        // that it ran.
        QVERIFY(seen);
        // The 5 is the chosen pile count, 13 is Up/Down Same Color, 12 is the untouched King and
        // the next 1 comes from ticking chkHAK. The other numbers are those the dialog started
        // with.
        QCOMPARE(readGame("Five Up Down"), QByteArray("\"Five Up Down\"\r\n5,13,12,1,1,2,0\r\n0,0,0\r\n"));
        QCOMPARE(rows(child<QTreeWidget>(&editor, "lvGames")), (QStringList{"Alpha", "Five Up Down"}));
        QCOMPARE(editor.SelectedGame(), QString("Five Up Down"));
        // At once wherever games are chosen.
        QVERIFY(NumberChooser::GameNames().contains("Five Up Down"));
    }

    void aRefusedNameKeepsTheDialogOpen()
    {
        GameEditorWindow editor(nullptr);
        bool stillOpen = false;
        WhenModal<EditGameDialog>([&](EditGameDialog* dialog) {
            child<QLineEdit>(dialog, "txtName")->setText("a/b");
            button(dialog, "cmdAdd")->click();
            // Visibility is read straight after the refused click and before Cancel, which closes
            // the dialog in any case.
            stillOpen = dialog->isVisible();
            QCOMPARE(prompts().lastMessage(), QString("Please Enter a valid Game Name"));
            button(dialog, "cmdCancel")->click();
        });
        button(&editor, "cmdAdd")->click();
        QVERIFY(stillOpen);
        QCOMPARE(child<QTreeWidget>(&editor, "lvGames")->topLevelItemCount(), 0);
    }

    void editingAGame()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        GameEditorWindow editor(nullptr);
        WhenModal<EditGameDialog>([&](EditGameDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Edit Game - Alpha"));
            QCOMPARE(button(dialog, "cmdAdd")->text(), QString("Save"));
            // The name is also the file name, so it stays fixed while the rules are edited.
            QVERIFY(!child<QLineEdit>(dialog, "txtName")->isEnabled());
            QCOMPARE(combo(dialog, "imcHPiles")->currentText(), QString("9"));
            QCOMPARE(combo(dialog, "imcHSpace")->currentText(), QString("Any Card"));
            choose(dialog, "imcGBase", "Queen");
            button(dialog, "cmdAdd")->click();
        });
        button(&editor, "cmdEdit")->click();
        QCOMPARE(prompts().messages.size(), 1);  // saved without an overwrite question
        // Only the base card differs from the file written above: Queen is stored as 11 where 0
        // stood.
        QCOMPARE(readGame("Alpha"), QByteArray("\"Alpha\"\r\n9,15,13,0,1,2,0\r\n0,11,0\r\n"));
        QCOMPARE(child<QTreeWidget>(&editor, "lvWiz")->topLevelItem(6)->text(0),
                 QString("Foundation Base Card : Queen"));
    }

    void theGameInPlayIsNotEdited()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        QVERIFY(app::game().PlayNumber("Alpha", 7));
        GameEditorWindow editor(nullptr);
        button(&editor, "cmdEdit")->click();  // no dialog opens: the test would hang
        QCOMPARE(prompts().lastMessage(),
                 QString("You cannot edit the current playing game. To edit this game please close this game."));
    }

    void deletingFromTheEditor()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        writeGame("Beta", "4,6,12,1,0,1,0\r\n5,12,4\r\n");
        GameEditorWindow editor(nullptr);
        auto* games = child<QTreeWidget>(&editor, "lvGames");
        games->setCurrentItem(games->topLevelItem(1));
        // Answers are queued before the click, since the question is asked and answered while the
        // click is being handled. With No, the list must stay as it was.
        prompts().answers.enqueue(MsgAnswer::No);
        button(&editor, "cmdDelete")->click();
        QCOMPARE(rows(games), (QStringList{"Alpha", "Beta"}));
        prompts().answers.enqueue(MsgAnswer::Yes);
        button(&editor, "cmdDelete")->click();
        QCOMPARE(rows(games), QStringList{"Alpha"});
        // Beta was the last row, so the selection has to move to the game that is left. Otherwise
        // the next Delete would have nothing to act on.
        QCOMPARE(editor.SelectedGame(), QString("Alpha"));
        QVERIFY(!app::catalogue().GameExists("Beta"));
        prompts().answers.enqueue(MsgAnswer::Yes);
        button(&editor, "cmdDelete")->click();
        QCOMPARE(games->topLevelItemCount(), 0);
        QVERIFY(!button(&editor, "cmdPlay")->isEnabled());
    }

    void playFromTheEditor()
    {
        writeGame("Alpha", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        // ShowGameStudio() blocks while the editor is open, so the click on Play is arranged
        // beforehand. The game must be running by the time the call returns.
        WhenModal<GameEditorWindow>([](GameEditorWindow* editor) { button(editor, "cmdPlay")->click(); });
        ShowGameStudio(nullptr);
        QVERIFY(app::game().Game_Running());
        QCOMPARE(app::game().GameName(), QString("Alpha"));
        QCOMPARE(app::definitions().HPiles(), qint16(9));
    }

    void wizardPagesAndFinish()
    {
        NewGameWizard wizard(nullptr);
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QString("New Game Wizard"));
        QCOMPARE(wizard.Page(), 0);
        QCOMPARE(child<QLineEdit>(&wizard, "txtName")->text(), QString("New Game 01"));
        QVERIFY(!child<QLabel>(&wizard, "lbBack")->isEnabled());
        QVERIFY(!child<QLabel>(&wizard, "lbFinish")->isEnabled());
        clickLabel(&wizard, "lbFinish");  // disabled: nothing happens
        clickLabel(&wizard, "lbBack");
        QCOMPARE(wizard.Page(), 0);
        child<QLineEdit>(&wizard, "txtName")->setText("Nine Wide");
        clickLabel(&wizard, "lbNext");
        QCOMPARE(wizard.Page(), 1);
        const QImage foundation = picture(&wizard, "PicFound");
        choose(&wizard, "imcGCards", "3");
        QVERIFY(picture(&wizard, "PicFound") != foundation);
        clickLabel(&wizard, "lbNext");
        QCOMPARE(wizard.Page(), 2);
        const QImage tableau = picture(&wizard, "PicTab");
        choose(&wizard, "imcHPiles", "9");
        QVERIFY(picture(&wizard, "PicTab") != tableau);
        choose(&wizard, "imcHorder", "Up/Down Any Suit");
        choose(&wizard, "imcHSpace", "Any Card");
        clickLabel(&wizard, "lbNext");
        QCOMPARE(wizard.Page(), 3);
        QVERIFY(!child<QLabel>(&wizard, "lbNext")->isEnabled());
        QVERIFY(child<QLabel>(&wizard, "lbFinish")->isEnabled());
        QCOMPARE(picture(&wizard, "PicPreview").size(), QSize(251, 159));
        // Finish belongs to the preview page alone: stepping back disables it although all the
        // choices are made, and stepping forward again must keep them.
        clickLabel(&wizard, "lbBack");
        QCOMPARE(wizard.Page(), 2);
        QVERIFY(!child<QLabel>(&wizard, "lbFinish")->isEnabled());
        clickLabel(&wizard, "lbNext");
        clickLabel(&wizard, "lbFinish");
        QCOMPARE(wizard.SavedName(), QString("Nine Wide"));
        // The 9 piles, 15 for Up/Down Any Suit, 13 for Any Card and the closing 3 from imcGCards
        // come from three different pages, so this proves that each page's choices reach the file.
        QCOMPARE(readGame("Nine Wide"), QByteArray("\"Nine Wide\"\r\n9,15,13,0,1,2,0\r\n0,0,3\r\n"));
        // IsOriginal() holds for a game the player has created.
        QVERIFY(app::catalogue().IsOriginal("Nine Wide"));
    }

    void wizardFinishRefusedStaysOnThePreview()
    {
        writeGame("Taken", "9,15,13,0,1,2,0\r\n0,0,0\r\n");
        const QByteArray before = readGame("Taken");
        NewGameWizard wizard(nullptr);
        wizard.show();
        child<QLineEdit>(&wizard, "txtName")->setText("Taken");
        for (int i = 0; i < 3; ++i) wizard.Next();
        // The name already exists, so Finish asks before overwriting. No must leave the wizard
        // open, SavedName() empty and the old file unchanged byte for byte.
        prompts().answers.enqueue(MsgAnswer::No);
        wizard.Finish();
        QCOMPARE(wizard.Page(), 3);
        QVERIFY(wizard.isVisible());
        QVERIFY(wizard.SavedName().isEmpty());
        QCOMPARE(readGame("Taken"), before);
    }

    void editorOpensTheWizardInItsPlace()
    {
        bool editorGone = false;
        // Both handlers are set up before the studio opens, because the editor and then the wizard
        // appear within the single ShowGameStudio() call below.
        WhenModal<GameEditorWindow>([](GameEditorWindow* editor) { button(editor, "cmdWizard")->click(); });
        WhenModal<NewGameWizard>([&](NewGameWizard* wizard) {
            // Two conditions must hold: the wizard is not a child of the editor, and no editor
            // window is still visible. The loop can only turn the flag back to false.
            editorGone = !qobject_cast<GameEditorWindow*>(wizard->parentWidget());
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<GameEditorWindow*>(w) && w->isVisible()) editorGone = false;
            for (int i = 0; i < 3; ++i) wizard->Next();
            child<QCheckBox>(wizard, "chkPlay")->setChecked(true);
            wizard->Finish();
        });
        ShowGameStudio(nullptr);
        QVERIFY(editorGone);
        QVERIFY(app::catalogue().IsOriginal("New Game 01"));
        QVERIFY(app::game().Game_Running());  // "Play" was ticked
        QCOMPARE(app::game().GameName(), QString("New Game 01"));
    }
};

QUORREL_GUI_TEST_MAIN(TestStudioWindows)
#include "tst_studiowindows.moc"
