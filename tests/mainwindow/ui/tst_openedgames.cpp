// Opening a game file in the main window: however long the game, the table
// is drawn where its moves left it as soon as the file is open, with no
// animation left to play; a finished game's replay starts from the deal
// at once.
#include "core/App.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/TableController.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "settings/OptionSettings.h"
#include "support/GreedyPlayer.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

namespace {

TableModel& play() { return app::table(); }
Journal& journal() { return app::journal(); }

// How the saved game is played: not at all; greedily; or the stock dealt
// and turned over round after round (48 transactions a round, 24 of them
// one grouped step). Stock rounds make up the moves a greedy game lacks;
// steps are then taken back to at most the number of moves asked.
enum class Playing { NotAtAll, Greedily, StockRounds };

constexpr int kDeal = 5;

// Plays Klondike `kDeal` as asked through the game and saves it; the table
// is cleared afterwards, so that opening the file ends no game. The number
// of moves saved, or -1.
int saveGame(const QString& path, Playing playing, int moves)
{
    OptionSettings::AutoPlay.Save(0);
    if (!app::game().PlayNumber(QStringLiteral("Klondike"), kDeal))
        return -1;
    if (playing == Playing::Greedily)
        PlayGreedily(4 * moves, [moves] { return journal().GetTransID() >= moves; }, true);
    // Where the player got stuck, stock rounds make up the moves.
    while (journal().GetTransID() < moves) {
        while (play().GetTop(area::Stock, 0) >= 0)
            play().StockDeal();
        if (!play().Redeal())
            return -1;
    }
    while (journal().GetTransID() > moves) {
        short speed = 0;
        if (!app::game().Undo(speed))
            return -1;
    }
    const int saved = journal().GetTransID();
    if (!app::game().SaveToFile(path))
        return -1;
    app::game().ClearArea();
    return saved;
}

}  // namespace

class TestOpenedGames : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir files;
    QHash<QString, int> madeMoves;  // file name -> moves, made once for every row

    QAction* item(const char* key) const { return window->Commands()->MenuItem(key); }

    // The columns of a row: the file's name, how it is played, the moves asked.
    static void addGameFileColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("moves");
    }

    // The file of the running row, made the first time a row asks for it.
    QString gameFileOfTheRow()
    {
        QFETCH(QString, name);
        QFETCH(int, playing);
        QFETCH(int, moves);
        const QString path = files.filePath(name);
        if (!madeMoves.contains(name))
            madeMoves.insert(name, saveGame(path, Playing(playing), moves));
        return path;
    }

    // Shows the main window and opens the file in it: the milliseconds the
    // opening took, or -1 when the window or the file did not open.
    qint64 openInTheWindow(const QString& path)
    {
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return -1;
        QElapsedTimer opening;
        opening.start();
        if (!app::game().PlayFile(path, false))
            return -1;
        return opening.elapsed();
    }

    // Every card's sprite shown at its place on the table, each pile's
    // cards drawn in order, and no animation still to come.
    void checkDrawnAsTheTableStands()
    {
        TableView* view = window->Table();
        QVERIFY(!view->Animating());
        const QList<SpriteId> order = view->DrawingOrder();
        for (short cell = 0; cell < area::Count; ++cell) {
            for (short pile = 0; pile < TableModel::kMaxPiles; ++pile) {
                int below = -1;
                for (short pos = 0; pos <= play().GetTop(cell, pile); ++pos) {
                    const short card = play().GetPicID(cell, pile, pos);
                    const SpriteId sprite = TableController::CardSprite(card);
                    QVERIFY(view->IsVisible(sprite));
                    QCOMPARE(view->SpritePos(sprite),
                             QPoint(play().GetCordX(cell, pile, pos), play().GetCordY(cell, pile, pos)));
                    const int drawn = order.indexOf(sprite);
                    QVERIFY(drawn > below);
                    below = drawn;
                }
            }
        }
    }

private slots:
    void initTestCase() { QVERIFY(files.isValid()); }
    void init()
    {
        fixture = TableFixture::FreshSession();
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
        ReplayControl::StopReplay();
    }

    void aGameOpensDrawnWhereItsMovesLeftIt_data()
    {
        addGameFileColumns();
        QTest::newRow("no moves") << "dealt.qv0" << int(Playing::NotAtAll) << 0;
        QTest::newRow("a game played up to 274 moves") << "played.qv0" << int(Playing::Greedily) << 274;
        QTest::newRow("30000 moves, stock rounds") << "rounds.qv0" << int(Playing::StockRounds) << 30000;
    }
    void aGameOpensDrawnWhereItsMovesLeftIt()
    {
        QFETCH(QString, name);
        QFETCH(int, moves);
        const QString path = gameFileOfTheRow();
        const int saved = madeMoves.value(name);
        QVERIFY(saved >= 0);
        QVERIFY(saved <= moves && saved >= moves * 9 / 10);

        const qint64 ms = openInTheWindow(path);
        QVERIFY(ms >= 0);
        qInfo("%d moves opened and drawn in %lld ms", saved, ms);

        QCOMPARE(journal().GetTransID(), short(saved));
        QCOMPARE(app::game().Game_Status(), short(Game::InPlay));
        checkDrawnAsTheTableStands();
        // Nothing comes afterwards either.
        QTest::qWait(3 * TableView::kFrameMs);
        QVERIFY(!window->Table()->Animating());
        checkDrawnAsTheTableStands();
    }

    void aFinishedGameReplaysFromTheDealAtOnce_data()
    {
        addGameFileColumns();
        QTest::newRow("a game played up to 274 moves") << "played.qv1" << int(Playing::Greedily) << 274;
        QTest::newRow("30000 moves, stock rounds") << "rounds.qv1" << int(Playing::StockRounds) << 30000;
    }
    void aFinishedGameReplaysFromTheDealAtOnce()
    {
        QFETCH(QString, name);
        const QString path = gameFileOfTheRow();
        const int saved = madeMoves.value(name);
        QVERIFY(saved > 0);

        const qint64 ms = openInTheWindow(path);
        QVERIFY(ms >= 0);
        qInfo("finished game of %d moves opened at its deal in %lld ms", saved, ms);

        QCOMPARE(journal().GetTransID(), short(0));
        QCOMPARE(journal().GetTransTop(), short(saved));
        QCOMPARE(app::game().Game_Status(), short(Game::FinishedShown));
        QVERIFY(window->windowTitle().contains(QStringLiteral("Moves:0 ")));
        checkDrawnAsTheTableStands();
        QCOMPARE(ReplayControl::Running(), ReplayControl::Direction::Forward);

        // The first tick of the replay makes the first step: nothing is
        // left over from opening for it to wait for.
        window->ForwardTick();
        QCOMPARE(journal().GetTransID(), short(1));
        QVERIFY(!item("MovesMan")->isEnabled());  // while the replay runs
        window->Table()->FinishAnimations();
        checkDrawnAsTheTableStands();

        // Stopped, the moves manager is there to browse the game.
        window->RunCommand("Stop");
        QVERIFY(item("MovesMan")->isEnabled());
        QVERIFY(item("Forward")->isEnabled());
        app::game().MoveTo(short(saved));
        QCOMPARE(journal().GetTransID(), short(saved));
        checkDrawnAsTheTableStands();
    }
};

QUORREL_GUI_TEST_MAIN(TestOpenedGames)
#include "tst_openedgames.moc"
