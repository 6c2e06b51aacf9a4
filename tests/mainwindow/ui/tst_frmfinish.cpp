// The finish dialog's window: what it shows, its check boxes, "Browse", its
// toolbar and what closing it does, from the winning move on.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/AutoSaves.h"
#include "mainwindow/FinishSettings.h"
#include "mainwindow/ui/FinishDialog.h"
#include "stats/ScoreStore.h"
#include "stats/PlayerSettings.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramFolders.h"
#include "support/WinningTable.h"

#include <QAction>
#include <QBarSet>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
Game& session() { return app::game(); }

// Returns the row texts from top to bottom, so that one comparison checks their number, order and
// wording together.
QStringList rows(const FinishDialog& dialog)
{
    QStringList out;
    const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListView1"));
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
}  // namespace

// Every test begins with a game already won by init(). The first two construct the dialog
// themselves; the last one installs it and wins again, to check how the win opens it.
class TestFrmFinish : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        // Wiping comes first because later checks count the finished saves and look for files in
        // the saved and favorites folders; leftovers of an earlier test would upset them.
        WipeProgramFolders();
        m_table = std::make_unique<TableFixture>();
        SetupCatalogue();
        // The player is set before the win, since the dialog shows this name for the won game.
        PlayerSettings::CurPlayer.Save(QStringLiteral("Player1"));
        ArrangeOneMoveFromWin(*m_table);
        PlayTheLastCard(*m_table);
    }
    void cleanup()
    {
        m_table.reset();
    }

    void itShowsTheWonGame()
    {
        FinishDialog dialog(nullptr);
        dialog.Load();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Congrats"));
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Klondike"));
        QCOMPARE(rows(dialog), (QStringList{" Game : 4711", " Player : Player1", " Time : 0:02:05", " Moves : 1",
                                            " Score : 478"}));
        // The chart repeats three of the rows as plain numbers: score 478, 1 move, and the time in
        // seconds, where 0:02:05 gives 2 * 60 + 5 = 125.
        QCOMPARE(dialog.ChartValues()->count(), 3);
        QCOMPARE(dialog.ChartValues()->at(0), 478.0);
        QCOMPARE(dialog.ChartValues()->at(1), 1.0);
        QCOMPARE(dialog.ChartValues()->at(2), 125.0);
        QCOMPARE(dialog.SavePath(), app::catalogue().SavedFolder() + QStringLiteral("/Klondike-4711.qv1"));
        // "Save this Game" unset: no path to change, nothing saved at close.
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("txtSave"))->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->isEnabled());
        // The win itself has already left a finished automatic save. That is separate from the
        // file at SavePath(), which depends on the check box.
        QCOMPARE(AutoSaves::ListSaves(AutoSaves::Kind::Finished).size(), 1);
        dialog.reject();
        QVERIFY(!QFile::exists(dialog.SavePath()));
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
    }

    void theBoxesAreRememberedAndBrowseMovesThePath()
    {
        // Declared outside the block so that the folder outlives the dialog: the file is looked
        // for after the dialog is gone, and QTemporaryDir deletes its contents when destroyed.
        QTemporaryDir elsewhere;
        QString saved;
        {
            FinishDialog dialog(nullptr);
            dialog.Load();
            // click() acts like the user's click and emits clicked(), which setChecked() would
            // not. Both settings are stored at once, before the dialog closes.
            dialog.findChild<QCheckBox*>(QStringLiteral("chkSave"))->click();
            dialog.findChild<QCheckBox*>(QStringLiteral("chkFav"))->click();
            QCOMPARE(FinishSettings::SaveFile.Get(), qint16(1));
            QCOMPARE(FinishSettings::AddtoFav.Get(), qint16(1));
            QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->isEnabled());

            // A cancelled picker and a folder that is gone leave the path.
            const QString before = dialog.SavePath();
            // With no folder queued, the picker behaves as if cancelled. The next call gets a
            // folder name that was never created, and the path has to survive both.
            dialog.Browse();
            m_table->prompts.folders.enqueue(elsewhere.path() + QStringLiteral("/gone"));
            dialog.Browse();
            QCOMPARE(dialog.SavePath(), before);
            m_table->prompts.folders.enqueue(elsewhere.path());
            dialog.Browse();
            // Browsing replaces only the folder; the file name Klondike-4711.qv1 is kept.
            saved = elsewhere.path() + QStringLiteral("/Klondike-4711.qv1");
            QCOMPARE(dialog.SavePath(), saved);
            dialog.ToolbarClick(QStringLiteral("Close"));
            // Empty means that no command is to follow the closing.
            QCOMPARE(dialog.AfterClose(), QString());
        }
        QVERIFY(QFile::exists(saved));
        // The favorite is named with spaces around the hyphen and has no extension, unlike the
        // saved game file.
        QVERIFY(QFile::exists(app::catalogue().FavFolder() + QStringLiteral("/Klondike - 4711")));

        // The next win opens with both boxes set.
        ArrangeOneMoveFromWin(*m_table);
        PlayTheLastCard(*m_table);
        FinishDialog next(nullptr);
        next.Load();
        QVERIFY(next.findChild<QCheckBox*>(QStringLiteral("chkSave"))->isChecked());
        QVERIFY(next.findChild<QCheckBox*>(QStringLiteral("chkFav"))->isChecked());
        QVERIFY(next.findChild<QLineEdit*>(QStringLiteral("txtSave"))->isEnabled());
    }

    void theWinOpensItAndNewGameFollowsItsClosing()
    {
        // The win from init() is still on the table, so it is cleared before a new one is
        // arranged. The dialog is installed only after that, so just the second win can open it.
        session().ClearArea();
        ArrangeOneMoveFromWin(*m_table);
        InstallFinishDialog(nullptr);
        bool shown = false;
        // The handler has to be in place before the win, because a modal dialog holds up the test
        // until something closes it. It captures shown by reference, which is why the test waits
        // for it before returning.
        WhenModal<FinishDialog>([&shown](FinishDialog* dialog) {
            shown = dialog->isVisible();
            dialog->findChild<QAction*>(QStringLiteral("Toolbar1.New"))->trigger();
        });
        PlayTheLastCard(*m_table);
        // It opens once the winning move has returned.
        QVERIFY(!shown);
        QVERIFY(!session().ClockRunning());
        // QTRY_VERIFY runs the event loop while it waits, and that gives the dialog its chance to
        // open.
        QTRY_VERIFY(shown);
        // A new deal is in play; the won game was recorded once, as won.
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        // The test does not fix the new deal's number, so 4711 could come up again. In that case
        // zero moves tell the new deal from the won game, which had one.
        QVERIFY(session().GameNo().toInt() != 4711 || session().Moves() == 0);
        QCOMPARE(app::scores().SesTop(), 1);
        QCOMPARE(app::scores().GetSesGame(1).Won, qint16(1));
        QVERIFY(AutoSaves::ListSaves(AutoSaves::Kind::Incomplete).isEmpty());
    }
};

QUORREL_GUI_TEST_MAIN(TestFrmFinish)
#include "tst_frmfinish.moc"
