// The rules window opened through the data's rules request: one at a time,
// the page of the named game, in its colours.
#include "core/App.h"
#include "library/RulesAndHelp.h"
#include "core/WindowRequests.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "library/RulesPage.h"
#include "library/ui/RulesWindow.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"

#include <QApplication>
#include <QLabel>

namespace {
// Qt's list of top-level widgets also holds hidden ones, so a rules window that is closed but not
// yet deleted has to be filtered out by its visibility.
QList<RulesWindow*> openRules()
{
    QList<RulesWindow*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<RulesWindow*>(w); r && r->isVisible()) open << r;
    return open;
}
}  // namespace

// The tests ask for the rules by game name through ShowRules and then look for the window among
// the application's widgets, since the request hands none back.
class TestFrmRules : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        // The folders are wiped before the fixture and the catalogue are set up, so that a game
        // saved by one test, such as Spinner, is not picked up by the next.
        WipeProgramFolders();
        m_table = std::make_unique<TableFixture>();
        SetupCatalogue();
        InstallRulesWindow(nullptr);
    }
    void cleanup()
    {
        // A window opened without blocking is still there when its test ends, so the closing
        // signal goes out while the fixture exists.
        emit app::windowRequests().RulesClosing();
        m_table.reset();
    }

    void klondikeOpensWithoutBlockingInItsColours()
    {
        RulesAndHelp::ShowRules(QStringLiteral("Klondike"), false);
        const QList<RulesWindow*> open = openRules();
        QCOMPARE(open.size(), 1);
        RulesWindow* rules = open[0];
        QCOMPARE(rules->windowTitle(), QStringLiteral("Rules"));
        QVERIFY(!rules->isModal());
        const QStringList page = rules->PageTexts();
        // The page is a flat list of 17 texts, checked by position from 0 to 16. A label and its
        // value share one text, parted by a tab.
        QCOMPARE(page.size(), 17);
        QCOMPARE(page[0], QStringLiteral("Klondike"));
        QCOMPARE(page[5], QStringLiteral("Foundation\t(4 Piles, 0 Cards, Ace Base)"));
        QCOMPARE(page[12], QStringLiteral("Build Tableau\tDown Alternate Color"));
        QCOMPARE(rules->findChild<QLabel*>(QStringLiteral("val2115"))->palette().color(QPalette::WindowText),
                 QColor(64, 0, 0));
        QCOMPARE(rules->findChild<QLabel*>(QStringLiteral("val2370"))->palette().color(QPalette::WindowText),
                 QColor(192, 0, 0));
        QVERIFY(rules->findChild<QLabel*>(QStringLiteral("lbl2115"))->font().bold());
        QCOMPARE(rules->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void aModalRequestWaitsForTheWindow()
    {
        bool modal = false;
        // The handler must be in place before the request, because a modal ShowRules returns only
        // once the window is closed. Without the close() in it the test would hang here.
        WhenModal<RulesWindow>([&modal](RulesWindow* rules) {
            modal = rules->isModal();
            rules->close();
        });
        RulesAndHelp::ShowRules(QStringLiteral("Lawn"), true);
        // No events are processed between the request and this check, so a true value shows that
        // ShowRules itself waited for the window.
        QVERIFY(modal);
        QApplication::processEvents();
        QVERIFY(openRules().isEmpty());
    }

    void asecondRequestReplacesTheFirstWithACreatedGame()
    {
        // Spinner is made from Klondike: its definition is loaded, its home piles are set anew,
        // and the result is saved under the new name.
        app::definitions().Init(QStringLiteral("Klondike"));
        app::definitions().Home(8, 15, 13, 1, 0, 2, 0);
        QVERIFY(app::definitions().SaveStudioGame(QStringLiteral("Spinner"), true, false));
        app::catalogue().Refresh_NewGames();
        RulesAndHelp::ShowRules(QStringLiteral("Klondike"), false);
        RulesAndHelp::ShowRules(QStringLiteral("Spinner"), false);
        // Processing events lets the first window finish closing before the open ones are counted.
        QApplication::processEvents();
        const QList<RulesWindow*> open = openRules();
        QCOMPARE(open.size(), 1);
        const QStringList page = open[0]->PageTexts();
        QCOMPARE(page[0], QStringLiteral("Spinner"));
        QCOMPARE(page[11], QStringLiteral("Tableau\t(8 Piles)"));
        QCOMPARE(page[15], QStringLiteral("Ranking of cards (Ace-King Wrapping) is\tContinuous"));
        QCOMPARE(page[16], QStringLiteral("Only one card can be moved at a time."));
        // The current definition ends as Spinner, although Klondike was loaded first and its rules
        // were asked for in between.
        QCOMPARE(app::definitions().GameName(), QStringLiteral("Spinner"));
    }
};

QUORREL_GUI_TEST_MAIN(TestFrmRules)
#include "tst_frmrules.moc"
