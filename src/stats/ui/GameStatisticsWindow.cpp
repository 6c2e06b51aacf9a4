/*
 * Builds the four tabs of the statistics window and fills them from the shared score store. The
 * constructor only creates widgets; Load then opens the store, after which the fill methods write
 * the lists and choosers and the show methods draw the part that depends on a choice. Picking
 * another entry in a chooser runs its show method again, which queries the store anew, so the
 * store has to stay open while the window is in use. m_loaded records that this window opened the
 * store, and done or the destructor closes it.
 */
#include "stats/ui/GameStatisticsWindow.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "text/TimeText.h"
#include "appearance/SoundEvents.h"
#include "platform/IClock.h"
#include "platform/qt/DialogParts.h"
#include "stats/PlayerList.h"
#include "stats/PlayerRoster.h"
#include "stats/ScoreStore.h"
#include "stats/StatFigures.h"
#include "stats/ui/StatCharts.h"
#include "stats/ui/StatWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The order is shared with figuresOf and with the rows built in showGame and showRange: score,
// moves, seconds. Changing it here alone would put the values under the wrong names.
const QStringList FigureColumns{QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")};
// These headings follow the cells of StatFigures::TotalsRow after the name, so both must change
// together.
const QStringList TotalsColumns{QStringLiteral("Played"), QStringLiteral("Won"),   QStringLiteral("Lost"),
                                QStringLiteral("Time"),   QStringLiteral("Moves"), QStringLiteral("Score"),
                                QStringLiteral("Perc")};
// Seconds are shown in the charts as they are counted.
const QString FigureTitle = QStringLiteral("Score, moves, seconds");

// Score (none below 0), moves and seconds of a set of games.
QList<double> figuresOf(const StatTotals& t) { return {double(qMax(0, t.Score)), double(t.Moves), double(t.Time)}; }

QWidget* chooserRow(QComboBox* chooser, const QString& caption)
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new QLabel(caption));
    chooser->setMinimumWidth(180);
    // Adding the chooser to this layout makes the row its parent in place of the tab it was
    // created with.
    box->addWidget(chooser);
    box->addStretch();
    return row;
}

}  // namespace

// No figures are read here, so the window has nothing recorded to show until Load is called.
GameStatisticsWindow::GameStatisticsWindow(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "GameStatisticsWindow", QStringLiteral("Game Statistics"));
    setModal(true);
    setFixedSize(800, 580);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(generalTab(), QStringLiteral("General Summary"));
    SSTab1->addTab(gameTab(), QStringLiteral("Game-wise"));
    SSTab1->addTab(dateTab(), QStringLiteral("Date-wise"));
    SSTab1->addTab(playerTab(), QStringLiteral("Player-wise"));

    auto* clear = new QPushButton(QStringLiteral("Clear Statistics"), this);
    clear->setObjectName(QStringLiteral("cmdClear"));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could click the
    // button that clears the statistics.
    clear->setAutoDefault(false);
    auto* exportButton = new QPushButton(QStringLiteral("Export Statistics"), this);
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    exportButton->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, &GameStatisticsWindow::ClearStatistics);
    connect(exportButton, &QPushButton::clicked, this, &GameStatisticsWindow::ExportStatistics);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clear);
    bottom->addWidget(exportButton);
    m_skipped = StatWidgets::SkippedLinesNote(this);
    bottom->addWidget(m_skipped);
    bottom->addStretch();
    bottom->addWidget(StatWidgets::CloseButton(this));
    layout->addLayout(bottom);
}

// Covers a window destroyed without passing through done, which otherwise has already closed the
// store and reset m_loaded.
GameStatisticsWindow::~GameStatisticsWindow()
{
    if (m_loaded) app::scores().CloseScore();
}

QWidget* GameStatisticsWindow::generalTab()
{
    auto* tab = new QWidget;
    lvGeneral = new QListWidget(tab);
    lvGeneral->setObjectName(QStringLiteral("lvGeneral"));
    lvGeneral->setFixedWidth(250);
    chGen = new WonLostChart(QStringLiteral("chGen"), tab);
    chGen1 = new FigureBarsChart(QStringLiteral("chGen1"), FigureColumns, FigureTitle, tab);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(lvGeneral, 0, 0, 2, 1);
    grid->addWidget(chGen, 0, 1);
    grid->addWidget(chGen1, 1, 1);
    return tab;
}

QWidget* GameStatisticsWindow::gameTab()
{
    auto* tab = new QWidget;
    lvGames = StatWidgets::MakeList(tab, QStringLiteral("lvGames"), QStringList{QStringLiteral("Game")} + TotalsColumns);
    lvGames->setFixedHeight(150);
    imcGames = StatWidgets::MakeChooser(tab, QStringLiteral("imcGames"), QStringLiteral("Select Game"));
    chGames = new WonLostChart(QStringLiteral("chGames"), tab);
    chGames->setFixedWidth(290);
    chGames1 = new TableChart(QStringLiteral("chGames1"), TableChart::Kind::Lines, FigureColumns,
                              QStringLiteral("Record"), FigureTitle, tab);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(lvGames, 0, 0, 1, 2);
    grid->addWidget(chooserRow(imcGames, QStringLiteral("Game :")), 1, 0, 1, 2);
    grid->addWidget(chGames, 2, 0);
    grid->addWidget(chGames1, 2, 1);
    connect(imcGames, &QComboBox::currentIndexChanged, this, &GameStatisticsWindow::showGame);
    return tab;
}

QWidget* GameStatisticsWindow::dateTab()
{
    auto* tab = new QWidget;
    imcDate = StatWidgets::MakeChooser(tab, QStringLiteral("imcDate"), QStringLiteral("Select Range"));
    lvDate = StatWidgets::MakeList(tab, QStringLiteral("lvDate"),
                                   {QStringLiteral("Day"), QStringLiteral("Played"), QStringLiteral("Won")});
    lvDate->setFixedWidth(210);
    chDate = new TableChart(QStringLiteral("chDate"), TableChart::Kind::Bars,
                            {QStringLiteral("Played"), QStringLiteral("Won")}, QString(), QStringLiteral("Games"), tab);
    chDate1 = new TableChart(QStringLiteral("chDate1"), TableChart::Kind::Bars, FigureColumns, QString(), FigureTitle,
                             tab);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(chooserRow(imcDate, QStringLiteral("Range :")), 0, 0, 1, 2);
    grid->addWidget(lvDate, 1, 0, 2, 1);
    grid->addWidget(chDate, 1, 1);
    grid->addWidget(chDate1, 2, 1);
    // The entries keep the order of Periods(), because showRange uses the chooser's index to find
    // the period. They are added before the signal is connected, so filling the chooser cannot run
    // showRange while the store is still unopened.
    for (const StatFigures::Period& p : StatFigures::Periods()) imcDate->addItem(StatWidgets::DateIcon(), p.text, p.key);
    connect(imcDate, &QComboBox::currentIndexChanged, this, &GameStatisticsWindow::showRange);
    return tab;
}

QWidget* GameStatisticsWindow::playerTab()
{
    auto* tab = new QWidget;
    imcPlayer = StatWidgets::MakeChooser(tab, QStringLiteral("imcPlayer"), QStringLiteral("Select Player"));
    lvPlayer =
        StatWidgets::MakeList(tab, QStringLiteral("lvPlayer"), QStringList{QStringLiteral("Player")} + TotalsColumns);
    lvPlayer->setFixedHeight(150);
    chPlayer = new WonLostChart(QStringLiteral("chPlayer"), tab);
    chPlayer1 = new FigureBarsChart(QStringLiteral("chPlayer1"), FigureColumns, FigureTitle, tab);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(lvPlayer, 0, 0, 1, 2);
    grid->addWidget(chooserRow(imcPlayer, QStringLiteral("Player :")), 1, 0, 1, 2);
    grid->addWidget(chPlayer, 2, 0);
    grid->addWidget(chPlayer1, 2, 1);
    connect(imcPlayer, &QComboBox::currentIndexChanged, this, &GameStatisticsWindow::showPlayer);
    return tab;
}

// The store must be opened before any of the fill methods, since they all read from it. m_loaded
// is set straight after the opening so that closing the window releases the store again.
void GameStatisticsWindow::Load()
{
    SSTab1->setCurrentIndex(0);
    SSTab1->setFocus();  // Ctrl+Tab goes through the tabs at once
    ScoreStore& store = app::scores();
    store.OpenAllScore();
    m_loaded = true;
    StatWidgets::ShowSkippedLines(m_skipped, store.DamagedLines());
    fillGeneral();
    fillGames();
    {
        // The signal is held back and showRange called by hand, so the range is drawn exactly
        // once, even if index 0 was already current and no change would have been reported.
        const QSignalBlocker quiet(imcDate);
        imcDate->setCurrentIndex(0);
    }
    showRange();
    fillPlayers();
    app::sounds().GameStat();
}

void GameStatisticsWindow::fillGeneral()
{
    const StatTotals t = app::scores().GeneralTotals();
    lvGeneral->clear();
    lvGeneral->addItems(StatFigures::GeneralLines(t));
    // Lost games are taken as played minus won, as in TotalsRow, so the two parts of the chart add
    // up to the games played.
    chGen->Show(t.Won, t.Played - t.Won);
    chGen1->Show(figuresOf(t));
}

// The catalogue decides which games are listed, not the records: a game without records still gets
// a row, and a record whose game name is not in the catalogue gets none.
void GameStatisticsWindow::fillGames()
{
    const GameCatalogue& data = app::catalogue();
    const ScoreStore& store = app::scores();
    const QHash<QString, StatTotals> byGame = store.TotalsByGame();
    lvGames->clear();
    // Clearing and refilling the chooser can change its index. Signals stay blocked until the
    // method returns, so showGame does not run for half-filled contents and is called once at the
    // end.
    const QSignalBlocker quiet(imcGames);
    imcGames->clear();
    for (qint16 id = 1; id <= data.TotalGames(); ++id) {
        const QString name = data.GetGName(id);
        // A name missing from the hash yields a default-constructed StatTotals.
        const StatTotals t = byGame.value(name);
        StatWidgets::AddRow(lvGames, StatFigures::TotalsRow(name, t, StatFigures::GamePercent(t)),
                            StatWidgets::GameIcon());
        imcGames->addItem(StatWidgets::GameIcon(), name);
    }
    StatWidgets::FitColumns(lvGames);
    // findText returns -1 when the current game is not in the list, and max turns that into the
    // first entry.
    imcGames->setCurrentIndex(
        std::max(0, int(imcGames->findText(app::game().GameName(), Qt::MatchExactly | Qt::MatchCaseSensitive))));
    showGame();
}

void GameStatisticsWindow::showGame()
{
    const ScoreStore& store = app::scores();
    const QString name = imcGames->currentText();
    const StatTotals t = store.GameTotals(name);
    chGames->Show(t.Won, t.Played - t.Won);
    QList<QList<double>> rows;
    // The line chart has one point per record in table order, limited to the default of
    // FirstRecordsOf, 50 records.
    for (const ScoreRecord& r : StatFigures::FirstRecordsOf(store, name))
        rows << QList<double>{double(r.Score), double(r.Moves), double(r.Time)};
    chGames1->Show(rows);
}

void GameStatisticsWindow::showRange()
{
    const QList<StatFigures::Period> periods = StatFigures::Periods();
    // An index of -1, meaning nothing is chosen, falls back to the first period.
    const StatFigures::Period period = periods.value(std::max(0, imcDate->currentIndex()));
    // The clock is read on each call, so a range picked after midnight already ends with the new
    // day.
    const QList<DateTotals> totals = StatFigures::PeriodTotals(app::scores(), period, app::clock().Now());
    lvDate->clear();
    lvDate->headerItem()->setText(0, period.heading);
    QList<QList<double>> counts, figures;
    QStringList labels;
    // Each interval adds one entry to the list, counts, figures and labels alike, which keeps a
    // label at the same index as its bars.
    for (const DateTotals& t : totals) {
        StatWidgets::AddRow(lvDate, {t.Label, QString::number(t.Played), QString::number(t.Won)},
                            StatWidgets::DateIcon());
        counts << QList<double>{double(t.Played), double(t.Won)};
        // The score goes in as it is, without the lower bound of 0 that figuresOf applies.
        figures << QList<double>{double(t.Score), double(t.Moves), double(t.Time)};
        labels << t.Label;
    }
    StatWidgets::FitColumns(lvDate);
    chDate->SetRowTitle(period.heading);
    chDate1->SetRowTitle(period.heading);
    chDate->Show(counts, labels);
    chDate1->Show(figures, labels);
}

// Works like fillGames, with the roster deciding which players appear. The percentage comes from
// PlayerPercent and is therefore in whole percent.
void GameStatisticsWindow::fillPlayers()
{
    const ScoreStore& store = app::scores();
    const QHash<QString, StatTotals> byPlayer = store.TotalsByPlayer();
    lvPlayer->clear();
    const QSignalBlocker quiet(imcPlayer);
    imcPlayer->clear();
    for (const QString& name : PlayerRoster::Names()) {
        const StatTotals t = byPlayer.value(name);
        StatWidgets::AddRow(lvPlayer, StatFigures::TotalsRow(name, t, StatFigures::PlayerPercent(t)),
                            StatWidgets::PlayerIcon());
        imcPlayer->addItem(StatWidgets::PlayerIcon(), name);
    }
    StatWidgets::FitColumns(lvPlayer);
    imcPlayer->setCurrentIndex(std::max(
        0, int(imcPlayer->findText(PlayerSettings::CurrentPlayer(), Qt::MatchExactly | Qt::MatchCaseSensitive))));
    showPlayer();
}

void GameStatisticsWindow::showPlayer()
{
    // With an empty roster there is no name to ask for, so the charts get empty totals and the
    // store is not queried.
    const StatTotals t =
        imcPlayer->count() == 0 ? StatTotals() : app::scores().PlayerTotals(imcPlayer->currentText());
    chPlayer->Show(t.Won, t.Played - t.Won);
    chPlayer1->Show(figuresOf(t));
}

// The figures on screen stay until the window is opened again.
void GameStatisticsWindow::ClearStatistics() { app::scores().ClearStat(); }

// The export reads the score files afresh and empties the table afterwards;
// the window reads them again so that what is picked next still shows the
// recorded figures.
void GameStatisticsWindow::ExportStatistics()
{
    ScoreStore& store = app::scores();
    store.ExportStat();
    // A ScoreTop of 0 is taken to mean that the export emptied the table; if records are still
    // there, no second read is made. The m_loaded test keeps the store from being reopened when
    // neither done nor the destructor would close it.
    if (m_loaded && store.ScoreTop() == 0) store.OpenAllScore();
}

// Accepting and rejecting a QDialog both end here. Resetting m_loaded keeps the destructor from
// closing the store a second time.
void GameStatisticsWindow::done(int result)
{
    if (m_loaded) app::scores().CloseScore();
    m_loaded = false;
    QDialog::done(result);
}

// Load runs before exec, so the tabs are filled when the window appears. exec returns only after
// the window is closed, and the local object is destroyed after that.
void ShowGameStatDialog(QWidget* owner)
{
    GameStatisticsWindow window(owner);
    window.Load();
    window.exec();
}
