// The number chooser window: what it opens with, a refused number, and the
// numbered deal it starts.
#include "core/App.h"
#include "core/cGamePlay.h"
#include "mainwindow/ui/frmChoose.h"
#include "settings/mOptions.h"
#include "stats/PlayerList.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestChooseWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession();
        mPlayers::SetPlayerName(1, QStringLiteral("Ann"), false);
        mPlayers::SetPlayerName(2, QStringLiteral("Bob"), true);
    }
    void cleanup() { m_table.reset(); }

    void opensOnTheCurrentGameAndPlayerWithANewNumber()
    {
        mOptions::RangeIndex.Save(4);
        QVERIFY(app::GamePlay().PlayNumber(QStringLiteral("Impact"), 3));
        frmChoose window;
        QCOMPARE(window.Games()->currentText(), QStringLiteral("Impact"));
        QCOMPARE(window.Players()->currentText(), QStringLiteral("Bob"));
        QCOMPARE(window.Range()->text(), QStringLiteral("0 and 9,999"));
        const qint64 number = window.Number()->text().toLongLong();
        QVERIFY(number >= 1 && number <= 9999);
        QVERIFY(window.Number()->hasSelectedText());
        QCOMPARE(window.Number()->selectedText(), window.Number()->text());
    }

    void aRefusedNumberIsToldAndResetToZero()
    {
        frmChoose window;
        window.Number()->setText(QStringLiteral("999999"));
        window.findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Please enter a number between 0 and 999,999"));
        QCOMPARE(window.Number()->text(), QStringLiteral("0"));
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(app::GamePlay().Game_Status(), short(cGamePlay::NoGame));
    }

    void selectDealsTheNumberAndCloses()
    {
        WhenModal<frmChoose>([](frmChoose* window) {
            window->Games()->setCurrentText(QStringLiteral("Lawn"));
            window->Players()->setCurrentText(QStringLiteral("Ann"));
            window->Number()->setText(QStringLiteral("123"));
            window->findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
        });
        ShowNumberChooser(nullptr);
        const cGamePlay& session = app::GamePlay();
        QCOMPARE(session.GameName(), QStringLiteral("Lawn"));
        QCOMPARE(session.GameNo().toLongLong(), 123);
        QCOMPARE(mPlayers::CurrentPlayer(), QStringLiteral("Ann"));
        QVERIFY(m_table->prompts.messages.isEmpty());
    }
};

QUORREL_GUI_TEST_MAIN(TestChooseWindow)
#include "tst_choosewindow.moc"
