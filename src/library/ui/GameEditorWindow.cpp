/*
 * Lists the created games and shows the selected one's preview, rules and estimated win rate.
 * Fill() rebuilds the list and picks a game, and ShowGame() loads that game into the shared
 * definition, from which the picture, the detail rows and the estimate are then made. Commands
 * that change games end in another Fill(), so list and definition are brought back in step.
 * Playing and the wizard are only noted in m_then; ShowGameStudio carries them out once the window
 * has closed.
 */
#include "library/ui/GameEditorWindow.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "library/WinRateSample.h"
#include "settings/OptionSettings.h"
#include "library/Studio.h"
#include "library/ui/EditGameDialog.h"
#include "library/ui/NewGameWizard.h"
#include "library/ui/StudioChoiceIcons.h"
#include "library/ui/StudioPreview.h"
#include "platform/Pictures.h"
#include "platform/qt/DialogFlags.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* newList(QWidget* parent, const QString& name, const QString& column)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({column});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionsClickable(false);
    list->header()->setStretchLastSection(true);
    return list;
}

// With auto-default off, no button turns into the one that Enter presses just by having the focus.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

GameEditorWindow::GameEditorWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("GameEditorWindow"));
    setWindowTitle(QStringLiteral("Game Editor"));
    SetFixedDialogFlags(this);

    m_lvGames = newList(this, QStringLiteral("lvGames"), QStringLiteral("Created Games List"));
    m_lvGames->setIconSize(QSize(16, 16));
    m_lvGames->setMinimumWidth(220);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("fraGame"));
    m_pic1 = NewPreviewPicture(m_frame, QStringLiteral("Pic1"));
    m_lvWiz = newList(m_frame, QStringLiteral("lvWiz"), QStringLiteral("Game Details"));
    m_lvWiz->setSelectionMode(QAbstractItemView::NoSelection);
    m_lvWiz->setFocusPolicy(Qt::NoFocus);
    // Room for the eight rows of a game's rules, the longest texts included,
    // without scroll bars.
    m_lvWiz->setFixedHeight(m_lvWiz->header()->sizeHint().height() + 8 * (fontMetrics().height() + 4) + 6);
    // The column is measured rather than guessed: a definition with long order texts is turned
    // into detail rows, and the widest row plus 24 pixels becomes the minimum. A row of 200 pixels
    // gives 224.
    GameDefinition widest;
    widest.HOrder = 12;  // "Up/Down Alternate Color"
    widest.GOrder = 6;   // "Down Alternate Color"
    int width = 0;
    for (const QString& row : Studio::DetailRows(widest)) width = qMax(width, fontMetrics().horizontalAdvance(row));
    m_lvWiz->setMinimumWidth(width + 24);
    m_winRate = new QLabel(m_frame);
    m_winRate->setObjectName(QStringLiteral("lblWinRate"));
    m_winRate->setToolTip(QStringLiteral("The share of the deals numbered 1 to %1 that the solver wins, "
                                         "with its 95% interval; all cards known")
                              .arg(WinRateSample::kDeals));
    // Its line is kept in the fixed-size window whether or not it shows text.
    m_winRate->setMinimumHeight(fontMetrics().height() + 4);
    m_winRateSample = new WinRateSample(this);
    // The estimate reports its progress through this signal; ShowGame() starts and cancels it.
    connect(m_winRateSample, &WinRateSample::Changed, this, [this] { ShowWinRate(m_winRateSample->Text()); });
    // Closing calls off the estimate under way.
    connect(this, &QDialog::finished, m_winRateSample, &WinRateSample::Cancel);

    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_pic1, 0, Qt::AlignHCenter);
    frameLayout->addWidget(m_lvWiz);
    frameLayout->addWidget(m_winRate);

    auto* cmdWizard = newButton(this, QStringLiteral("cmdWizard"), QStringLiteral("New Game Wizard"));
    m_cmdRules = newButton(this, QStringLiteral("cmdRules"), QStringLiteral("Rules"));
    m_cmdDelete = newButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete Game"));
    m_cmdEdit = newButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit Game"));
    auto* cmdAdd = newButton(this, QStringLiteral("cmdAdd"), QStringLiteral("New Game"));
    m_cmdPlay = newButton(this, QStringLiteral("cmdPlay"), QStringLiteral("Play"));
    auto* cmdClose = newButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_lvGames, 1);
    top->addWidget(m_frame);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdWizard, m_cmdRules, m_cmdDelete, m_cmdEdit, cmdAdd})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_cmdPlay);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The current item can become null, for instance when the list empties, and then there is
    // nothing to show.
    connect(m_lvGames, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) ShowGame(item->text(0));
    });
    connect(m_lvGames, &QTreeWidget::itemDoubleClicked, this, [this] { play(); });
    connect(cmdWizard, &QPushButton::clicked, this, &GameEditorWindow::openWizard);
    connect(m_cmdRules, &QPushButton::clicked, this, &GameEditorWindow::rules);
    connect(m_cmdDelete, &QPushButton::clicked, this, &GameEditorWindow::deleteGame);
    connect(m_cmdEdit, &QPushButton::clicked, this, &GameEditorWindow::editGame);
    connect(cmdAdd, &QPushButton::clicked, this, &GameEditorWindow::newGame);
    connect(m_cmdPlay, &QPushButton::clicked, this, &GameEditorWindow::play);
    connect(cmdClose, &QPushButton::clicked, this, &GameEditorWindow::closeEditor);
    // Escape and the window's close button end in rejected() and do not pass through
    // closeEditor(), so the previews are released here for them.
    connect(this, &QDialog::rejected, this, [] { app::pictures().ReleasePreviews(); });

    // Filled before the size is fixed, so that the size hint is taken with the contents in place.
    Fill();
    setFixedSize(sizeHint());
}

QString GameEditorWindow::SelectedGame() const
{
    const QTreeWidgetItem* item = m_lvGames->currentItem();
    return item ? item->text(0) : QString();
}

// Covers the four commands that need a selected game. New Game, the wizard and Close work on an
// empty list too and are left alone.
void GameEditorWindow::setSelectionCommands(bool enabled)
{
    for (QPushButton* b : {m_cmdDelete, m_cmdEdit, m_cmdRules, m_cmdPlay}) b->setEnabled(enabled);
}

void GameEditorWindow::Fill(const QString& select)
{
    // Clearing the list and setting the current item would each fire currentItemChanged and so
    // ShowGame(). With signals blocked, Fill() calls it once itself, when the list is complete.
    const QSignalBlocker quiet(m_lvGames);
    m_lvGames->clear();
    QTreeWidgetItem* chosen = nullptr;
    for (const QString& name : Studio::CreatedGames()) {
        auto* item = new QTreeWidgetItem(m_lvGames, {name});
        // The icon tells readable files from unreadable ones; an empty problem text means the file
        // reads.
        item->setIcon(0, CreatedGameIcon(Studio::FileProblem(name).isEmpty()));
        if (!chosen && name == select) chosen = item;
    }
    // With no games the commands go off and ShowGame() is given an empty name, which clears the
    // picture, the details and the title.
    if (m_lvGames->topLevelItemCount() == 0) {
        setSelectionCommands(false);
        ShowGame(QString());
        return;
    }
    // Enabled before ShowGame(), which switches some of the commands off again when the chosen
    // file does not read. The other order would undo that.
    setSelectionCommands(true);
    if (!chosen) chosen = m_lvGames->topLevelItem(0);
    m_lvGames->setCurrentItem(chosen);
    ShowGame(chosen->text(0));
    // The shared definition is the selected game's.
    app::definitions().Init(chosen->text(0));
}

void GameEditorWindow::ShowGame(const QString& name)
{
    const QString problem = name.isEmpty() ? QString() : Studio::FileProblem(name);
    // Init() runs only for a named file without a problem, so an unreadable game does not get
    // loaded into the shared definition from here.
    const bool shown = !name.isEmpty() && problem.isEmpty() && app::definitions().Init(name);
    if (shown)
        m_pic1->setPixmap(DefinitionPreview());
    else
        m_pic1->clear();
    m_lvWiz->clear();
    m_frame->setTitle(name);
    // An estimate under way belongs to the game shown before, so it is called off before its line
    // is emptied.
    m_winRateSample->Cancel();
    ShowWinRate(QString());
    if (name.isEmpty() || m_lvGames->topLevelItemCount() == 0) {
        m_cmdEdit->setEnabled(false);
        m_cmdDelete->setEnabled(false);
        return;
    }
    if (!shown) {
        // A file that does not read is listed with its note; it can only
        // be deleted.
        auto* note = new QTreeWidgetItem(m_lvWiz, {problem});
        note->setIcon(0, CreatedGameIcon(false));
        note->setToolTip(0, problem);
        m_cmdEdit->setEnabled(false);
        m_cmdPlay->setEnabled(false);
        m_cmdRules->setEnabled(false);
        m_cmdDelete->setEnabled(true);
        return;
    }
    // Needed when the game shown before was unreadable and had left Edit, Play and Rules disabled.
    setSelectionCommands(true);
    for (const QString& row : Studio::DetailRows(app::definitions().Definition()))
        new QTreeWidgetItem(m_lvWiz, {row});
    // The estimate is given the player's automatic play option as a yes or no: any value but 0
    // counts as on.
    m_winRateSample->Start(app::definitions().Definition(), OptionSettings::AutoPlay.Get() != 0);
}

void GameEditorWindow::ShowWinRate(const QString& text)
{
    m_winRate->setText(text);
}

void GameEditorWindow::newGame()
{
    // An empty edit name puts the dialog in create mode; a name left from an earlier edit would
    // open that game instead.
    Studio::SetEditGameName(QString());
    const QString created = RunEditGameDialog(this);
    // SelectedGame() is evaluated before Fill() clears the list, so a cancel keeps the selection.
    // Filling again after a cancel also matters because the dialog worked on the shared
    // definition, and Fill() loads the selected game into it again.
    Fill(created.isEmpty() ? SelectedGame() : created);
}

void GameEditorWindow::editGame()
{
    const QString name = SelectedGame();
    // The dialog opens only when BeginEdit() succeeds.
    if (name.isEmpty() || !Studio::BeginEdit(name)) return;
    RunEditGameDialog(this);
    // The dialog's result is not needed: it locks the name while editing, so the game is found
    // again under the old one.
    Fill(name);
}

void GameEditorWindow::deleteGame()
{
    const QString name = SelectedGame();
    if (name.isEmpty()) return;
    // The row has to be taken before the deletion, while the item is still in the list.
    const int row = m_lvGames->indexOfTopLevelItem(m_lvGames->currentItem());
    Studio::DeleteGame(name);
    // The list shows what is on disk; once the game has gone its neighbour
    // is selected.
    const QStringList games = Studio::CreatedGames();
    // If the game is still listed, it stays selected. Otherwise the game now at the same row is
    // chosen, or the last one: of three games, deleting row 1 selects the former row 2, while
    // deleting row 2 gives min(2, 1) = 1.
    if (games.contains(name) || games.isEmpty()) Fill(name);
    else Fill(games.at(qMin(row, int(games.size()) - 1)));
}

// Notes the game and closes; a game that CanPlay() refuses leaves the editor open.
void GameEditorWindow::play()
{
    const QString name = SelectedGame();
    if (name.isEmpty() || !Studio::CanPlay(name)) return;
    m_then = Then::Play;
    m_playName = name;
    accept();
}

void GameEditorWindow::rules()
{
    const QString name = SelectedGame();
    if (!name.isEmpty()) Studio::ShowRules(name);
}

void GameEditorWindow::openWizard()
{
    m_then = Then::OpenWizard;
    accept();
}

void GameEditorWindow::closeEditor()
{
    app::pictures().ReleasePreviews();
    accept();
}

// The editor object lives to the end of this function, so its choice can be read after exec()
// returns. Closing by Escape or Close leaves it at Nothing.
void ShowGameStudio(QWidget* owner)
{
    GameEditorWindow editor(owner);
    editor.exec();
    switch (editor.AfterClose()) {
    case GameEditorWindow::Then::Play:
        // The play path closes with accept() and has not released the previews yet, so it happens
        // here, before the game starts.
        app::pictures().ReleasePreviews();
        Studio::PlayGame(editor.GameToPlay());
        break;
    case GameEditorWindow::Then::OpenWizard:
        ShowNewGameWizard(owner);
        break;
    case GameEditorWindow::Then::Nothing:
        break;
    }
}
