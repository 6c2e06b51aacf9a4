// The hint and the deal's status in the main window: the move marked on
// the table and told in the status line, gone with whatever the player
// does next; a second press calling off a search; the deal's status.
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "mainwindow/DealStatus.h"
#include "mainwindow/HintRequest.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "settings/OptionSettings.h"
#include "support/GuiTestMain.h"
#include "support/ScriptedSolves.h"
#include "support/TableFixture.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

using namespace solver;

namespace {

constexpr int kWaitMs = 20000;

const QStringList kOneMoveFromTheWin = {
    "foundation 0: A0 20 30 40 50 60 70 80 90 T0 J0 Q0", "foundation 1: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1",
    "foundation 2: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2", "foundation 3: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 K3",
    "tableau 2: K0", "waste 0:", "stock 0:"};

// The messages a status line showed each time it was painted.
class PaintedMessages : public QObject {
public:
    explicit PaintedMessages(QStatusBar* line) : m_line(line) { line->installEventFilter(this); }
    QStringList messages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_line && event->type() == QEvent::Paint) messages << m_line->currentMessage();
        return false;
    }

private:
    QStatusBar* m_line;
};

}  // namespace

class TestHintWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;

    QString statusText() const { return window->statusBar()->currentMessage(); }

    void showHint()
    {
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange(kOneMoveFromTheWin);
        window->RunCommand("Hint");
        QTRY_VERIFY_WITH_TIMEOUT(!window->Table()->HintMoving().isEmpty(), kWaitMs);
    }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession(false);
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
        // A win opens no finish dialog here.
        QObject::disconnect(&app::game(), &Game::Won, nullptr, nullptr);
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
        ReplayControl::StopReplay();
    }

    void theHintIsAGameCommandOnKeyH()
    {
        QAction* item = window->Commands()->MenuItem("Hint");
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_H));
        QVERIFY(window->Commands()->Button("Hint"));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!item->isEnabled());  // no game yet
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        QCoreApplication::sendPostedEvents();
        QVERIFY(item->isEnabled());
    }

    // The card and the place it goes are marked; the status line says it.
    // Whatever the player does next takes the hint away.
    void theHintGoesWithTheNextAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a command") << "Pause";
        QTest::newRow("a press on a card") << "press";
        QTest::newRow("a key that plays") << "key";
        QTest::newRow("a move made otherwise") << "move";
    }
    void theHintGoesWithTheNextAction()
    {
        QFETCH(QString, action);
        showHint();
        TableView* table = window->Table();
        QCOMPARE(table->HintMoving(), QList<SpriteId>{TableController::CardSprite(fixture->card("K0"))});
        QCOMPARE(table->HintTarget(), std::optional<SpriteId>(TableController::CardSprite(fixture->card("Q0"))));
        QCOMPARE(statusText(), QStringLiteral("Hint: move the King of Spades to foundation 1."));
        QCOMPARE(table->Note(), statusText());
        if (action == QLatin1String("press")) {
            const QRect card = table->PixelRect(TableController::CardSprite(fixture->card("K0")));
            QTest::mousePress(table, Qt::LeftButton, {}, card.center());
            QTest::mouseRelease(table, Qt::LeftButton, {}, card.center());
        } else if (action == QLatin1String("key")) {
            QTest::keyClick(table, Qt::Key_D);
        } else if (action == QLatin1String("move")) {
            app::tableController().DoubleClick(fixture->card("K0"));
            QCoreApplication::sendPostedEvents();
        } else {
            window->RunCommand(action);
        }
        QVERIFY(table->HintMoving().isEmpty());
        QVERIFY(!table->HintTarget());
        QVERIFY(!statusText().startsWith(QLatin1String("Hint")));
    }

    // A search that takes its time: the window shows it is looking, and a
    // second press calls it off.
    void aSecondPressCallsOffTheSearch()
    {
        std::atomic<int> stopped{0};
        window->Hint()->SetSolver(SearchUntilStopped(&stopped));
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        window->RunCommand("Hint");
        QVERIFY(window->Hint()->Busy());
        QCOMPARE(statusText(), QStringLiteral("Looking for a winning line..."));
        QCOMPARE(window->Table()->cursor().shape(), Qt::BusyCursor);
        window->RunCommand("Hint");
        QVERIFY(!window->Hint()->Busy());
        QVERIFY(statusText().isEmpty());
        QCOMPARE(window->Table()->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.load(), 1, kWaitMs);
        QVERIFY(window->Table()->HintMoving().isEmpty());
    }

    // The status line tells whether the deal can be won, afresh for each
    // deal; nothing once the game has ended.
    void theDealStatusShowsInTheStatusLine()
    {
        std::atomic<int> calls{0};
        window->Deal()->SetSolver([&calls](const Rules&, const Position&, const Limits&) {
            return Answered(++calls == 1 ? Verdict::Winnable : Verdict::NotWinnable);
        });
        QLabel* label = window->DealLabel();
        QVERIFY(label->text().isEmpty());
        QVERIFY(app::game().PlayNumber("Klondike", 8));
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Deal: winnable"), kWaitMs);
        QVERIFY(app::game().PlayNumber("Klondike", 9));
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Deal: not winnable"), kWaitMs);
        app::game().EndGame(false, false);
        QTRY_VERIFY_WITH_TIMEOUT(label->text().isEmpty(), kWaitMs);
        QCOMPARE(calls.load(), 2);
    }

    // With "Deal only winnable games" on, a new game tells in the status
    // line that it is looking, painted before the search keeps the window
    // busy; once a winnable deal is dealt the line is clear again.
    void aNewGameLookingForAWinnableDealSaysSo()
    {
        QVERIFY(app::game().PlayNumber("Klondike", 1));
        OptionSettings::WinnableOnly.Save(1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        PaintedMessages painted(window->statusBar());
        const QVariant before = app::game().GameNo();
        window->RunCommand("New");
        QVERIFY2(painted.messages.contains(QStringLiteral("finding a winnable deal...")),
                 qPrintable(painted.messages.join('|')));
        QVERIFY(app::game().GameNo() != before);
        QVERIFY(statusText().isEmpty());
    }
};

QUORREL_GUI_TEST_MAIN(TestHintWindow)
#include "tst_hintwindow.moc"
