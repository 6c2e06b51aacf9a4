/*
 * Splits the catalogue's games over two lists by their stored hot flag and moves them from one to
 * the other. Load() is meant to run once on a new dialog, since it appends without clearing. Add()
 * and Remove() both go through moveGame(), which stores the flag under the item's text, so that
 * text must stay the plain game name. The buttons are updated after each move.
 */
#include "library/ui/HotGamesDialog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "library/HotGames.h"
#include "library/ui/LibraryIcons.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The list is made without a parent; the grid layout gives it to the dialog when it is added.
QListWidget* gameList(const char* name)
{
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(16, 16));
    list->setMinimumSize(190, 240);
    return list;
}

}  // namespace

HotGamesDialog::HotGamesDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "HotGamesDialog", QStringLiteral("Hot Games"));
    setModal(true);

    lvLeft = gameList("lvLeft");
    lvRight = gameList("lvRight");
    cmdAdd = new QPushButton(QStringLiteral(">>"));
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Mark the chosen game as hot"));
    cmdRemove = new QPushButton(QStringLiteral("<<"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setToolTip(QStringLiteral("Take the chosen game off the hot list"));
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    for (QPushButton* b : {cmdAdd, cmdRemove}) {
        // Keeps the arrow buttons from taking Enter over from Close, the default button.
        b->setAutoDefault(false);
        b->setFixedWidth(48);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Games")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hot Games List")), 0, 2);
    grid->addWidget(lvLeft, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdRemove);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lvRight, 1, 2);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdClose);
    grid->addLayout(closeRow, 2, 0, 1, 3);
    // The layout sets the window's size and keeps the player from resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAdd, &QPushButton::clicked, this, &HotGamesDialog::Add);
    connect(cmdRemove, &QPushButton::clicked, this, &HotGamesDialog::Remove);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lvLeft, &QListWidget::itemDoubleClicked, this, &HotGamesDialog::Add);
    connect(lvRight, &QListWidget::itemDoubleClicked, this, &HotGamesDialog::Remove);
}

void HotGamesDialog::Load()
{
    const GameCatalogue& catalogue = app::catalogue();
    const QIcon game = LibraryIcons::Icon(QStringLiteral("Game"));
    const QIcon hot = LibraryIcons::Icon(QStringLiteral("Hot"));
    // Catalogue numbers start at 1 and run up to and including TotalGames().
    for (qint16 id = 1; id <= catalogue.TotalGames(); ++id) {
        const QString name = catalogue.GetGName(id);
        const qint16 flag = HotGames::GetHotFlag(name);
        // Only 0 and 1 are flags; anything else keeps the game out of both.
        if (flag == 0) new QListWidgetItem(game, name, lvLeft);
        else if (flag == 1) new QListWidgetItem(hot, name, lvRight);
    }
    // Starting with a selected row lets either arrow button act at once.
    if (lvLeft->count() > 0) lvLeft->setCurrentRow(0);
    if (lvRight->count() > 0) lvRight->setCurrentRow(0);
    updateButtons();
    app::sounds().Hot();
}

void HotGamesDialog::moveGame(QListWidget* from, QListWidget* to, qint16 flag)
{
    // Nothing chosen: the first game of the list moves.
    const int row = from->currentRow() >= 0 ? from->currentRow() : 0;
    // takeItem() removes the item without deleting it, so this method owns it until addItem()
    // hands it to the other list. An empty list gives null, and nothing is written.
    QListWidgetItem* item = from->takeItem(row);
    if (!item) return;
    HotGames::SetHotGame(item->text(), flag);
    item->setIcon(LibraryIcons::Icon(flag == 1 ? QStringLiteral("Hot") : QStringLiteral("Game")));
    // The item goes to the end of the list, not to its catalogue place; that order returns when a
    // new dialog is loaded.
    to->addItem(item);
    to->setCurrentItem(item);
    // The selection stays at the same row, or moves to the new last one: with three games, moving
    // row 2 leaves two, and min(2, 1) selects row 1.
    if (from->count() > 0) from->setCurrentRow(qMin(row, from->count() - 1));
    updateButtons();
}

void HotGamesDialog::Add() { moveGame(lvLeft, lvRight, 1); }
void HotGamesDialog::Remove() { moveGame(lvRight, lvLeft, 0); }

void HotGamesDialog::updateButtons()
{
    // An empty list has nothing to move, so its button is disabled.
    cmdAdd->setEnabled(lvLeft->count() > 0);
    cmdRemove->setEnabled(lvRight->count() > 0);
}

void ShowHotGamesDialog(QWidget* owner)
{
    HotGamesDialog dialog(owner);
    // Loaded before exec(), so the lists are full when the window appears.
    dialog.Load();
    dialog.exec();
}
