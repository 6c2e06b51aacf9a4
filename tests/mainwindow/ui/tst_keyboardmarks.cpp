// The keyboard's focus frame and the marks of picked-up cards leave nothing
// behind: after keys, moves and a new game of another layout, the table the
// window shows is pixel for pixel a fresh drawing of the same state.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "mainwindow/KeyboardPlay.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "platform/SafeFile.h"
#include "settings/OptionSettings.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QDir>
#include <QScreen>

namespace {


// Eight face-up cards on the first pile, a short run on the second.
const QStringList kEightCards = {"tableau 0: K0 Q1 J0 T1 90 81 70 61", "tableau 1: #K3 92 83 72",
                                 "tableau 2:", "tableau 3:", "tableau 4:", "tableau 5:", "tableau 6:",
                                 "waste 0: 53", "stock 0: #A0 #A1"};

// A created game of nine piles, on disk and in the catalogue.
bool createNinePileGame(const QString& name)
{
    const QString path = app::catalogue().GamesFolder() + "/" + name + ".gam";
    const QByteArray text = "\"" + name.toUtf8() + "\"\r\n9,15,13,1,0,1,0\r\n3,4,2\r\n";
    if (!WriteWholeFile(path, text))
        return false;
    app::catalogue().Refresh_NewGames();
    return true;
}

}  // namespace

class TestKeyboardMarks : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;

    TableView* view() const { return window->Table(); }
    void press(int key) { QTest::keyClick(view(), Qt::Key(key)); }

    // What the window shows of the table: its own pixels, as last painted.
    QImage shown() const
    {
        const QImage whole = window->screen()->grabWindow(window->winId()).toImage();
        // The window's pixels are device pixels.
        const qreal ratio = window->devicePixelRatioF();
        const QRect table(view()->mapTo(window.get(), QPoint(0, 0)), view()->size());
        const QRect device((QRectF(table).topLeft() * ratio).toPoint(), (QSizeF(table.size()) * ratio).toSize());
        return whole.copy(device).convertToFormat(QImage::Format_RGB32);
    }
    // The same table drawn afresh, all of it.
    QImage fresh() const { return view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Lets every repaint asked for happen, with the pictures at their size.
    void letPaint()
    {
        QTRY_VERIFY(view()->PicturesSettled());
        QTest::qWait(40);
    }

    // Pixels that differ between what is shown and a fresh drawing.
    void checkNothingStale(const char* when)
    {
        letPaint();
        const QImage screen = shown();
        const QImage drawn = fresh();
        QCOMPARE(screen.size(), drawn.size());
        if (screen == drawn)
            return;
        int stale = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (screen.pixel(x, y) != drawn.pixel(x, y) && stale++ == 0)
                    first = QPoint(x, y);
        if (stale > 0)
            screen.save(QDir::temp().filePath("keyboardmarks-shown.png"));
        QVERIFY2(stale == 0, qPrintable(QStringLiteral("%1: %2 stale pixels, the first at (%3, %4)")
                                            .arg(when).arg(stale).arg(first.x()).arg(first.y())));
    }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession(false);
        window = std::make_unique<MainWindow>();
        view()->SetFrameMs(0);
        window->resize(1000, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
        ReplayControl::StopReplay();
    }

    void theMarksLeaveNoTrail_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QList<int>>("keys");
        const QList<int> upSeven = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                    Qt::Key_Up,   Qt::Key_Up, Qt::Key_Up};
        for (bool fit : {false, true}) {
            const char* size = fit ? "fitted" : "fixed size";
            QTest::addRow("%s: up seven times along eight cards", size) << fit << upSeven;
            QTest::addRow("%s: up and down again", size)
                << fit << upSeven + QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
            QTest::addRow("%s: across the tableau and the top row", size)
                << fit
                << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left,
                              Qt::Key_Left, Qt::Key_Down, Qt::Key_Left};
            QTest::addRow("%s: a run picked up, carried and put back", size)
                << fit
                << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Up, Qt::Key_Escape};
            QTest::addRow("%s: a run moved onto another pile", size)
                << fit << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space};
        }
    }
    void theMarksLeaveNoTrail()
    {
        QFETCH(bool, fit);
        QFETCH(QList<int>, keys);
        OptionSettings::FitTable.Save(fit ? 1 : 0);
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange(kEightCards);
        QCoreApplication::sendPostedEvents();
        letPaint();
        for (int key : keys) {
            press(key);
            checkNothingStale(qPrintable(QKeySequence(key).toString()));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(window->Keyboard().Shown());
        // Seconds later nothing has come back either.
        QCoreApplication::sendPostedEvents();
        checkNothingStale("afterwards");
    }

    void aNewGameOfAnotherLayoutLeavesNoFrame_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::newRow("fixed size") << false;
        QTest::newRow("fitted") << true;
    }
    void aNewGameOfAnotherLayoutLeavesNoFrame()
    {
        QFETCH(bool, fit);
        OptionSettings::FitTable.Save(fit ? 1 : 0);
        QVERIFY(createNinePileGame("Nine Piles"));
        QVERIFY(app::game().PlayNumber("Klondike", 3));
        QCoreApplication::sendPostedEvents();
        // The focus on the stock, then on the last pile's top card.
        for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down})
            press(key);
        QVERIFY(window->Keyboard().Shown());
        checkNothingStale("before");

        QVERIFY(app::game().PlayNumber("Nine Piles", 3));
        QCOMPARE(app::layout().Piles(area::Tableau), short(9));
        QCoreApplication::sendPostedEvents();
        checkNothingStale("nine piles dealt");
        press(Qt::Key_Right);
        checkNothingStale("the focus moved on the new table");

        QVERIFY(app::game().PlayNumber("Klondike", 4));
        QCoreApplication::sendPostedEvents();
        checkNothingStale("seven piles again");
    }
};

QUORREL_GUI_TEST_MAIN(TestKeyboardMarks)
#include "tst_keyboardmarks.moc"
