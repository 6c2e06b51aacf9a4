/*
 * Shows four rankings of the recorded games, each in its own tab. HighScoreLists picks the records
 * and this code lays them out: a list of Column values gives each ranking both its headings and
 * its cells. Load opens the shared score store, fills the choosers and lists and only then
 * connects the choosers, after which a new choice refills the list of its tab. The store has to
 * stay open until done or the destructor closes it.
 */
#include "stats/ui/HighScoresWindow.h"

#include "core/App.h"
#include "text/DateText.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "text/TimeText.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"
#include "stats/HighScoreLists.h"
#include "stats/PlayerList.h"
#include "stats/PlayerRoster.h"
#include "stats/RecordCells.h"
#include "stats/ScoreStore.h"
#include "stats/ui/StatWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// What a column of a ranking shows.
enum class Column { Rank, Game, Player, Score, Time, Moves, Status, Date, GameNo };

// A new Column value needs a case both here and in cell; without one, its heading or its cells
// would be empty.
QString heading(Column c)
{
    switch (c) {
    case Column::Rank: return QStringLiteral("S No.");
    case Column::Game: return QStringLiteral("Game");
    case Column::Player: return QStringLiteral("Player");
    case Column::Score: return QStringLiteral("Score");
    case Column::Time: return QStringLiteral("Time");
    case Column::Moves: return QStringLiteral("Moves");
    case Column::Status: return QStringLiteral("Status");
    case Column::Date: return QStringLiteral("Date");
    case Column::GameNo: return QStringLiteral("Game No.");
    }
    return QString();
}

// rank is the row's position counted from 1, supplied by fillRanking; nothing in the record itself
// holds it.
QString cell(Column c, const ScoreRecord& r, int rank, const DateTextWriter& dates)
{
    switch (c) {
    case Column::Rank: return QString::number(rank);
    case Column::Game: return r.GameName;
    case Column::Player: return r.Player;
    case Column::Score: return QString::number(r.Score);
    case Column::Time: return TimeText(r.Time);
    case Column::Moves: return QString::number(r.Moves);
    case Column::Status: return RecordCells::Status(r);
    case Column::Date: return RecordCells::ShortDate(r, dates);
    case Column::GameNo: return RecordCells::GameNo(r);
    }
    return QString();
}

using Columns = QList<Column>;
// Each of these lists must be given to both makeRanking and fillRanking for the same widget,
// otherwise cells would stand under foreign headings. This one has no Rank column, so its rows
// carry no number.
const Columns TopColumns{Column::Game,  Column::Player, Column::Score, Column::Time,
                         Column::Moves, Column::Status, Column::Date,  Column::GameNo};
const Columns GameColumns{Column::Rank,  Column::Player, Column::Score, Column::Time,
                          Column::Moves, Column::Status, Column::Date,  Column::GameNo};
const Columns PlayerColumns{Column::Rank,  Column::Game,   Column::Score, Column::Time,
                            Column::Moves, Column::Status, Column::Date,  Column::GameNo};
const Columns FinishedColumns{Column::Rank, Column::Game,  Column::Player, Column::Score,
                              Column::Time, Column::Moves, Column::Date,   Column::GameNo};

QTreeWidget* makeRanking(QWidget* parent, const char* name, const Columns& columns)
{
    QStringList headings;
    for (Column c : columns) headings << heading(c);
    return StatWidgets::MakeList(parent, QString::fromLatin1(name), headings);
}

// The records must arrive already in ranking order, since nothing is sorted here. Numbers simply
// count the rows, so two games with equal scores still get different ranks.
void fillRanking(QTreeWidget* list, const Columns& columns, const QList<ScoreRecord>& records, Column ranked)
{
    list->clear();
    const DateTextWriter dates;
    for (int i = 0; i < records.size(); ++i) {
        QStringList cells;
        for (Column c : columns) cells << cell(c, records.at(i), i + 1, dates);
        StatWidgets::AddRow(list, cells, StatWidgets::RecordIcon());
    }
    // The marked column is found by its place in the list of columns: Score is at index 2 in
    // TopColumns but at 3 in FinishedColumns. The ranked column must be in the list, as indexOf
    // gives -1 otherwise.
    StatWidgets::MarkRankedColumn(list, int(columns.indexOf(ranked)));
    StatWidgets::FitColumns(list);
}

// A tab with a chooser above its list, or the list alone.
QWidget* page(QComboBox* chooser, const QString& caption, QTreeWidget* list)
{
    auto* tab = new QWidget;
    auto* box = new QVBoxLayout(tab);
    box->setContentsMargins(6, 6, 6, 6);
    if (chooser) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption));
        row->addWidget(chooser);
        row->addStretch();
        chooser->setMinimumWidth(200);
        // The row layout has no parent widget until this call, which makes the tab the parent of
        // the caption and the chooser.
        box->addLayout(row);
    }
    box->addWidget(list);
    return tab;
}

}  // namespace

// Only widgets are created here. The lists and choosers start out as children of the window and
// move to their tabs when page puts them into a layout.
HighScoresWindow::HighScoresWindow(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "HighScoresWindow", QStringLiteral("High Score"));
    setModal(true);
    setFixedSize(720, 470);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lvTop = makeRanking(this, "lvTop", TopColumns);
    lvGames = makeRanking(this, "lvGames", GameColumns);
    lvPlayer = makeRanking(this, "lvPlayer", PlayerColumns);
    lvFin = makeRanking(this, "lvFin", FinishedColumns);
    imcGames = StatWidgets::MakeChooser(this, QStringLiteral("imcGames"), QStringLiteral("Select Game"));
    imcPlayer = StatWidgets::MakeChooser(this, QStringLiteral("imcPlayer"), QStringLiteral("Select Player"));
    imcFin = StatWidgets::MakeChooser(this, QStringLiteral("imcFin"), QStringLiteral("Rank Finished Games By"));
    SSTab1->addTab(page(nullptr, QString(), lvTop), QStringLiteral("Top Score"));
    SSTab1->addTab(page(imcGames, QStringLiteral("Game :"), lvGames), QStringLiteral("Game-wise"));
    SSTab1->addTab(page(imcPlayer, QStringLiteral("Player :"), lvPlayer), QStringLiteral("Player-wise"));
    SSTab1->addTab(page(imcFin, QStringLiteral("Ranked by :"), lvFin), QStringLiteral("Finished Games"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    auto* bottom = new QHBoxLayout;
    m_skipped = StatWidgets::SkippedLinesNote(this);
    bottom->addWidget(m_skipped);
    bottom->addStretch();
    bottom->addWidget(StatWidgets::CloseButton(this));
    layout->addLayout(bottom);
}

// Closes the store only if done has not already done so.
HighScoresWindow::~HighScoresWindow()
{
    if (m_loaded) app::scores().CloseScore();
}

// Meant to run once per window: the choosers are filled without being cleared and the signals are
// connected here, so a second call would double the entries and the connections. The store is
// opened first because every fill method reads it.
void HighScoresWindow::Load()
{
    SSTab1->setCurrentIndex(0);
    SSTab1->setFocus();  // Ctrl+Tab goes through the tabs at once
    ScoreStore& store = app::scores();
    store.OpenAllScore();
    m_loaded = true;
    StatWidgets::ShowSkippedLines(m_skipped, store.DamagedLines());
    fillTop();

    const GameCatalogue& data = app::catalogue();
    for (qint16 id = 1; id <= data.TotalGames(); ++id) imcGames->addItem(StatWidgets::GameIcon(), data.GetGName(id));
    // The game being played is preselected. If its name is not found, findText gives -1 and the
    // first entry is taken instead.
    imcGames->setCurrentIndex(std::max(0, int(imcGames->findText(app::game().GameName(), Qt::MatchExactly | Qt::MatchCaseSensitive))));
    fillGame();

    for (const QString& name : PlayerRoster::Names()) imcPlayer->addItem(StatWidgets::PlayerIcon(), name);
    imcPlayer->setCurrentIndex(std::max(0, int(imcPlayer->findText(PlayerSettings::CurrentPlayer(), Qt::MatchExactly | Qt::MatchCaseSensitive))));
    fillPlayer();

    for (const QString& key : HighScoreLists::FinishedKeys()) imcFin->addItem(StatWidgets::RecordIcon(), key);
    imcFin->setCurrentIndex(0);
    fillFinished();

    // Connected only after the choosers are filled and set, so the changes made above do not run
    // the fill methods a second time.
    connect(imcGames, &QComboBox::currentIndexChanged, this, &HighScoresWindow::fillGame);
    connect(imcPlayer, &QComboBox::currentIndexChanged, this, &HighScoresWindow::fillPlayer);
    connect(imcFin, &QComboBox::currentIndexChanged, this, &HighScoresWindow::fillFinished);
    app::sounds().HighScore();
}

void HighScoresWindow::fillTop()
{
    fillRanking(lvTop, TopColumns, HighScoreLists::TopScores(app::scores()), Column::Score);
}

void HighScoresWindow::fillGame()
{
    fillRanking(lvGames, GameColumns, HighScoreLists::GameScores(app::scores(), imcGames->currentText()),
                Column::Score);
}

void HighScoresWindow::fillPlayer()
{
    // Without any players in the chooser the ranking is left empty and the store is not asked.
    const QList<ScoreRecord> rows =
        imcPlayer->count() == 0 ? QList<ScoreRecord>() : HighScoreLists::PlayerScores(app::scores(), imcPlayer->currentText());
    fillRanking(lvPlayer, PlayerColumns, rows, Column::Score);
}

void HighScoresWindow::fillFinished()
{
    // The visible text of the entry is also the key handed to FinishedGames, so renaming an entry
    // changes what is requested there.
    const QString key = imcFin->currentText();
    // Any key other than "Moves" or "Time" marks the Score column.
    const Column ranked = key == QLatin1String("Moves") ? Column::Moves
                          : key == QLatin1String("Time") ? Column::Time
                                                         : Column::Score;
    fillRanking(lvFin, FinishedColumns, HighScoreLists::FinishedGames(app::scores(), key), ranked);
}

void HighScoresWindow::done(int result)
{
    if (m_loaded) app::scores().CloseScore();
    // Tells the destructor, which runs later, that the store is already closed.
    m_loaded = false;
    QDialog::done(result);
}

// The window lives on the stack: it is loaded, shown until the user closes it, and destroyed on
// return.
void ShowHighScoreDialog(QWidget* owner)
{
    HighScoresWindow window(owner);
    window.Load();
    window.exec();
}
