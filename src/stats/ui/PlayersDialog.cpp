/*
 * Lists the players and passes each button's action to PlayerRoster or to the name dialog. Add,
 * Edit and Delete end by refilling the list from the roster, so the list keeps no state of its own
 * apart from its selection. That selection decides which buttons are enabled and which name an
 * action gets. Select alone makes a player current and accepts the dialog; Cancel just closes it
 * and undoes nothing done before.
 */
#include "stats/ui/PlayersDialog.h"

#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"
#include "stats/NameInput.h"
#include "stats/PlayerRoster.h"
#include "stats/ui/NameInputDialog.h"
#include "stats/ui/StatWidgets.h"

#include <QListWidget>
#include <QPushButton>

PlayersDialog::PlayersDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "PlayersDialog", QStringLiteral("Players"));
    setModal(true);
    setFixedSize(330, 300);

    lvPlayer = new QListWidget(this);
    lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
    lvPlayer->setGeometry(12, 12, 210, 276);
    lvPlayer->setIconSize(QSize(16, 16));

    // Buttons share x, width and height and differ in y. Cancel ends at 258 + 30 = 288, level with
    // the list's lower edge at 12 + 276.
    const auto button = [this](const char* name, const QString& caption, const QString& icon, int y) {
        auto* b = new QPushButton(QIcon::fromTheme(icon), caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(232, y, 86, 30);
        // Push buttons in a dialog are auto-default, so one with the focus would take the Enter
        // key. Turning that off leaves Enter to Select, the default button.
        b->setAutoDefault(false);
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("New"), QStringLiteral("list-add-user"), 12);
    cmdEdit = button("cmdEdit", QStringLiteral("Edit"), QStringLiteral("document-edit"), 48);
    cmdDelete = button("cmdDelete", QStringLiteral("Delete"), QStringLiteral("list-remove-user"), 84);
    cmdSelect = button("cmdSelect", QStringLiteral("Select"), QString(), 222);
    cmdSelect->setDefault(true);
    cmdCancel = button("cmdCancel", QStringLiteral("Cancel"), QString(), 258);

    connect(cmdAdd, &QPushButton::clicked, this, &PlayersDialog::Add);
    connect(cmdEdit, &QPushButton::clicked, this, &PlayersDialog::Edit);
    connect(cmdDelete, &QPushButton::clicked, this, &PlayersDialog::Delete);
    connect(cmdSelect, &QPushButton::clicked, this, &PlayersDialog::Select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvPlayer, &QListWidget::currentItemChanged, this, &PlayersDialog::followSelection);
    connect(lvPlayer, &QListWidget::itemDoubleClicked, this, &PlayersDialog::Select);
}

void PlayersDialog::Load()
{
    Fill();
    app::sounds().Players();
}

void PlayersDialog::Fill()
{
    lvPlayer->clear();
    for (const QString& name : PlayerRoster::Names()) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(StatWidgets::PlayerIcon(), name, lvPlayer);
        if (PlayerRoster::IsCurrent(name)) lvPlayer->setCurrentItem(item);
    }
    // Called directly because the signal comes only on a change of the current item: in a new
    // dialog with no players it would not come, and the buttons would stay enabled.
    followSelection();
}

// An empty string means that no item is current; the callers test for that.
QString PlayersDialog::selectedName() const
{
    const QListWidgetItem* item = lvPlayer->currentItem();
    return item ? item->text() : QString();
}

// The current player can never be deleted.
void PlayersDialog::followSelection()
{
    const QString name = selectedName();
    cmdDelete->setEnabled(!name.isEmpty() && !PlayerRoster::IsCurrent(name));
    cmdEdit->setEnabled(!name.isEmpty());
    cmdSelect->setEnabled(!name.isEmpty());
}

void PlayersDialog::Add()
{
    if (!PlayerRoster::CanAdd()) return;
    // The result is not needed: after a cancel, Fill just rebuilds the same list.
    ShowNameInput(this, NameInput::AddPrompt(), QString());
    Fill();
}

void PlayersDialog::Edit()
{
    const QString name = selectedName();
    if (name.isEmpty()) return;
    ShowNameInput(this, NameInput::EditPrompt(), name);
    Fill();
}

void PlayersDialog::Delete()
{
    const QString name = selectedName();
    if (name.isEmpty()) return;
    PlayerRoster::Delete(name);
    Fill();
}

// Also reached by a double click and so not guarded by the button's state alone; hence the test
// for an empty name.
void PlayersDialog::Select()
{
    const QString name = selectedName();
    if (name.isEmpty()) return;
    PlayerRoster::Choose(name);
    accept();
}

void ShowPlayersDialog(QWidget* owner)
{
    PlayersDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
