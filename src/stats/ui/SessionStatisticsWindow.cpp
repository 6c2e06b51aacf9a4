/*
 * Shows the session's totals, its ended games and the game in play on two tabs. Load fills both
 * tabs from the score store and from Game's LiveFigures, then starts a timer. Each tick rewrites
 * the elapsed time and, while a game runs, a few cells and labels, without rebuilding the lists.
 * For that, m_runningGame and m_runningDetail point to the running game's rows, which the lists
 * own; they are null if no game was running when the lists were filled. The chart is redrawn from
 * m_chartTable, by filling or by the refresh button, not by the timer.
 */
#include "stats/ui/SessionStatisticsWindow.h"

#include "core/App.h"
#include "text/DateText.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "text/TimeText.h"
#include "appearance/SoundEvents.h"
#include "platform/IClock.h"
#include "platform/qt/DialogParts.h"
#include "stats/PlayerList.h"
#include "stats/ScoreStore.h"
#include "stats/ui/StatCharts.h"
#include "stats/ui/StatWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QColor RunningColour(120, 0, 0);
constexpr int TickMs = 500;
// The two columns of the running game's rows that the timer keeps current.
constexpr int SessionTimeColumn = 3, SessionScoreColumn = 6;
// Columns count from 0 in the headings passed to MakeList: in lvSession, Time is the fourth and
// Score the seventh, so 3 and 6; in lvSesChart they are 1 and 3. Moving a heading means changing
// these too.
constexpr int DetailTimeColumn = 1, DetailScoreColumn = 3;

// rowCount() is one past the last row, so labels appear in the order of the calls. The label
// starts without a parent; the grid, already set on its group box, adopts it.
QLabel* addLabel(QGridLayout* grid, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(label, grid->rowCount(), 0);
    return label;
}

// Colours every cell, as a tree item has no single foreground for the whole row, and scrolls to
// the row. The returned item belongs to the list and is gone after the list's clear().
QTreeWidgetItem* addRunningRow(QTreeWidget* list, const QStringList& cells)
{
    QTreeWidgetItem* item = StatWidgets::AddRow(list, cells, StatWidgets::RecordIcon());
    for (int c = 0; c < list->columnCount(); ++c) item->setForeground(c, RunningColour);
    list->scrollToItem(item);
    return item;
}

}  // namespace

SessionStatisticsWindow::SessionStatisticsWindow(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "SessionStatisticsWindow", QStringLiteral("Session Statistics"));
    setModal(true);
    setFixedSize(720, 520);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages are made without a parent; addTab takes them over.
    SSTab1->addTab(summaryTab(), QStringLiteral("Summary"));
    SSTab1->addTab(detailsTab(), QStringLiteral("Session Details"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(StatWidgets::CloseButton(this));
    layout->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMs);
    // The timer is only connected here. Load starts it, once the rows and labels that Tick writes
    // to have been filled.
    connect(Timer1, &QTimer::timeout, this, &SessionStatisticsWindow::Tick);
}

QWidget* SessionStatisticsWindow::summaryTab()
{
    auto* tab = new QWidget;
    auto* game = new QGroupBox(QStringLiteral("This Game"), tab);
    auto* gameGrid = new QGridLayout(game);
    // The captions given here are placeholders; the fill methods replace the whole text, caption
    // included.
    lblGameStarted = addLabel(gameGrid, "lblGameStarted", "Game Started :");
    lblGameName = addLabel(gameGrid, "lblGameName", "Game :");
    lblGameNo = addLabel(gameGrid, "lblGameNo", "Game Number :");
    lblPlayer = addLabel(gameGrid, "lblPlayer", "Player Name :");
    lblGameScore = addLabel(gameGrid, "lblGameScore", "Score :");
    lblGameMoves = addLabel(gameGrid, "lblGameMoves", "Moves :");
    lblGameTime = addLabel(gameGrid, "lblGameTime", "Time Elapsed :");
    auto* session = new QGroupBox(QStringLiteral("This Session"), tab);
    auto* sessionGrid = new QGridLayout(session);
    lblSesStarted = addLabel(sessionGrid, "lblSesStarted", "Session Started :");
    lblSesPlayed = addLabel(sessionGrid, "lblSesPlayed", "Games Played :");
    lblSesWon = addLabel(sessionGrid, "lblSesWon", "Games Won :");
    lblSesLost = addLabel(sessionGrid, "lblSesLost", "Games Lost :");
    lblsesScore = addLabel(sessionGrid, "lblsesScore", "Total Score :");
    lblSesMoves = addLabel(sessionGrid, "lblSesMoves", "Total Moves :");
    lblSesElapsedTime = addLabel(sessionGrid, "lblSesElapsedTime", "Time Elapsed :");
    lvSession = StatWidgets::MakeList(tab, QStringLiteral("lvSession"),
                                      {QStringLiteral("Game"), QStringLiteral("Game No"), QStringLiteral("Player"),
                                       QStringLiteral("Time"), QStringLiteral("Moves"), QStringLiteral("Status"),
                                       QStringLiteral("Score")});
    auto* grid = new QGridLayout(tab);
    grid->addWidget(game, 0, 0);
    grid->addWidget(session, 0, 1);
    grid->addWidget(lvSession, 1, 0, 1, 2);
    // Extra height goes to the list row, so the two group boxes stay compact.
    grid->setRowStretch(1, 1);
    return tab;
}

QWidget* SessionStatisticsWindow::detailsTab()
{
    auto* tab = new QWidget;
    lvSesChart = StatWidgets::MakeList(tab, QStringLiteral("lvSesChart"),
                                       {QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Moves"),
                                        QStringLiteral("Score")});
    lvSesChart->setFixedWidth(240);
    chSummary = new WonLostChart(QStringLiteral("chSummary"), tab);
    // The column order must match the order in which showChart puts the figures in a row.
    chChart = new TableChart(QStringLiteral("chChart"), TableChart::Kind::Bars,
                             {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")},
                             QStringLiteral("Game"), QStringLiteral("Score, moves, seconds"), tab);
    auto* refresh = new QPushButton(QStringLiteral("Refresh Chart"), tab);
    refresh->setObjectName(QStringLiteral("cmdRefresh"));
    refresh->setAutoDefault(false);
    connect(refresh, &QPushButton::clicked, this, &SessionStatisticsWindow::RefreshChart);
    auto* grid = new QGridLayout(tab);
    // The list spans both chart rows. Their stretches, 2 for the pie and 3 for the bars, share out
    // the extra height, so of 100 spare pixels the bars get 60.
    grid->addWidget(lvSesChart, 0, 0, 2, 1);
    grid->addWidget(chSummary, 0, 1);
    grid->addWidget(chChart, 1, 1);
    grid->addWidget(refresh, 2, 0);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(0, 2);
    return tab;
}

void SessionStatisticsWindow::Load()
{
    SSTab1->setCurrentIndex(0);
    SSTab1->setFocus();  // Ctrl+Tab goes through the tabs at once
    fillSummary();
    fillDetails();
    fillThisGame();
    app::sounds().SessionStat();
    // Started last, so the first tick comes after everything is filled.
    Timer1->start();
}

void SessionStatisticsWindow::setElapsed()
{
    // Both read as wall-clock times, as the date texts are.
    const QDateTime started = ReadDateText(app::catalogue().SesStartTime());
    const QDateTime now = app::clock().Now();
    // Keeps the clock's reading and swaps only the zone: 14:30 local becomes 14:30 UTC without
    // conversion, so no zone offset enters the difference.
    const QDateTime wallNow(now.date(), now.time(), Qt::UTC);
    // From 23:59:50 to 00:00:20 on the next day gives 30 seconds, as the dates count too. A start
    // text that can't be read, or a clock set back before the start, gives 0.
    const qint64 seconds = started.isValid() ? qMax<qint64>(0, started.secsTo(wallNow)) : 0;
    lblSesElapsedTime->setText(QStringLiteral("Time Elapsed : ") + TimeText(seconds));
}

void SessionStatisticsWindow::fillSummary()
{
    const ScoreStore& store = app::scores();
    const StatTotals t = store.SessionTotals();
    // Deletes the old items, the one m_runningGame points to included; the pointer is set anew
    // below, before a tick can use it.
    lvSession->clear();
    lblSesStarted->setText(QStringLiteral("Started : ") + app::catalogue().SesStartTime());
    lblSesPlayed->setText(QStringLiteral("Games Played : %1").arg(store.SesTop()));
    lblSesWon->setText(QStringLiteral("Games Won : %1").arg(t.Won));
    lblSesLost->setText(QStringLiteral("Games Lost : %1").arg(t.Lost));
    lblsesScore->setText(QStringLiteral("Total Score : %1").arg(t.Score));
    lblSesMoves->setText(QStringLiteral("Total Moves : %1").arg(t.Moves));
    setElapsed();
    for (const QStringList& row : SessionFigures::GameRows(store))
        StatWidgets::AddRow(lvSession, row, StatWidgets::RecordIcon());
    const SessionFigures::LiveGame live = app::game().LiveFigures();
    // Added after the ended games, so the running one is the last row. Null tells Tick that there
    // is no row to update.
    m_runningGame = live.running ? addRunningRow(lvSession, SessionFigures::RunningGameRow(live)) : nullptr;
    StatWidgets::FitColumns(lvSession);
}

void SessionStatisticsWindow::fillDetails()
{
    const ScoreStore& store = app::scores();
    lvSesChart->clear();
    for (const QStringList& row : SessionFigures::DetailRows(store))
        StatWidgets::AddRow(lvSesChart, row, StatWidgets::RecordIcon());
    const SessionFigures::LiveGame live = app::game().LiveFigures();
    // Kept as a member so that RefreshChart can replace one row and redraw without asking the
    // store again.
    m_chartTable = SessionFigures::ChartTable(store, live);
    showChart();
    const StatTotals t = store.SessionTotals();
    chSummary->Show(t.Won, t.Lost);
    // The running game is numbered after those already recorded: with SesTop() at 4 it gets number
    // 5.
    m_runningDetail =
        live.running ? addRunningRow(lvSesChart, SessionFigures::RunningDetailRow(store.SesTop() + 1, live)) : nullptr;
    StatWidgets::FitColumns(lvSesChart);
}

// Turns each record of m_chartTable into three doubles. No row labels are passed, so the chart
// numbers the games from 1.
void SessionStatisticsWindow::showChart()
{
    QList<QList<double>> rows;
    for (const SessionFigures::ChartRow& r : m_chartTable)
        rows << QList<double>{double(r.score), double(r.moves), double(r.time)};
    chChart->Show(rows);
}

void SessionStatisticsWindow::fillThisGame()
{
    const Game& session = app::game();
    // One reading serves all the labels below except the start time, so their figures belong to
    // the same moment.
    const SessionFigures::LiveGame live = app::game().LiveFigures();
    lblGameStarted->setText(QStringLiteral("Game Started : ") + session.Game_StartTime());
    lblGameName->setText(QStringLiteral("Game : ") + live.gameName);
    lblGameNo->setText(QStringLiteral("Game Number : ") + live.gameNo);
    lblPlayer->setText(QStringLiteral("Player Name : ") + live.player);
    lblGameScore->setText(QStringLiteral("Score : %1").arg(live.score));
    lblGameMoves->setText(QStringLiteral("Moves : %1").arg(live.moves));
    lblGameTime->setText(QStringLiteral("Time Elapsed : ") + live.timeString);
}

void SessionStatisticsWindow::Tick()
{
    setElapsed();
    const SessionFigures::LiveGame live = app::game().LiveFigures();
    // The session's time goes on between games; the rest is left as it was when no game is
    // running.
    if (!live.running) return;
    // Formed once for the two lists and the label, so that they show the same score.
    const QString score = QString::number(live.score);
    if (m_runningGame) {
        m_runningGame->setText(SessionTimeColumn, live.timeString);
        m_runningGame->setText(SessionScoreColumn, score);
    }
    if (m_runningDetail) {
        m_runningDetail->setText(DetailTimeColumn, live.timeString);
        m_runningDetail->setText(DetailScoreColumn, score);
    }
    lblGameScore->setText(QStringLiteral("Score : ") + score);
    lblGameTime->setText(QStringLiteral("Time Elapsed : ") + live.timeString);
}

void SessionStatisticsWindow::RefreshChart()
{
    const SessionFigures::LiveGame live = app::game().LiveFigures();
    // Without a running game the last row would belong to an ended one and must not be
    // overwritten; last() also needs a list that isn't empty.
    if (!live.running || m_chartTable.isEmpty()) return;
    // Takes the last row as the running game's and renews its score, moves and time; earlier rows
    // keep their figures.
    m_chartTable.last() = SessionFigures::ChartRow{live.score, live.moves, live.time};
    showChart();
}

// The window lives on the stack for as long as exec runs, and its timer, a child, goes with it.
void ShowSessionStatDialog(QWidget* owner)
{
    SessionStatisticsWindow window(owner);
    window.Load();
    window.exec();
}
