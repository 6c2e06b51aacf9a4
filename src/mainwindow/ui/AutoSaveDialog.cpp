/*
 * Shows the automatically saved games in two lists, one per tab, and plays, deletes or empties
 * them through AutoSaves. Fill rebuilds both lists from the saved files, and each row carries its
 * path and tag as hidden data that Play and Delete read back. "Play" and "Delete" are enabled by a
 * click on a row and disabled by a refill or a click on a tab. Load must follow construction,
 * since the constructor leaves the lists empty.
 */
#include "mainwindow/ui/AutoSaveDialog.h"

#include "core/App.h"
#include "game/Game.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using AutoSaves::Kind;

namespace {

constexpr int kTwipsPerPixel = 15;
// Integer division drops any remainder: px(120) is 8, px(8175) is 545 and px(4815) is 321.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
// Both values are stored on column 0 of a row, beside the visible text, and must be read from
// there.
constexpr int kPathRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

// The list is made without a parent; addTab later gives it to the tab widget, which then owns it.
QTreeWidget* makeList(const QString& name, const QStringList& columns)
{
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setColumnWidth(0, 170);
    list->setColumnWidth(1, 180);
    list->setColumnWidth(2, 80);
    return list;
}

}  // namespace

AutoSaveDialog::AutoSaveDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "AutoSaveDialog", QStringLiteral("Auto Save"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    tabAuto = new QTabWidget(this);
    tabAuto->setObjectName(QStringLiteral("tabAuto"));
    tabAuto->setGeometry(px(120), px(120), px(8175), px(4815));
    lvInc = makeList(QStringLiteral("lvInc"), {QStringLiteral("Game"), QStringLiteral("Date Played"),
                                               QStringLiteral("Time"), QStringLiteral("Perc")});
    lvFin = makeList(QStringLiteral("lvFin"), {QStringLiteral("Game "), QStringLiteral("Date Played"),
                                               QStringLiteral("Time"), QStringLiteral("Score")});
    tabAuto->addTab(lvInc, QStringLiteral("Incomplete Games"));
    tabAuto->addTab(lvFin, QStringLiteral("Finished Games"));

    // x and width are in pixels already, while the shared top edge is converted from twips:
    // px(5040) is 336.
    const auto button = [this](const char* name, const char* caption, int x, int width) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, px(5040), width, 26);
        // With auto-default on, a focused button would take Enter over from "Close", the default
        // set below.
        b->setAutoDefault(false);
        return b;
    };
    cmdEmpInc = button("cmdEmpInc", "Empty Incomplete Games", px(120), 160);
    cmdEmpFin = button("cmdEmpFin", "Empty Finished Games", px(120) + 166, 150);
    // Each step of 76 is a width of 70 and a gap of 6, counted from the right: "Delete" starts at
    // 571 - 228 - 8 = 335, "Play" at 411 and "Close" at 487.
    cmdDelete = button("cmdDelete", "Delete", kWidth - 3 * 76 - px(120), 70);
    cmdPlay = button("cmdPlay", "Play", kWidth - 2 * 76 - px(120), 70);
    cmdClose = button("cmdClose", "Close", kWidth - 76 - px(120), 70);
    cmdClose->setDefault(true);

    connect(cmdEmpInc, &QPushButton::clicked, this, [this] { Empty(Kind::Incomplete); });
    connect(cmdEmpFin, &QPushButton::clicked, this, [this] { Empty(Kind::Finished); });
    connect(cmdDelete, &QPushButton::clicked, this, &AutoSaveDialog::Delete);
    connect(cmdPlay, &QPushButton::clicked, this, &AutoSaveDialog::Play);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvInc, &QTreeWidget::itemClicked, this, &AutoSaveDialog::rowClicked);
    connect(lvFin, &QTreeWidget::itemClicked, this, &AutoSaveDialog::rowClicked);
    connect(tabAuto->tabBar(), &QTabBar::tabBarClicked, this, &AutoSaveDialog::tabClicked);
}

void AutoSaveDialog::Load()
{
    Fill();
    // Only a stored 1 selects the finished games; any other value falls back to the first tab.
    tabAuto->setCurrentIndex(AutoSaves::AutoSaveTab.Get() == 1 ? 1 : 0);
    app::sounds().AutoSave();
}

QTreeWidget* AutoSaveDialog::List(Kind kind) const
{
    return kind == Kind::Finished ? lvFin : lvInc;
}

// Relies on the order of the addTab calls: index 0 is incomplete, 1 is finished.
Kind AutoSaveDialog::currentKind() const
{
    return tabAuto->currentIndex() == 1 ? Kind::Finished : Kind::Incomplete;
}

void AutoSaveDialog::Fill()
{
    // Both start disabled and are enabled again only for a kind that has rows, so an emptied list
    // cannot be emptied twice.
    cmdEmpInc->setEnabled(false);
    cmdEmpFin->setEnabled(false);
    for (const Kind kind : {Kind::Incomplete, Kind::Finished}) {
        QTreeWidget* list = List(kind);
        // Clearing deletes the old items, so no item pointer may be kept across a call to Fill.
        list->clear();
        const QList<AutoSaves::SaveRow> rows = AutoSaves::Rows(kind);
        for (const AutoSaves::SaveRow& row : rows) {
            // Naming the list as parent appends the row and gives the list ownership. The last
            // text fills the fourth column, a percentage or a score depending on the tab.
            auto* item = new QTreeWidgetItem(list, {row.text, row.date, row.time, row.last});
            item->setData(0, kPathRole, row.path);
            item->setData(0, kTagRole, row.tag);
        }
        if (!rows.isEmpty()) (kind == Kind::Finished ? cmdEmpFin : cmdEmpInc)->setEnabled(true);
    }
    cmdPlay->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void AutoSaveDialog::rowClicked()
{
    cmdPlay->setEnabled(true);
    cmdDelete->setEnabled(true);
}

// A row may stay highlighted on the tab returned to, but it has to be clicked again before it can
// be played or deleted.
void AutoSaveDialog::tabClicked()
{
    cmdPlay->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void AutoSaveDialog::Play()
{
    const QTreeWidgetItem* item = List(currentKind())->currentItem();
    if (!item) return;
    // The path is copied out of the row before anything else happens, and the dialog is hidden so
    // that it does not cover the game while that starts.
    const QString path = item->data(0, kPathRole).toString();
    hide();
    // Stored before the game starts; accept leads to done, which writes the same index once more.
    AutoSaves::AutoSaveTab.Save(short(tabAuto->currentIndex()));
    app::game().PlayFile(path, true);
    accept();
}

void AutoSaveDialog::Delete()
{
    const QTreeWidgetItem* item = List(currentKind())->currentItem();
    if (!item) return;
    // Only path and tag are filled in; the texts of the row stay at their defaults.
    AutoSaves::SaveRow row;
    row.path = item->data(0, kPathRole).toString();
    row.tag = item->data(0, kTagRole).toString();
    AutoSaves::DeleteSave(row);
    // The refill also disables "Delete", so a second deletion needs a new click on a row.
    Fill();
}

void AutoSaveDialog::Empty(Kind kind)
{
    // A false result leaves the lists and the selection as they are.
    if (AutoSaves::EmptySaves(kind)) Fill();
}

// Both accept and reject come through here, so "Play", "Close" and Escape are all covered.
void AutoSaveDialog::done(int result)
{
    // However it closes, the tab shown is the one it opens with next time.
    AutoSaves::AutoSaveTab.Save(short(tabAuto->currentIndex()));
    QDialog::done(result);
}

void ShowAutoSaveDialog(QWidget* owner)
{
    AutoSaveDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
