// The automatic-save window: both lists, the buttons' enabling, deleting,
// emptying, playing and the tab it opens with.
#include "core/App.h"
#include "game/Game.h"
#include "library/AutoSaves.h"
#include "mainwindow/ui/AutoSaveDialog.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "support/GuiTestMain.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using AutoSaves::Kind;

namespace {
Game& session() { return app::game(); }

// The name must be the object name of a QPushButton inside the dialog, because the result of
// findChild is dereferenced without a null check.
bool enabled(const AutoSaveDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled();
}
}  // namespace

// Each test starts from the saves that init() writes: two incomplete ones of Klondike 11 and a
// finished one of Lawn 22. The counts and row texts below depend on exactly that set.
class TestFrmAutoSave : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        // Two incomplete saves of one deal, one finished save of another.
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 11));
        // Both saves carry number 11, so the list tells them apart as Klondike-11 and
        // Klondike-11-(1).
        QVERIFY(session().Restart());
        QVERIFY(session().PlayNumber(QStringLiteral("Lawn"), 22));
        // Passing true files the Lawn deal under the finished saves although it was never played
        // out. The table is cleared afterwards, so the dialog opens with no game in play.
        AutoSaves::SaveGame(true);
        session().ClearArea();
    }
    // Without this reset, the assignment in init() would build the next fixture while the previous
    // one still existed.
    void cleanup() { m_table.reset(); }

    void bothListsFillAndTheButtonsFollowTheRows()
    {
        AutoSaveDialog dialog(nullptr);
        dialog.Load();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Auto Save"));
        QCOMPARE(dialog.Tabs()->tabText(0), QStringLiteral("Incomplete Games"));
        QCOMPARE(dialog.Tabs()->tabText(1), QStringLiteral("Finished Games"));
        QTreeWidget* inc = dialog.List(Kind::Incomplete);
        QCOMPARE(inc->topLevelItemCount(), 2);
        QCOMPARE(inc->topLevelItem(0)->text(0), QStringLiteral("Klondike-11-(1)"));
        QCOMPARE(inc->topLevelItem(1)->text(0), QStringLiteral("Klondike-11"));
        QCOMPARE(inc->topLevelItem(0)->text(3), QStringLiteral("0%"));
        QCOMPARE(inc->headerItem()->text(3), QStringLiteral("Perc"));
        QCOMPARE(dialog.List(Kind::Finished)->topLevelItemCount(), 1);
        QCOMPARE(dialog.List(Kind::Finished)->headerItem()->text(3), QStringLiteral("Score"));
        QVERIFY(enabled(dialog, "cmdEmpInc"));
        QVERIFY(enabled(dialog, "cmdEmpFin"));
        // Play and Delete need a chosen row and Load() chooses none, whereas the two Empty buttons
        // only need rows in their own list.
        QVERIFY(!enabled(dialog, "cmdPlay"));
        QVERIFY(!enabled(dialog, "cmdDelete"));
        // Emitting the signal by hand runs the dialog's handler without showing the window or
        // sending a mouse event.
        emit inc->itemClicked(inc->topLevelItem(1), 0);
        QVERIFY(enabled(dialog, "cmdPlay"));
        QVERIFY(enabled(dialog, "cmdDelete"));
    }

    void deletingAndEmptyingAskFirst()
    {
        AutoSaveDialog dialog(nullptr);
        dialog.Load();
        QTreeWidget* inc = dialog.List(Kind::Incomplete);
        inc->setCurrentItem(inc->topLevelItem(0));
        // No answer is queued here and the row still goes, so an empty queue counts as consent.
        // The prompt leaves out the -(1) that sets this save apart in the list.
        dialog.Delete();
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Are you sure you want to delete Klondike - 11 ?"));
        QCOMPARE(inc->topLevelItemCount(), 1);
        QCOMPARE(inc->topLevelItem(0)->text(0), QStringLiteral("Klondike-11"));

        // The queued No serves one prompt only: the first Empty() keeps the row, and the second
        // finds the queue empty and removes it.
        m_table->prompts.answers.enqueue(MsgAnswer::No);
        dialog.Empty(Kind::Incomplete);
        QCOMPARE(inc->topLevelItemCount(), 1);
        QCOMPARE(dialog.List(Kind::Finished)->topLevelItemCount(), 1);
        dialog.Empty(Kind::Incomplete);
        QCOMPARE(inc->topLevelItemCount(), 0);
        QVERIFY(!enabled(dialog, "cmdEmpInc"));
        QVERIFY(enabled(dialog, "cmdEmpFin"));
    }

    void playingOpensTheFileAndTheTabIsRemembered()
    {
        {
            // The inner block destroys the first dialog before the checks, so the second one can
            // know the tab only from the stored AutoSaveTab.
            AutoSaveDialog dialog(nullptr);
            dialog.Load();
            QCOMPARE(dialog.Tabs()->currentIndex(), 0);
            dialog.Tabs()->setCurrentIndex(1);
            QTreeWidget* fin = dialog.List(Kind::Finished);
            fin->setCurrentItem(fin->topLevelItem(0));
            dialog.Play();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
        // The save was written as finished, so opening it gives a finished game on show and not
        // one in play.
        QCOMPARE(session().Game_Status(), short(Game::FinishedShown));
        QCOMPARE(AutoSaves::AutoSaveTab.Get(), qint16(1));
        AutoSaveDialog again(nullptr);
        again.Load();
        QCOMPARE(again.Tabs()->currentIndex(), 1);
    }
};

QUORREL_GUI_TEST_MAIN(TestFrmAutoSave)
#include "tst_frmautosave.moc"
