/*
 * Lets the player name the current deal and file it in a favourites folder.
 * ShowAddToFavoritesDialog builds the dialog, calls Load to fill the tree and suggest a name, and
 * only then runs it. NewFolder refills the tree, and Ok closes the dialog only once the favourite
 * is written.
 */
#include "library/ui/AddFavoriteDialog.h"

#include "core/App.h"
#include "game/Game.h"
#include "library/Favorites.h"
#include "library/ui/FavoritesTree.h"
#include "appearance/SoundEvents.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/qt/DialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

AddFavoriteDialog::AddFavoriteDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "AddFavoriteDialog", QStringLiteral("Add to Favorites"));
    setModal(true);

    auto* intro = new QLabel(QStringLiteral("Keep this deal to play it again later. Give it a name and "
                                            "choose the folder it goes in."));
    intro->setWordWrap(true);
    txFav = new QLineEdit;
    txFav->setObjectName(QStringLiteral("txFav"));
    tvFav = new QTreeWidget;
    tvFav->setObjectName(QStringLiteral("tvFav"));
    tvFav->setHeaderHidden(true);
    tvFav->setMinimumSize(320, 180);
    cmdNewFolder = new QPushButton(QStringLiteral("New Folder"));
    cmdNewFolder->setObjectName(QStringLiteral("cmdNewFolder"));
    // Buttons in a dialog are auto-default, so without this Enter could press New Folder instead
    // of OK.
    cmdNewFolder->setAutoDefault(false);

    auto* name = new QLabel(QStringLiteral("&Name:"));
    // The buddy makes the label's Alt shortcut move the focus to the name field.
    name->setBuddy(txFav);
    auto* folder = new QLabel(QStringLiteral("&Create in:"));
    folder->setBuddy(tvFav);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(name);
    layout->addWidget(txFav);
    layout->addWidget(folder);
    layout->addWidget(tvFav);
    // Sets cmdOK and cmdCancel, so their connections have to come after it.
    QHBoxLayout* buttons = dialogparts::OkCancelRow(*this, cmdOK, cmdCancel);
    buttons->insertWidget(0, cmdNewFolder);
    layout->addLayout(buttons);
    // Holds the dialog at the size its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdNewFolder, &QPushButton::clicked, this, &AddFavoriteDialog::NewFolder);
    connect(cmdOK, &QPushButton::clicked, this, &AddFavoriteDialog::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AddFavoriteDialog::Load()
{
    FavoritesTree::Fill(tvFav, false);
    Favorites::RebuildFavoritesMenu();
    const Game& session = app::game();
    // Suggests a name such as "Klondike - 123"; it is selected below, so typing replaces it at
    // once.
    txFav->setText(session.GameName() + QStringLiteral(" - ") + session.GameNo().toString());
    txFav->selectAll();
    txFav->setFocus();
    app::sounds().AddFav();
}

void AddFavoriteDialog::NewFolder()
{
    QString name;
    if (!app::prompts().Input(QStringLiteral("Please Enter a Folder Name"), QStringLiteral("New Folder"),
                              QStringLiteral("New Folder"), name))
        return;
    // An empty result means no folder was made, so the tree and its selection stay as they are.
    if (Favorites::CreateFolder(name).isEmpty()) return;
    // Fills the tree again to include the new folder and searches the root's direct children for
    // its name.
    QTreeWidgetItem* root = FavoritesTree::Fill(tvFav, false);
    // The new folder is chosen, wherever the listing put it.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == name) tvFav->setCurrentItem(root->child(i));
}

void AddFavoriteDialog::Ok()
{
    const QString folder = FavoritesTree::FolderOf(tvFav->currentItem());
    const QString name = txFav->text();
    // A refused name leaves the dialog open with the text and folder still in place.
    if (!Favorites::CheckNewName(name, Favorites::FavoriteName, folder)) return;
    QString why;
    // A failed write also keeps the dialog open, after a message that includes the reason, so the
    // player can try another name or folder.
    if (!Favorites::WriteFavorite(JoinPath(folder, name), &why)) {
        app::prompts().Message(QStringLiteral("The favourite \"%1\" could not be written.\n").arg(name) + why,
                               MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    accept();
}

void ShowAddToFavoritesDialog(QWidget* owner)
{
    AddFavoriteDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
