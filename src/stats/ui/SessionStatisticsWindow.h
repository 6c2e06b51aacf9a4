#pragma once
// The statistics of this session: the games ended since the program
// started, their totals and charts, and the game in play, kept up to date
// every half second.
#include "stats/SessionFigures.h"

#include <QDialog>

class QLabel;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TableChart;
class WonLostChart;

class SessionStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SessionStatisticsWindow(QWidget* owner);

    // Fills both tabs and "This Game", plays the sound, starts the timer.
    void Load();
    // One timer tick: the session's elapsed time, and the running game's
    // time and score.
    void Tick();
    // "Refresh Chart": the running game's row of the chart table is read
    // again and the chart redrawn.
    void RefreshChart();

    QTabWidget* Tabs() const { return SSTab1; }
    QTreeWidget* SessionList() const { return lvSession; }
    QTreeWidget* ChartList() const { return lvSesChart; }
    TableChart* Chart() const { return chChart; }
    WonLostChart* SummaryChart() const { return chSummary; }
    QTimer* Timer() const { return Timer1; }

private:
    QWidget* summaryTab();
    QWidget* detailsTab();
    void fillSummary();
    void fillDetails();
    void fillThisGame();
    void showChart();
    void setElapsed();

    QTabWidget* SSTab1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* lblGameStarted = nullptr;
    QLabel* lblGameName = nullptr;
    QLabel* lblGameNo = nullptr;
    QLabel* lblPlayer = nullptr;
    QLabel* lblGameScore = nullptr;
    QLabel* lblGameMoves = nullptr;
    QLabel* lblGameTime = nullptr;
    QLabel* lblSesStarted = nullptr;
    QLabel* lblSesPlayed = nullptr;
    QLabel* lblSesWon = nullptr;
    QLabel* lblSesLost = nullptr;
    QLabel* lblsesScore = nullptr;
    QLabel* lblSesMoves = nullptr;
    QLabel* lblSesElapsedTime = nullptr;
    QTreeWidget* lvSession = nullptr;
    QTreeWidget* lvSesChart = nullptr;
    WonLostChart* chSummary = nullptr;
    TableChart* chChart = nullptr;
    QTreeWidgetItem* m_runningGame = nullptr;
    QTreeWidgetItem* m_runningDetail = nullptr;
    QList<SessionFigures::ChartRow> m_chartTable;
};

// Opens the window modally, owned by the given window.
void ShowSessionStatDialog(QWidget* owner);
