#pragma once
// The moves manager: a slider over the journal positions, "<" and ">", the
// replay buttons and, expanded, the list of every move. Moving the slider or
// clicking a row brings the table to that position at once.
#include "mainwindow/MovesManagerLogic.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class QTreeWidget;
class QWidget;

class MovesManagerWindow : public QDialog {
    Q_OBJECT
public:
    explicit MovesManagerWindow(QWidget* owner = nullptr);

    MovesManagerLogic& Logic() { return m_logic; }
    QSlider* Slider() const { return m_slider; }
    QTreeWidget* List() const { return m_list; }
    QTimer* ReplayTimer() const { return m_tmrReplay; }
    QTimer* MoveTimer() const { return m_tmrMove; }

    // Shows the logic's state: slider, labels, caption, buttons, the
    // highlighted row, the height and the two timers.
    void Sync();

private:
    void buildControls();
    void fillList();
    void styleRow(int row, bool highlighted);
    // Runs a handler of the logic, then shows the result.
    template <typename Handler>
    void handle(Handler handler)
    {
        handler();
        Sync();
    }

    MovesManagerLogic m_logic;
    QPushButton* m_cmdBack = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_cmdForward = nullptr;
    QToolButton* m_cmdReplayBack = nullptr;
    QToolButton* m_cmdReplayStop = nullptr;
    QToolButton* m_cmdReplayForward = nullptr;
    QPushButton* m_cmdMore = nullptr;
    QWidget* m_lower = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_lbText1 = nullptr;
    QLabel* m_lbText2 = nullptr;
    QLabel* m_lbText3 = nullptr;
    QTimer* m_tmrReplay = nullptr;
    QTimer* m_tmrMove = nullptr;
    int m_shownHighlight = -1;
};

// Opens the window modally, owned by the given window, when the journal
// holds at least one move.
void ShowMovesManager(QWidget* owner);
