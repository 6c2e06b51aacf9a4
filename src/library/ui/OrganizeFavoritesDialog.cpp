/*
 * Builds a modal window around a tree of favourites and turns its buttons into calls on Favorites.
 * Load fills the tree and starts a 250 ms timer that keeps the buttons in step with the current
 * node. Choosing a node shows one of two details boxes, for a game or for a folder. Each command
 * reads the tree's current item, passes on the path stored with it and refills the whole window
 * when the tree has to be read again. However the window closes, done stops the timer and rebuilds
 * the favourites menu.
 */
#include "library/ui/OrganizeFavoritesDialog.h"

#include "core/App.h"
#include "text/DateText.h"
#include "game/Game.h"
#include "storage/FavoriteFile.h"
#include "library/Favorites.h"
#include "library/ui/FavoritesTree.h"
#include "library/ui/LibraryIcons.h"
#include "appearance/SoundEvents.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/qt/DialogParts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using FavoritesTree::Kind;

namespace {

// Writes the four new labels into the caller's array, which is taken by reference so that an array
// of another size does not compile. The box owns the labels once they are in its layout.
QGroupBox* detailsBox(const QString& title, QLabel* (&labels)[4], const char* name)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    for (QLabel*& label : labels) {
        label = new QLabel;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addStretch();
    return box;
}

QPushButton* button(const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and the focused one would
    // then take Enter. With this off, Enter stays with Close, the one button made the default.
    b->setAutoDefault(false);
    return b;
}

QString dateText(const QDateTime& when) { return GeneralDateText(when); }

// Any answer other than Yes counts as a refusal.
bool askYesNo(const QString& question)
{
    return app::prompts().Message(question, MsgIcon::Error, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

// Only builds and connects the widgets. The tree, the folder list and the details stay empty until
// Load is called.
OrganizeFavoritesDialog::OrganizeFavoritesDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "OrganizeFavoritesDialog", QStringLiteral("Organize Favorites"));
    setModal(true);

    tvFav = new QTreeWidget;
    tvFav->setObjectName(QStringLiteral("tvFav"));
    tvFav->setHeaderHidden(true);
    tvFav->setFixedSize(230, 330);

    fraGame = detailsBox(QStringLiteral("Game Details"), lbGame, "fraGame");
    fraFolder = detailsBox(QStringLiteral("Folder Details"), lbFolder, "fraFolder");

    auto* moveBox = new QGroupBox(QStringLiteral("Move to Folder"));
    icFav = new QComboBox;
    icFav->setObjectName(QStringLiteral("icFav"));
    cmdMove = button("cmdMove", "Move ");
    auto* moveRow = new QHBoxLayout(moveBox);
    moveRow->addWidget(icFav, 1);
    moveRow->addWidget(cmdMove);

    auto* optionsBox = new QGroupBox(QStringLiteral("Folder and Game Options"));
    cmdPlay = button("cmdPlay", "Play Now");
    cmdCreate = button("cmdCreate", "Create Folder");
    cmdRename = button("cmdRename", "Rename");
    cmdDelete = button("cmdDelete", "Delete");
    auto* options = new QGridLayout(optionsBox);
    options->addWidget(cmdPlay, 0, 0);
    options->addWidget(cmdCreate, 0, 1);
    options->addWidget(cmdRename, 1, 0);
    options->addWidget(cmdDelete, 1, 1);

    cmdClose = button("cmdClose", "Close");
    cmdClose->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(fraGame);
    right->addWidget(fraFolder);
    right->addWidget(moveBox);
    right->addWidget(optionsBox);
    right->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdClose);
    right->addLayout(closeRow);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tvFav);
    layout->addLayout(right);
    // Both boxes have the same width, so swapping one for the other does not change the width of
    // the right-hand column.
    fraGame->setFixedWidth(300);
    fraFolder->setFixedWidth(300);
    // Ties the window to the size its layout asks for, so it adjusts by itself when a details box
    // is hidden or shown and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Created stopped: Load starts it and done stops it.
    tmrEnable = new QTimer(this);
    tmrEnable->setInterval(250);
    connect(tmrEnable, &QTimer::timeout, this, &OrganizeFavoritesDialog::UpdateButtons);
    // Follows the current item rather than clicks, so the arrow keys update the details too. The
    // item can be null when the tree loses its current node, which ClickNode ignores.
    connect(tvFav, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { ClickNode(node); });
    // Only a game reacts here; a double click on a folder is left to the tree's own expanding and
    // collapsing.
    connect(tvFav, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (FavoritesTree::KindOf(node) == FavoritesTree::File) PlayNow();
    });
    connect(cmdMove, &QPushButton::clicked, this, &OrganizeFavoritesDialog::MoveToFolder);
    connect(cmdPlay, &QPushButton::clicked, this, &OrganizeFavoritesDialog::PlayNow);
    connect(cmdCreate, &QPushButton::clicked, this, &OrganizeFavoritesDialog::CreateFolder);
    connect(cmdRename, &QPushButton::clicked, this, &OrganizeFavoritesDialog::RenameItem);
    connect(cmdDelete, &QPushButton::clicked, this, &OrganizeFavoritesDialog::DeleteItem);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Must run before the window is shown with exec, as ShowOrganizeFavoritesDialog does.
void OrganizeFavoritesDialog::Load()
{
    fill();
    tmrEnable->start();
    app::sounds().OrgFav();
}

// Rebuilds the tree and the folder list from scratch and returns the details to the root. The
// commands call it last and do not use their node pointer afterwards; keep it so, since the items
// are made anew.
void OrganizeFavoritesDialog::fill()
{
    // Keeps the tree from reporting current-item changes while it is being filled, which would run
    // ClickNode on a half-built tree. For the same reason ClickNode is called by hand below.
    const QSignalBlocker quiet(tvFav);
    QTreeWidgetItem* root = FavoritesTree::Fill(tvFav, true);
    for (int i = 0; i < root->childCount(); ++i) root->child(i)->setExpanded(true);
    icFav->clear();
    // Each entry carries its path as item data, and MoveToFolder uses that path, not the indented
    // text. The root comes first, so a favourite can also be moved back to the top level.
    icFav->addItem(LibraryIcons::Icon(QStringLiteral("Fav")), root->text(0), FavoritesTree::PathOf(root));
    // Looks only at the root's direct children, so a folder nested deeper would not be offered as
    // a target.
    for (int i = 0; i < root->childCount(); ++i) {
        const QTreeWidgetItem* node = root->child(i);
        if (FavoritesTree::KindOf(node) == FavoritesTree::Folder)
            icFav->addItem(LibraryIcons::Icon(QStringLiteral("Folder")), QStringLiteral("    ") + node->text(0),
                           FavoritesTree::PathOf(node));
    }
    icFav->setCurrentIndex(0);
    ClickNode(root);
    UpdateButtons();
}

// The root is treated as a folder: everything that is not a File goes to showFolder.
void OrganizeFavoritesDialog::ClickNode(QTreeWidgetItem* node)
{
    if (!node) return;
    if (FavoritesTree::KindOf(node) == FavoritesTree::File) showGame(FavoritesTree::PathOf(node));
    else showFolder(FavoritesTree::PathOf(node), node->text(0));
}

void OrganizeFavoritesDialog::showGame(const QString& path)
{
    FavoriteRecord record;
    ReadFavoriteFile(path, record);
    lbGame[0]->setText(QStringLiteral("Game Name : ") + record.gameName);
    lbGame[1]->setText(QStringLiteral("Game No : ") + record.gameNo);
    lbGame[2]->setText(QStringLiteral("Added By : ") + record.player);
    lbGame[3]->setText(QStringLiteral("Date Created : ") + record.added);
    // Hidden before the other box is shown, so the layout does not have to make room for both at
    // once.
    fraFolder->hide();
    fraGame->show();
}

// The name is the node's text, passed in by ClickNode, while the three dates are read from the
// file system by path at each call.
void OrganizeFavoritesDialog::showFolder(const QString& path, const QString& name)
{
    const IFileSystem& files = app::fileSystem();
    lbFolder[0]->setText(QStringLiteral("Folder Name : ") + name);
    lbFolder[1]->setText(QStringLiteral("Date Created : ") + dateText(files.CreationDate(path)));
    lbFolder[2]->setText(QStringLiteral("Last Accessed : ") + dateText(files.LastAccessDate(path)));
    lbFolder[3]->setText(QStringLiteral("Last Modified : ") + dateText(files.LastModifiedDate(path)));
    fraGame->hide();
    fraFolder->show();
}

// A game enables all five controls handled here, a folder only Delete and Rename, and the root
// none. Create Folder and Close are not touched and stay enabled.
void OrganizeFavoritesDialog::UpdateButtons()
{
    const Kind kind = FavoritesTree::KindOf(tvFav->currentItem());
    // The item itself is tested as well as its kind, so with nothing chosen the controls are off
    // whatever kind is reported for a null node.
    const bool file = tvFav->currentItem() && kind == FavoritesTree::File;
    cmdMove->setEnabled(file);
    icFav->setEnabled(file);
    cmdPlay->setEnabled(file);
    const bool notRoot = tvFav->currentItem() && kind != FavoritesTree::Root;
    cmdDelete->setEnabled(notRoot);
    cmdRename->setEnabled(notRoot);
}

void OrganizeFavoritesDialog::MoveToFolder()
{
    const QTreeWidgetItem* node = tvFav->currentItem();
    // The buttons are refreshed only every 250 ms, so one may still be enabled just after the
    // choice has moved to a folder. The command therefore checks the kind again.
    if (FavoritesTree::KindOf(node) != FavoritesTree::File) return;
    // Refills only after a successful move; otherwise the tree keeps its current node and
    // expansion.
    if (Favorites::MoveFavorite(FavoritesTree::PathOf(node), icFav->currentData().toString())) fill();
}

// Passes on nothing but the name: the node chosen in the tree has no say in where the folder is
// made. A cancelled prompt or an empty result leaves the window as it was.
void OrganizeFavoritesDialog::CreateFolder()
{
    QString name;
    if (!app::prompts().Input(QStringLiteral("Please enter a name for the new folder"), QStringLiteral("Create a Folder"),
                              QStringLiteral("New Folder"), name))
        return;
    if (!Favorites::CreateFolder(name).isEmpty()) fill();
}

void OrganizeFavoritesDialog::RenameItem()
{
    const QTreeWidgetItem* node = tvFav->currentItem();
    const Kind kind = FavoritesTree::KindOf(node);
    if (!node || kind == FavoritesTree::Root) return;
    // The present name serves twice, on the second line of the prompt and as the text the player
    // starts from.
    const QString old = node->text(0);
    const bool file = kind == FavoritesTree::File;
    const QString prompt = (file ? QStringLiteral("Please enter a new name for the game:")
                                 : QStringLiteral("Please enter a new name for the folder:"))
                           + QLatin1Char('\n') + old;
    QString name;
    if (!app::prompts().Input(prompt, file ? QStringLiteral("Rename Game") : QStringLiteral("Rename Folder"), old, name))
        return;
    if (Favorites::Rename(FavoritesTree::PathOf(node), name)) fill();
}

void OrganizeFavoritesDialog::DeleteItem()
{
    const QTreeWidgetItem* node = tvFav->currentItem();
    const Kind kind = FavoritesTree::KindOf(node);
    if (!node || kind == FavoritesTree::Root) return;
    const QString question =
        kind == FavoritesTree::File
            ? QStringLiteral("Are you sure you want to delete the Game ") + node->text(0) + QStringLiteral(" ?")
            : QStringLiteral("Are you sure you want to remove the Folder ") + node->text(0)
                  + QStringLiteral(" and all its contents ?");
    if (!askYesNo(question)) return;
    // Refills without looking at a result, so the tree shows whatever is really left afterwards.
    Favorites::DeleteItem(FavoritesTree::PathOf(node));
    fill();
}

void OrganizeFavoritesDialog::PlayNow()
{
    const QTreeWidgetItem* node = tvFav->currentItem();
    if (FavoritesTree::KindOf(node) != FavoritesTree::File) return;
    // The path is copied out before the window is hidden and the game starts, so nothing later
    // depends on the tree node.
    const QString path = FavoritesTree::PathOf(node);
    hide();
    app::game().PlayFavFile(path);
    // Ends the dialog through done, so the timer is stopped and the menu rebuilt on this way out
    // as well.
    accept();
}

// The one exit shared by accept, reject and the title bar's close button, which makes it the place
// for closing work. The menu is rebuilt even if nothing was changed.
void OrganizeFavoritesDialog::done(int result)
{
    tmrEnable->stop();
    Favorites::RebuildFavoritesMenu();
    QDialog::done(result);
}

void ShowOrganizeFavoritesDialog(QWidget* owner)
{
    OrganizeFavoritesDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
