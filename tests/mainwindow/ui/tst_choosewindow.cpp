// The number chooser window: what it opens with, a refused number, and the
// numbered deal it starts.
#include "core/App.h"
#include "game/Game.h"
#include "mainwindow/ui/NumberChooserDialog.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each test gets a fresh session with two players and no game begun. The first two work on a
// window that is constructed but never run, and the last goes through ShowNumberChooser as a modal
// window.
class TestChooseWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession();
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), false);
        // The true makes Bob the current player, which the first test expects to find preselected.
        PlayerSettings::SetPlayerName(2, QStringLiteral("Bob"), true);
    }
    void cleanup() { m_table.reset(); }

    void opensOnTheCurrentGameAndPlayerWithANewNumber()
    {
        // The range, the game and the player have to be set before the window is constructed, as
        // the test reads what it opens with. Index 4 is the range shown as "0 and 9,999".
        OptionSettings::RangeIndex.Save(4);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Impact"), 3));
        NumberChooserDialog window;
        QCOMPARE(window.Games()->currentText(), QStringLiteral("Impact"));
        QCOMPARE(window.Players()->currentText(), QStringLiteral("Bob"));
        QCOMPARE(window.Range()->text(), QStringLiteral("0 and 9,999"));
        // Text that is not a plain number converts to 0, so the lower bound of 1 also rules out an
        // empty field.
        const qint64 number = window.Number()->text().toLongLong();
        QVERIFY(number >= 1 && number <= 9999);
        // With the whole number selected, typing replaces it.
        QVERIFY(window.Number()->hasSelectedText());
        QCOMPARE(window.Number()->selectedText(), window.Number()->text());
    }

    void aRefusedNumberIsToldAndResetToZero()
    {
        NumberChooserDialog window;
        window.Number()->setText(QStringLiteral("999999"));
        window.findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Please enter a number between 0 and 999,999"));
        QCOMPARE(window.Number()->text(), QStringLiteral("0"));
        // Rejected is also a dialog's result before it closes, so this shows that the window was
        // not accepted; the next check shows that no deal was started.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(app::game().Game_Status(), short(Game::NoGame));
    }

    void selectDealsTheNumberAndCloses()
    {
        // The handler must be in place before ShowNumberChooser opens the window, because it does
        // the choosing and the click while the window is modal.
        WhenModal<NumberChooserDialog>([](NumberChooserDialog* window) {
            window->Games()->setCurrentText(QStringLiteral("Lawn"));
            window->Players()->setCurrentText(QStringLiteral("Ann"));
            window->Number()->setText(QStringLiteral("123"));
            window->findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
        });
        ShowNumberChooser(nullptr);
        const Game& session = app::game();
        QCOMPARE(session.GameName(), QStringLiteral("Lawn"));
        QCOMPARE(session.GameNo().toLongLong(), 123);
        // Bob was current before, so Ann here proves that the window's choice of player was taken
        // over.
        QCOMPARE(PlayerSettings::CurrentPlayer(), QStringLiteral("Ann"));
        QVERIFY(m_table->prompts.messages.isEmpty());
    }
};

QUORREL_GUI_TEST_MAIN(TestChooseWindow)
#include "tst_choosewindow.moc"
