#pragma once
// The program's main window: the drawn table, the menu bar and the toolbar,
// and four timers (game clock, the two replay directions, background
// change). The commands' states, the caption, the clock and the stock
// marker follow what the game and the journal announce. Its load runs the rest of the
// start-up and chooses the first game; closing it, whatever closes it, runs
// the shut-down.
#include "mainwindow/KeyboardPlay.h"
#include "platform/qt/QtMenuIcons.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

class DealStatus;
class HintRequest;
class MainCommands;
class QLabel;
class QScrollArea;
class TableView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The table's colour behind everything drawn on it.
    static constexpr QColor kTableColor = QColor(0, 64, 0);
    // The size when not maximised: 11835 x 6855 twips.
    static constexpr int kRestoredWidth = 789;
    static constexpr int kRestoredHeight = 457;

    // Hands the table, the menu-icon service and the session's window
    // hooks to the long-lived objects.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sets the caption, shows the window maximised, runs the load step and
    // then the start-game step with the given command line.
    void Load(const QString& commandLine);

    // The dispatcher: stops any replay, then performs the command. A command
    // that arrives while a move is under way (a card animating or carried)
    // runs as soon as it is over, in the order commands came.
    void RunCommand(const QString& key);

    // Disables "Sto&p" and switches both replay timers off.
    void StopReplay();

    // True while a card is being dragged: commands wait for the drop.
    bool Busy() const;

    TableView* Table() const { return m_table; }
    const KeyboardPlay& Keyboard() const { return m_keyboard; }
    MainCommands* Commands() const { return m_commands; }
    QtMenuIcons& MenuIcons() { return m_menuIcons; }
    HintRequest* Hint() const { return m_hint; }
    DealStatus* Deal() const { return m_dealStatus; }
    // The status line's part that tells whether the deal can be won.
    QLabel* DealLabel() const { return m_dealLabel; }

    // What each timer does on a tick; a tick that arrives while the previous
    // tick of the same timer still runs does nothing.
    void GameTick();
    void ForwardTick();
    void BackwardTick();
    void WallPaperTick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* makeTimer(const char* name, int intervalMs);
    void connectTable();
    void connectGame();
    void disconnectGame();
    void refreshCommands();
    // The enabled and checked states of the items and buttons, from the
    // game, the journal, the replay and the options as they are now.
    void applyCommandStates();
    // After the game announced a change of its state: the commands, the
    // clock, the stock marker, the deal's status and the keyboard's marks.
    void followGame();
    void followClock(bool counting);
    void followTableLater();
    void runDeferredCommands();
    void closeOtherWindows();
    bool tableKey(int key, Qt::KeyboardModifiers modifiers);
    void showKeyboard();
    // The hint (MainWindowHint.cpp): asked for, shown on the table and in
    // the status line, cleared by whatever the player does next.
    void setUpHint();
    void askHint();
    void showHint();
    void clearHint();
    void followDealStatus();

    TableView* m_table = nullptr;
    QScrollArea* m_scroller = nullptr;
    KeyboardPlay m_keyboard;
    MainCommands* m_commands = nullptr;
    QtMenuIcons m_menuIcons;
    HintRequest* m_hint = nullptr;
    DealStatus* m_dealStatus = nullptr;
    QLabel* m_dealLabel = nullptr;

    QTimer* tmrGame = nullptr;
    QTimer* tmrForward = nullptr;
    QTimer* tmrBackward = nullptr;
    QTimer* tmrWallPaper = nullptr;

    bool m_inGameTick = false;
    bool m_inWallPaperTick = false;

    QStringList m_deferred;
    bool m_runningCommand = false;
    bool m_closeWaiting = false;
    bool m_shutDown = false;
    bool m_tableFollowQueued = false;
};
