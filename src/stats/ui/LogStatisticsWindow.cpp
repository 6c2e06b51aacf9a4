/*
 * Shows the recorded games in a table narrowed by three choosers: player, game and date range.
 * Load opens the score store, fills the choosers and calls Fill; from then on a changed chooser
 * runs Fill again. Fill turns the choices into row positions and hands them to the table model
 * with a pointer to the store's own records. Because the model holds just that pointer, it is
 * emptied before the store is closed, both in done and in the destructor.
 */
#include "stats/ui/LogStatisticsWindow.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "appearance/SoundEvents.h"
#include "platform/IClock.h"
#include "platform/qt/DialogParts.h"
#include "stats/PlayerRoster.h"
#include "stats/ScoreStore.h"
#include "stats/ui/LogTableModel.h"
#include "stats/ui/StatWidgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Widths of the log's columns, in pixels.
constexpr int ColumnWidths[] = {118, 100, 130, 56, 66, 56, 56, 100};

}  // namespace

LogStatisticsWindow::LogStatisticsWindow(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "LogStatisticsWindow", QStringLiteral("Log Statistics"));
    setModal(true);
    setFixedSize(740, 480);

    imcPlayer = StatWidgets::MakeChooser(this, QStringLiteral("imcPlayer"), QStringLiteral("Select Player"));
    imcGames = StatWidgets::MakeChooser(this, QStringLiteral("imcGames"), QStringLiteral("Select Game"));
    imcDate = StatWidgets::MakeChooser(this, QStringLiteral("imcDate"), QStringLiteral("Select Range"));
    m_model = new LogTableModel(this);
    lvLog = new QTreeView(this);
    lvLog->setObjectName(QStringLiteral("lvLog"));
    lvLog->setRootIsDecorated(false);
    lvLog->setUniformRowHeights(true);
    lvLog->setAllColumnsShowFocus(true);
    lvLog->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLog->setModel(m_model);
    lvLog->header()->setStretchLastSection(true);
    // Widths are set after setModel, as the header has no sections to size before then. The model
    // reports its eight columns even while it has no records.
    for (int c = 0; c < int(std::size(ColumnWidths)); ++c) lvLog->setColumnWidth(c, ColumnWidths[c]);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    for (QComboBox* chooser : {imcPlayer, imcGames, imcDate}) {
        chooser->setMinimumWidth(200);
        top->addWidget(chooser);
    }
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(lvLog);
    auto* bottom = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblCount"));
    bottom->addWidget(m_count);
    m_skipped = StatWidgets::SkippedLinesNote(this);
    bottom->addWidget(m_skipped);
    bottom->addStretch();
    bottom->addWidget(StatWidgets::CloseButton(this));
    layout->addLayout(bottom);
}

LogStatisticsWindow::~LogStatisticsWindow()
{
    // Covers a window destroyed without passing through done. After done, m_loaded is false, so
    // the store is not closed a second time.
    m_model->Show(nullptr, {});
    if (m_loaded) app::scores().CloseScore();
}

void LogStatisticsWindow::Load()
{
    ScoreStore& store = app::scores();
    store.OpenAllScore();
    m_loaded = true;
    StatWidgets::ShowSkippedLines(m_skipped, store.DamagedLines());

    imcPlayer->addItem(StatWidgets::PlayerIcon(), LogFilter::AllPlayers());
    // The name goes in twice, as text and as item data; choice() reads the data.
    for (const QString& name : PlayerRoster::Names()) imcPlayer->addItem(StatWidgets::PlayerIcon(), name, name);
    imcGames->addItem(StatWidgets::GameIcon(), LogFilter::AllGames());
    const GameCatalogue& data = app::catalogue();
    // Game ids run from 1 to TotalGames() inclusive. The item data is the name, not the id, so
    // games are filtered by name.
    for (qint16 id = 1; id <= data.TotalGames(); ++id) {
        const QString name = data.GetGName(id);
        imcGames->addItem(StatWidgets::GameIcon(), name, name);
    }
    for (const LogFilter::Range& range : LogFilter::Ranges())
        imcDate->addItem(StatWidgets::DateIcon(), range.text, range.key);
    // The last range is preselected. This and the filling above come before the connections below,
    // so that they do not set off Fill themselves.
    imcDate->setCurrentIndex(imcDate->count() - 1);
    Fill();
    for (QComboBox* chooser : {imcPlayer, imcGames, imcDate})
        connect(chooser, &QComboBox::currentIndexChanged, this, &LogStatisticsWindow::Fill);
    app::sounds().LogStat();
}

// The item data of "All Players" and "All Games" is empty: no filter.
LogFilter::Choice LogStatisticsWindow::choice() const
{
    return {imcPlayer->currentData().toString(), imcGames->currentData().toString(),
            imcDate->currentData().toString()};
}

void LogStatisticsWindow::Fill()
{
    const ScoreStore& store = app::scores();
    const QList<ScoreRecord>& records = store.Loaded();
    // The positions index the very list the model points to, so the two belong together and are
    // replaced in one call.
    m_model->Show(&records, LogFilter::Rows(records, choice(), app::clock().Now().date()));
    m_count->setText(m_model->rowCount() == 1 ? QStringLiteral("1 game")
                                              : QStringLiteral("%1 games").arg(m_model->rowCount()));
}

// Asks the model as the view does; a row or column out of range gives an invalid index and so an
// empty string.
QString LogStatisticsWindow::Cell(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

int LogStatisticsWindow::RowCount() const { return m_model->rowCount(); }

// accept() and reject() both end here, so the records are let go however the dialog is closed.
void LogStatisticsWindow::done(int result)
{
    m_model->Show(nullptr, {});
    if (m_loaded) app::scores().CloseScore();
    m_loaded = false;
    QDialog::done(result);
}

void ShowLogStatDialog(QWidget* owner)
{
    LogStatisticsWindow window(owner);
    window.Load();
    window.exec();
}
