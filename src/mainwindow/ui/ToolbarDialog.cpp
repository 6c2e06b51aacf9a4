/*
 * Lets the user tick which toolbar buttons are shown, with ToolbarButtons holding the real state
 * and the list only mirroring it. The constructor builds the widgets, connects them and then fills
 * the rows; a tick travels through itemChanged to ToolbarButtons::SetShown. The two bulk buttons
 * go the other way: they change the stored state first and then have recheck copy it into the
 * rows. m_filling tells the two directions apart, so it must be set whenever code, not the user,
 * changes an item.
 */
#include "mainwindow/ui/ToolbarDialog.h"

#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "mainwindow/ToolbarButtons.h"
#include "platform/qt/ThemeIcons.h"
#include "platform/qt/DialogParts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// 5895 x 5085 twips; the list 5415 x 4215.
constexpr int kWidth = 393;
// At 15 twips a pixel, 5895 gives 393 and 5085 gives 339.
constexpr int kHeight = 339;
}  // namespace

ToolbarDialog::ToolbarDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "ToolbarDialog", QStringLiteral("Customize Toolbar"));
    setFixedSize(kWidth, kHeight);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvTool"));
    m_list->setIconSize(QSize(16, 16));

    auto* cmdDefault = new QPushButton(QStringLiteral("Load Defaults"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    // Without this a focused push button in a dialog becomes the default one, and Enter would no
    // longer mean Close.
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

    connect(m_list, &QListWidget::itemChanged, this, &ToolbarDialog::itemChanged);
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        ToolbarButtons::LoadDefaults();
        recheck();
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        ToolbarButtons::SelectAll();
        recheck();
    });
    // Escape closes too: the close button is also the cancel button.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    fill();
    app::sounds().Toolbar();
}

// Each item joins the list, which owns it, as soon as it is constructed, so the setters after that
// already emit itemChanged. The flag keeps them from being written back as user choices.
void ToolbarDialog::fill()
{
    m_filling = true;
    for (const ToolbarButtons::CatalogueEntry& entry : ToolbarButtons::Catalogue()) {
        auto* item = new QListWidgetItem(ThemeIcons::Icon(entry.key), entry.text, m_list);
        item->setData(Qt::UserRole, entry.key);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(ToolbarButtons::GetButton(entry.key) == 1 ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

// Finds each row's button by the key fill stored under Qt::UserRole, so the rows stay in place and
// only their ticks change.
void ToolbarDialog::recheck()
{
    m_filling = true;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool shown = ToolbarButtons::GetButton(item->data(Qt::UserRole).toString()) != 0;
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void ToolbarDialog::itemChanged(QListWidgetItem* item)
{
    if (m_filling)
        return;
    ToolbarButtons::SetShown(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}

void ShowToolbarDialog(QWidget* owner)
{
    ToolbarDialog dialog(owner);
    dialog.exec();
}
