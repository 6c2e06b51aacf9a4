/*
 * Shows the toolbar's buttons as a list of check boxes over the state kept by mToolbar. Ticking a
 * row sends its key and new state to mToolbar::SetShown at once, so there is nothing left to save
 * on closing. Loading the defaults or selecting all changes mToolbar first, after which recheck
 * reads every row's state back. Since Qt reports changes made by code just like those of the user,
 * fill and recheck raise m_filling while they work and itemChanged ignores what arrives then.
 */
#include "mainwindow/ui/frmToolbar.h"

#include "core/App.h"
#include "mainwindow/cSound.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/ui/ThemeIcons.h"
#include "platform/qt/DialogParts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// 5895 x 5085 twips; the list 5415 x 4215.
constexpr int kWidth = 393;
// Both sizes are the twips divided by 15: 5895 / 15 = 393 and 5085 / 15 = 339.
constexpr int kHeight = 339;
}  // namespace

frmToolbar::frmToolbar(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "frmToolbar", QStringLiteral("Customize Toolbar"));
    setFixedSize(kWidth, kHeight);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvTool"));
    m_list->setIconSize(QSize(16, 16));

    auto* cmdDefault = new QPushButton(QStringLiteral("Load Defaults"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    // Keeps Close as the default button even while this one has the focus, so Enter still closes
    // the dialog.
    cmdDefault->setAutoDefault(false);
    auto* cmdSelectAll = new QPushButton(QStringLiteral("Select All"), this);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    cmdSelectAll->setAutoDefault(false);
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("Command1"));
    cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    // Connected before fill runs, so the first filling already depends on the m_filling guard.
    connect(m_list, &QListWidget::itemChanged, this, &frmToolbar::itemChanged);
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        mToolbar::LoadDefaults();
        recheck();
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        mToolbar::SelectAll();
        recheck();
    });
    // Escape closes too: the close button is also the cancel button.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    fill();
    app::Sound().Toolbar();
}

void frmToolbar::fill()
{
    m_filling = true;
    for (const mToolbar::CatalogueEntry& entry : mToolbar::Catalogue()) {
        auto* item = new QListWidgetItem(ThemeIcons::Icon(entry.key), entry.text, m_list);
        // The key ties the row to its button; recheck and itemChanged read it back instead of
        // relying on the row number.
        item->setData(Qt::UserRole, entry.key);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(mToolbar::GetButton(entry.key) == 1 ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void frmToolbar::recheck()
{
    m_filling = true;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool shown = mToolbar::GetButton(item->data(Qt::UserRole).toString()) != 0;
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void frmToolbar::itemChanged(QListWidgetItem* item)
{
    if (m_filling)
        return;
    mToolbar::SetShown(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}

// The dialog lives on the stack: exec returns once it is closed, and its widgets go with it.
void ShowToolbarDialog(QWidget* owner)
{
    frmToolbar dialog(owner);
    dialog.exec();
}
