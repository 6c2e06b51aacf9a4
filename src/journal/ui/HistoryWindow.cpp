/*
 * Builds a fixed-size, read-only list of the current game's moves, with a colour legend, an export
 * button and a close button. The constructor does all the work in order: controls, rows, column
 * widths, position, sound. The rows are read once from GameHistory, so the list does not follow
 * later moves. Export is passed straight to GameHistory and leaves the window open.
 */
#include "journal/ui/HistoryWindow.h"

#include "core/App.h"
#include "mainwindow/GameHistory.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogFlags.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;
// Sizes are given in twips and divided down to pixels: 6630 / 15 = 442 wide and 5280 / 15 = 352
// high.
constexpr int kWidth = 6630 / kTwipsPerPixel;
constexpr int kHeight = 5280 / kTwipsPerPixel;
const QColor kLastMove(128, 0, 0);
const QColor kUndone(128, 128, 0);

// A small box filled with the colour, and its text.
QHBoxLayout* legend(const QColor& colour, const QString& text, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setFixedSize(12, 12);
    box->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its Window colour, and the box would show no legend
    // colour.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(box);
    row->addWidget(new QLabel(text, parent));
    return row;
}

}  // namespace

HistoryWindow::HistoryWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("Game History"));
    SetFixedDialogFlags(this);
    setFixedSize(kWidth, kHeight);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvHistory"));
    m_list->setHeaderLabels({QString(), QStringLiteral("Source"), QStringLiteral("Destination"),
                             QStringLiteral("Cards")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // A stretched last column would take up the spare width, and fitColumns would then add up more
    // than the texts need.
    m_list->header()->setStretchLastSection(false);

    auto* cmdExport = new QPushButton(QStringLiteral("Export"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    // Keeps Enter on Close: an auto-default button would take over as the default when it gets the
    // focus.
    cmdExport->setAutoDefault(false);
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(legend(kUndone, QStringLiteral("Undo"), this));
    bottom->addSpacing(12);
    bottom->addLayout(legend(kLastMove, QStringLiteral("Last Move"), this));
    bottom->addStretch();
    bottom->addWidget(cmdExport);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    connect(cmdExport, &QPushButton::clicked, this, [] { GameHistory::Export(); });
    // Escape closes too: the close button is also the cancel button.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    fill();
    // Has to follow fill, because the widths are measured from the rows, and come before the move
    // below, because centring uses the final size.
    fitColumns(*layout);
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    app::sounds().History();
}

void HistoryWindow::fill()
{
    QList<QTreeWidgetItem*> items;
    for (const GameHistory::HistoryRow& row : GameHistory::Rows()) {
        auto* item = new QTreeWidgetItem({row.move, row.source, row.destination, row.cards});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Normal rows keep the list's own font and colour. Of the other two styles only the last
        // move is bold; an undone move changes colour alone.
        if (row.style != GameHistory::RowStyle::Normal) {
            QFont font = m_list->font();
            font.setBold(row.style == GameHistory::RowStyle::LastMove);
            const QColor colour = row.style == GameHistory::RowStyle::LastMove ? kLastMove : kUndone;
            for (int column = 0; column < 4; ++column) {
                item->setForeground(column, colour);
                item->setFont(column, font);
            }
        }
        items.append(item);
    }
    m_list->addTopLevelItems(items);
}

void HistoryWindow::fitColumns(const QLayout& layout)
{
    // Each column as wide as its widest text at the list's font, and the
    // window as wide as the columns need, never narrower than its own size.
    int columns = 0;
    for (int column = 0; column < m_list->columnCount(); ++column) {
        m_list->resizeColumnToContents(column);
        columns += m_list->columnWidth(column);
    }
    const QMargins margins = layout.contentsMargins();
    // Room for the vertical scroll bar is counted even when the rows are too few to show it, so a
    // long history does not cover the last column.
    const int needed = columns + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width()
                       + margins.left() + margins.right();
    // With 442 as the least width, a need of 400 leaves the window at 442, while a need of 500
    // widens it to 500. The height does not change.
    setFixedSize(qMax(kWidth, needed), kHeight);
}

void ShowHistoryDialog(QWidget* owner)
{
    // The dialog lives on the stack: exec returns once it is closed, and it is destroyed with its
    // controls here.
    HistoryWindow dialog(owner);
    dialog.exec();
}
