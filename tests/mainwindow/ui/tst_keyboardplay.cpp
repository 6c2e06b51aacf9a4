// Playing by keyboard in the main window: the focus moving over the piles,
// picking up and dropping with one key, refused drops, sending home,
// dealing, what screen readers are told, and a whole game won by keys.
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "mainwindow/KeyboardPlay.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/TableView.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QAccessible>
#include <QKeySequence>

namespace {

// Fetched anew at each call, so that no test keeps a reference to a table across two sessions.
TableModel& play() { return app::table(); }

// A deal of "Klondike" that the simple strategy of keyPlay() wins.
constexpr int kWinnableDeal = 2;

// Stock, waste and foundations count as one row; focusOn() needs to know only whether to go up or
// down to reach the right one.
bool topRow(short cell) { return cell != area::Tableau; }

}  // namespace

// Keys go straight to the table widget, and the results are read from three sides: KeyboardPlay
// for the focus and the cards in hand, the widget for notes and spoken names, the fixture for the
// piles and the number of recorded steps. The helpers build on each other: focusOn() walks,
// moveByKeys() walks twice with a Space after each walk, and keyPlay() chooses such moves until
// the game is won.
class TestKeyboardPlay : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<MainWindow> window;
    // Wins since the last countWins(), raised by the handler connected there.
    int finished = 0;

    const KeyboardPlay& keys() const { return window->Keyboard(); }
    void press(Qt::Key key) { QTest::keyClick(window->Table(), key); }

    // Walks the focus to a place with the arrow keys alone; false when it
    // cannot get there. Pos -1 stands for the pile's top card.
    bool focusOn(short cell, short pile, short pos = -1)
    {
        // The place is checked before a key is pressed, so a focus that is already there presses
        // nothing. The limit turns an unreachable place into false instead of an endless walk; a
        // face-down tableau card is one, because Up from the lowest face-up card leaves for the
        // top row.
        for (int step = 0; step < 60; ++step) {
            const TablePlace at = keys().Focus();
            // An empty pile has a top below zero, and there the focus has to report the same value
            // to match.
            const short wanted = pos < 0 ? play().GetTop(cell, pile) : pos;
            if (at.Cell == cell && at.Pile == pile && at.Pos == wanted)
                return true;
            // The row comes first, then the pile, then the card in it. Only Right is used along a
            // row, which relies on the row wrapping: from tableau pile 2 to pile 0 of seven it
            // goes 3, 4, 5, 6, 0.
            if (topRow(at.Cell) != topRow(cell))
                press(topRow(cell) ? Qt::Key_Up : Qt::Key_Down);
            else if (at.Cell != cell || at.Pile != pile)
                press(Qt::Key_Right);
            else
                press(at.Pos > wanted ? Qt::Key_Up : Qt::Key_Down);
        }
        return false;
    }

    // Picks up a card with what lies on it and lays it on a pile, by keys.
    bool moveByKeys(short card, short cell, short pile)
    {
        const TablePlace from = play().CardPlace(card);
        if (!focusOn(from.Cell, from.Pile, from.Pos))
            return false;
        press(Qt::Key_Space);
        // The key may have picked up nothing, and then a second Space would pick up a card at the
        // target instead of dropping one.
        if (keys().Held() != card || !focusOn(cell, pile))
            return false;
        press(Qt::Key_Space);
        // The table decides: after a refused drop the card is still at its old place and the
        // answer is false.
        return play().Cell(card) == cell && play().Pile(card) == pile;
    }

    // The waste's card onto the first tableau pile that takes it.
    bool wasteToTableau()
    {
        if (play().GetTop(area::Waste, 0) < 0)
            return false;
        const short card = play().GetTopPicID(area::Waste, 0);
        // The first pile that accepts settles it; the outcome of that one move is returned and no
        // further pile is tried.
        for (short p = 0; p < app::layout().Piles(area::Tableau); ++p)
            if (play().TableauAccepts(card, p))
                return moveByKeys(card, area::Tableau, p);
        return false;
    }

    // A pile's face-up run moved elsewhere when that uncovers a face-down card.
    bool uncoverATableauCard()
    {
        const short piles = app::layout().Piles(area::Tableau);
        for (short p = 0; p < piles; ++p) {
            const short top = play().GetTop(area::Tableau, p);
            short base = top;
            // Goes down while the card beneath lies face up (-1). For "#K3 90 81 72" base runs 3,
            // 2, 1 and stops above the face-down king, so the run starts with the nine.
            while (base > 0 && play().FaceMode(play().GetPicID(area::Tableau, p, base - 1)) == -1)
                --base;
            // Base is -1 for an empty pile and 0 for one that is face up throughout. Moving the
            // latter would uncover nothing and could go back and forth without end.
            if (base <= 0)
                continue;
            const short card = play().GetPicID(area::Tableau, p, base);
            if (play().PickUpCarried(card) < 0)
                continue;
            for (short q = 0; q < piles; ++q)
                if (q != p && play().TableauAccepts(card, q))
                    return moveByKeys(card, area::Tableau, q);
        }
        return false;
    }

    // Plays by keys alone until the win: runs that uncover cards, the
    // waste onto the tableau, the stock dealt and turned over at most twice
    // without progress; autoplay sends the cards home.
    bool keyPlay(int maxActions)
    {
        int redealsWithoutProgress = 0;
        for (int action = 0; action < maxActions; ++action) {
            // Asked ahead of Game_Running(), so that a game that has stopped because it is won
            // still counts as won.
            if (app::table().CardsHome() == 52)
                return true;
            if (!app::game().Game_Running())
                return false;
            // The tableau is searched only when the waste's card went nowhere. Either kind of move
            // counts as progress.
            if (wasteToTableau() || uncoverATableauCard()) {
                redealsWithoutProgress = 0;
            } else if (play().GetTop(area::Stock, 0) >= 0
                       || (play().GetTop(area::Waste, 0) >= 0 && ++redealsWithoutProgress <= 2)) {
                // One key does both: it deals while the stock has cards, which is not counted, and
                // turns the waste over once the stock is empty. The count rises only in that
                // second case: 1 and 2 are allowed, 3 gives up. With stock and waste both empty it
                // gives up at once.
                press(Qt::Key_D);
            } else {
                return false;
            }
        }
        // The last allowed action may have won the game after the check at the top of the loop.
        return app::table().CardsHome() == 52;
    }

    // Wins are counted in place of the window's finish dialog.
    void countWins()
    {
        finished = 0;
        // A null receiver cuts every connection to the signal, the window's as well as an earlier
        // counter. It has to run after the window is built, or a handler connected during
        // construction would stay.
        QObject::disconnect(&app::game(), &Game::Won, nullptr, nullptr);
        QObject::connect(&app::game(), &Game::Won, [this] { ++finished; });
    }

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession(false);
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
        countWins();
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
        // Needs neither window nor session, and keeps a replay from running on into the next test.
        ReplayControl::StopReplay();
    }

    void noTableKeyClashesWithAMenuShortcut()
    {
        for (const MenuEntries::MenuItem& item : MenuEntries::Items()) {
            if (item.shortcut.isEmpty())
                continue;
            const QKeyCombination combination = QKeySequence(item.shortcut)[0];
            QVERIFY2(!KeyboardPlay::ActionFor(combination.key(), combination.keyboardModifiers()),
                     qPrintable(item.shortcut));
        }
        QVERIFY(!KeyboardPlay::ActionFor(Qt::Key_C, Qt::ControlModifier));  // "Undo All"
        QCOMPARE(KeyboardPlay::ActionFor(Qt::Key_Space, Qt::NoModifier), KeyboardPlay::Action::PickUpOrDrop);
        // The keypad's Enter arrives with a modifier of its own, which must not stop it from
        // working like Space.
        QCOMPARE(KeyboardPlay::ActionFor(Qt::Key_Enter, Qt::KeypadModifier), KeyboardPlay::Action::PickUpOrDrop);
    }

    void theFocusWalksThePilesAndTheirOpenCards_data()
    {
        // Each row runs after a fresh init(), so its keys count from the first pile and not from
        // where the previous row ended.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focus");
        // Tableau 2 holds a face-down card under a run: 9 of spades, 8 of
        // hearts, 7 of clubs. The focus starts on tableau pile 1.
        QTest::newRow("nothing pressed yet: the first pile's top") << QList<int>{} << "Six of Diamonds, tableau pile 1";
        QTest::newRow("right to the run's top") << QList<int>{Qt::Key_Right} << "Seven of Clubs, tableau pile 2";
        QTest::newRow("up along the run") << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up} << "Nine of Spades, tableau pile 2";
        QTest::newRow("down again") << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << "Eight of Hearts, tableau pile 2";
        QTest::newRow("past the face-up cards to the top row")
            << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << "Empty waste";
        QTest::newRow("left wraps to the last pile") << QList<int>{Qt::Key_Left} << "Empty tableau pile 7";
        QTest::newRow("up to the nearest of the top row") << QList<int>{Qt::Key_Up} << "Face-down card, stock";
        QTest::newRow("the top row wraps too") << QList<int>{Qt::Key_Up, Qt::Key_Left} << "Empty foundation 4";
        // Up reaches the stock, two steps right pass the waste to foundation 1, and Down comes out
        // at tableau pile 5.
        QTest::newRow("foundation and back down")
            << QList<int>{Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << "Empty tableau pile 5";
        QTest::newRow("down at the top card stays") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Six of Diamonds, tableau pile 1";
    }
    void theFocusWalksThePilesAndTheirOpenCards()
    {
        // The fetched list hides the method keys(), hence this->keys() below.
        QFETCH(QList<int>, keys);
        QFETCH(QString, focus);
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        // A card is written as rank and suit: 63 is the Six of Diamonds, 90 the Nine of Spades, 81
        // the Eight of Hearts, 72 the Seven of Clubs. A leading # lays it face down.
        fixture->arrange({"tableau 0: 63", "tableau 1: #K3 90 81 72", "tableau 2:", "tableau 3:", "tableau 4:",
                          "tableau 5:", "tableau 6:", "waste 0:", "stock 0: #A0"});
        press(Qt::Key_Down);  // the first key shows the focus where it is
        for (int key : keys)
            press(Qt::Key(key));
        QCOMPARE(this->keys().FocusName(), focus);
        QCOMPARE(window->Table()->FocusMark(), this->keys().FocusSprite());
    }

    void aRunIsPickedUpAndDroppedWithOneKeyInOneMove()
    {
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange({"tableau 0: #K3 90 81 72", "tableau 3: T1"});
        fixture->sound.assignFiles();
        // Position 1 is the nine, just above the face-down king at 0.
        QVERIFY(focusOn(area::Tableau, 0, 1));
        press(Qt::Key_Space);
        QCOMPARE(keys().Held(), fixture->card("90"));
        QCOMPARE(keys().HeldCards().size(), 3);
        QCOMPARE(window->Table()->AccessibleFocusName(), QStringLiteral("Nine of Spades, tableau pile 1"));
        QVERIFY(focusOn(area::Tableau, 3));
        press(Qt::Key_Return);
        QCOMPARE(fixture->line("tableau 3"), QStringLiteral("tableau 3: T1 90 81 72"));
        // The king has lost its #: it was turned up, and the next check shows that this belongs to
        // the same single step.
        QCOMPARE(fixture->line("tableau 0"), QStringLiteral("tableau 0: K3"));
        QCOMPARE(fixture->recorded(), 1);
        QCOMPARE(keys().Held(), short(-1));
        // The focus goes along to the top of the dropped run. Piles count from 0 in the table and
        // from 1 in names, so tableau 3 is pile 4.
        QCOMPARE(keys().FocusName(), QStringLiteral("Seven of Clubs, tableau pile 4"));
        QCOMPARE(fixture->sound.count(QStringLiteral("Move")), 1);
    }

    void aRefusedDropSaysSoAndPutsTheCardsBack_data()
    {
        QTest::addColumn<short>("cell");
        QTest::addColumn<short>("pile");
        QTest::addColumn<QString>("note");
        QTest::newRow("wrong colour") << area::Tableau << short(2) << "The Nine of Spades cannot go on tableau pile 3.";
        QTest::newRow("a run on a foundation") << area::Foundation << short(0) << "The Nine of Spades cannot go on foundation 1.";
        QTest::newRow("the waste") << area::Waste << short(0) << "The Nine of Spades cannot go on waste.";
    }
    void aRefusedDropSaysSoAndPutsTheCardsBack()
    {
        QFETCH(short, cell);
        QFETCH(short, pile);
        QFETCH(QString, note);
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        // The ten of spades has the nine's own colour. The foundation is built up to the eight of
        // spades and would take the nine alone, but not with the eight of hearts on it.
        fixture->arrange({"tableau 0: #K3 90 81", "tableau 2: T0", "foundation 0: A0 20 30 40 50 60 70 80"});
        const QStringList before = fixture->table();
        QVERIFY(focusOn(area::Tableau, 0, 1));
        press(Qt::Key_Space);
        QVERIFY(focusOn(cell, pile));
        press(Qt::Key_Space);
        QCOMPARE(window->Table()->Note(), note);
        QCOMPARE(window->Table()->accessibleDescription(), note);
        QCOMPARE(keys().Held(), short(-1));
        QVERIFY(window->Table()->AccessibleFocusName().size() > 0);
        QCOMPARE(fixture->table(), before);
        QCOMPARE(fixture->recorded(), 0);
    }

    void escapePutsBackAndTheSameKeyOnTheOwnPileToo()
    {
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange({"tableau 0: 90", "tableau 1: T1"});
        const QStringList before = fixture->table();
        QVERIFY(focusOn(area::Tableau, 0));
        press(Qt::Key_Space);
        QVERIFY(keys().Held() >= 0);
        press(Qt::Key_Escape);
        QCOMPARE(keys().Held(), short(-1));
        QVERIFY(window->Table()->accessibleDescription().contains(QStringLiteral("put back")));
        // The focus has stayed on the pile, so no walk is needed before picking up again.
        press(Qt::Key_Space);
        press(Qt::Key_Space);  // dropped where it came from: back in place
        QCOMPARE(keys().Held(), short(-1));
        QCOMPARE(fixture->table(), before);
        QCOMPARE(fixture->recorded(), 0);
        QVERIFY(window->Table()->Note().isEmpty());
    }

    void homeAndDealKeysWorkAndAPausedGameResumes()
    {
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange({"tableau 0: A2", "tableau 1: 52", "waste 0:", "stock 0: #31 #K0"});
        app::game().PauseGame(true);
        QVERIFY(focusOn(area::Tableau, 0));
        press(Qt::Key_F);
        QVERIFY(!app::game().PauseStatus());
        QCOMPARE(fixture->line("foundation 0"), QStringLiteral("foundation 0: A2"));
        // Foundation 0 holds only the ace of clubs, so the five cannot follow yet.
        QVERIFY(focusOn(area::Tableau, 1));
        press(Qt::Key_F);  // no foundation takes a five now
        QCOMPARE(window->Table()->Note(), QStringLiteral("The Five of Clubs cannot go to a foundation now."));
        press(Qt::Key_D);
        // The last card listed is the top of the stock, so the king is dealt first.
        QCOMPARE(fixture->line("waste 0"), QStringLiteral("waste 0: K0"));
        press(Qt::Key_D);
        press(Qt::Key_D);  // the empty stock turns the waste over
        QCOMPARE(fixture->line("waste 0"), QStringLiteral("waste 0:"));
        QCOMPARE(fixture->recorded(), 5);  // home, two dealt, two turned back
    }

    void screenReadersHearThePilesAndTheFocusedCard()
    {
        QVERIFY(fixture->dealInPlay("Klondike", 3));
        fixture->arrange({"tableau 2: #K3 Q1"});
        QVERIFY(focusOn(area::Tableau, 2));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->Table());
        QVERIFY(table);
        // Stock, waste, four foundations and seven tableau piles.
        QCOMPARE(table->childCount(), 13);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("Queen of Hearts, tableau pile 3"));
        QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("Stock: empty"));
        // The children run 0 for the stock, 1 for the waste, 2 to 5 for the foundations and from 6
        // the tableau; pile 3 is therefore 6 + 2.
        QCOMPARE(table->indexOfChild(table->focusChild()), 8);
        QCOMPARE(table->child(9)->text(QAccessible::Name).left(15), QStringLiteral("Tableau pile 4:"));
    }

    void aWholeGameIsWonByKeysAlone()
    {
        // The session from init() is replaced, because keyPlay() never sends a card home itself
        // and relies on autoplay.
        fixture.reset();
        window.reset();
        fixture = TableFixture::FreshSession(true);
        window = std::make_unique<MainWindow>();
        window->Table()->SetFrameMs(0);
        countWins();
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), kWinnableDeal));
        QVERIFY(keyPlay(3000));
        QCOMPARE(finished, 1);
        QCOMPARE(app::game().CardsLeft(), short(0));
        // The cards going home account for 52 steps; the deals and tableau moves have to show up
        // as well.
        QVERIFY(app::journal().GetTransID() > 52);
    }
};

QUORREL_GUI_TEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
