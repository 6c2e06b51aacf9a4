/*
 * Lists the games put aside and lets the player delete one or play it on. The constructor only
 * builds the controls, so Load has to run before the window is shown. Each row keeps its file's
 * path as hidden data, and that path is what Delete passes to PendingList and PlayNow passes to
 * the game. The list is rebuilt from PendingList after a deletion, never edited row by row.
 */
#include "mainwindow/ui/PendingDialog.h"

#include "core/App.h"
#include "game/Game.h"
#include "library/PendingList.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
// The path is stored under this role in column 0; readers must use the same column.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

PendingDialog::PendingDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "PendingDialog", QStringLiteral("Pending List Manager"));
    setModal(true);
    setFixedSize(px(6510), px(4935));

    lvPend = new QTreeWidget(this);
    lvPend->setObjectName(QStringLiteral("lvPend"));
    lvPend->setGeometry(px(120), px(120), px(6225), px(4215));
    lvPend->setRootIsDecorated(false);
    lvPend->setHeaderLabels({QStringLiteral("Game (% Completed)"), QStringLiteral("Time"),
                             QStringLiteral("Moves"), QStringLiteral("Score")});
    lvPend->setColumnWidth(0, 196);
    lvPend->setColumnWidth(1, 72);
    lvPend->setColumnWidth(2, 60);
    lvPend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvPend->header()->setStretchLastSection(true);
    lvPend->setSelectionMode(QAbstractItemView::SingleSelection);

    // Places a button by its count from the right edge, in steps of 84 pixels (80 wide, 4 apart).
    // With the width of 434 the left edges are 346 for 0, 262 for 1 and 178 for 2. It reads
    // width(), so the fixed size must be set first.
    const auto button = [this](const char* name, const char* caption, int right) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(width() - px(120) - right * 84 - 80, px(4440), 80, 26);
        b->setAutoDefault(false);
        return b;
    };
    cmdDelete = button("cmdDelete", "Delete ", 2);
    cmdPlay = button("cmdPlay", "Play Now", 1);
    cmdClose = button("cmdClose", "Close", 0);
    cmdClose->setDefault(true);

    connect(cmdDelete, &QPushButton::clicked, this, &PendingDialog::Delete);
    connect(cmdPlay, &QPushButton::clicked, this, &PendingDialog::PlayNow);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The signal's item and column are dropped; PlayNow reads the current item, which the click
    // has already made current.
    connect(lvPend, &QTreeWidget::itemDoubleClicked, this, &PendingDialog::PlayNow);
}

void PendingDialog::Load()
{
    fill();
    app::sounds().OrgPend();
}

// Clearing destroys the old items, so no item pointer taken before this call may be used after it.
// The first row is chosen, and with no rows both action buttons are disabled.
void PendingDialog::fill()
{
    lvPend->clear();
    const QIcon icon = dialogparts::ThemeIcon("view-pim-tasks-pending", QColor(40, 120, 60));
    for (const PendingList::PendingRow& row : PendingList::Rows()) {
        auto* item = new QTreeWidgetItem(lvPend, {row.ListText(), row.time, row.moves, row.score});
        item->setIcon(0, icon);
        item->setData(0, kPathRole, row.path);
        item->setToolTip(0, row.path);
    }
    const bool any = lvPend->topLevelItemCount() > 0;
    if (any) lvPend->setCurrentItem(lvPend->topLevelItem(0));
    cmdPlay->setEnabled(any);
    cmdDelete->setEnabled(any);
}

void PendingDialog::Delete()
{
    const QTreeWidgetItem* item = lvPend->currentItem();
    if (!item) return;
    // The row number is taken before fill() destroys the item. The selection then stays at the
    // same place, or moves to the new last row: deleting row 4 of rows 0 to 4 leaves four rows,
    // and qMin(4, 3) chooses row 3.
    const int row = lvPend->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    PendingList::DeletePending(item->data(0, kPathRole).toString());
    fill();
    if (lvPend->topLevelItemCount() > 0)
        lvPend->setCurrentItem(lvPend->topLevelItem(qMin(row, lvPend->topLevelItemCount() - 1)));
    lvPend->setFocus();
}

void PendingDialog::PlayNow()
{
    const QTreeWidgetItem* item = lvPend->currentItem();
    if (!item) return;
    const QString path = item->data(0, kPathRole).toString();
    // The window is hidden before the game is taken up, and accept() follows once PlayPendFile has
    // returned. The dialog object lives until exec() returns, so using it after hide() is valid.
    hide();
    app::game().PlayPendFile(path);
    accept();
}

void ShowPendingDialog(QWidget* owner)
{
    PendingDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
