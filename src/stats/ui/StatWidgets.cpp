/*
 * Builds the widgets and icons the statistics windows have in common; the widgets belong to the Qt
 * parent passed in. The order of calls matters for a list: MakeList, AddRow for the rows, then
 * MarkRankedColumn, which styles only the rows present at that moment, and last FitColumns, since
 * bold text is wider.
 */
#include "stats/ui/StatWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace StatWidgets {

namespace {

// The theme's icon of this name, or the widget style's standard one where the theme has none.
// Needs a running QApplication, whose style supplies the fallback.
QIcon themed(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

const QColor RankedColour(128, 0, 0);

}  // namespace

QIcon PlayerIcon() { return themed("im-user", QStyle::SP_DirHomeIcon); }
QIcon GameIcon() { return themed("games-config-board", QStyle::SP_FileIcon); }
QIcon DateIcon() { return themed("view-calendar", QStyle::SP_FileDialogDetailedView); }
QIcon RecordIcon() { return themed("games-highscores", QStyle::SP_FileIcon); }

QTreeWidget* MakeList(QWidget* parent, const QString& name, const QStringList& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels(columns);
    // With a stretched last section the width FitColumns sets for that column would not hold.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, const QIcon& icon)
{
    // Passing the list as parent appends the row to it and gives it ownership.
    auto* item = new QTreeWidgetItem(list, cells);
    if (!icon.isNull()) item->setIcon(0, icon);
    return item;
}

// Cells of the other columns are reset as well, so a second call with another column clears the
// first mark. A column outside the list, such as -1, leaves nothing marked. Rows added later stay
// plain until the next call.
void MarkRankedColumn(QTreeWidget* list, int column)
{
    QTreeWidgetItem* header = list->headerItem();
    for (int c = 0; c < list->columnCount(); ++c) {
        QFont font = list->font();
        font.setBold(c == column);
        header->setFont(c, font);
        header->setForeground(c, c == column ? QBrush(RankedColour) : QBrush());
    }
    QFont bold = list->font();
    bold.setBold(true);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        for (int c = 0; c < list->columnCount(); ++c) {
            item->setFont(c, c == column ? bold : list->font());
            item->setForeground(c, c == column ? QBrush(RankedColour) : QBrush());
        }
    }
}

void FitColumns(QTreeWidget* list)
{
    for (int c = 0; c < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

QComboBox* MakeChooser(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName(name);
    chooser->setToolTip(toolTip);
    chooser->setMaxVisibleItems(20);
    return chooser;
}

QLabel* SkippedLinesNote(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QStringLiteral("lblSkipped"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    note->setVisible(false);
    return note;
}

void ShowSkippedLines(QLabel* note, int damaged)
{
    if (damaged == 1)
        note->setText(QStringLiteral("1 damaged line of the score files was skipped."));
    else
        note->setText(QStringLiteral("%1 damaged lines of the score files were skipped.").arg(damaged));
    note->setVisible(damaged > 0);
}

QPushButton* CloseButton(QDialog* dialog)
{
    auto* button = new QPushButton(QStringLiteral("Close"), dialog);
    button->setObjectName(QStringLiteral("cmdClose"));
    button->setDefault(true);
    // Escape rejects a QDialog too, so both ways of closing give the same result code.
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

}  // namespace StatWidgets
