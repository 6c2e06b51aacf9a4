#pragma once
// Pieces the statistics windows share: report lists, choosers with an icon
// per entry, the note on skipped score lines and the close button.
#include <QIcon>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace StatWidgets {

// Icons of the rows and chooser entries.
QIcon PlayerIcon();
QIcon GameIcon();
QIcon DateIcon();
QIcon RecordIcon();

// A report-style list with these column headings, one selected row at a time.
QTreeWidget* MakeList(QWidget* parent, const QString& name, const QStringList& columns);
QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, const QIcon& icon = QIcon());
// Shows the column the list is ranked by in bold dark red, heading and cells.
void MarkRankedColumn(QTreeWidget* list, int column);
// Columns as wide as their contents, at least as their headings.
void FitColumns(QTreeWidget* list);

QComboBox* MakeChooser(QWidget* parent, const QString& name, const QString& toolTip = QString());

// A note, hidden at first, for the score lines that could not be read.
QLabel* SkippedLinesNote(QWidget* parent);
// "3 damaged lines of the score files were skipped."; hidden when none were.
void ShowSkippedLines(QLabel* note, int damaged);

// "Close": the default button, and Escape closes the window too.
QPushButton* CloseButton(QDialog* dialog);

}  // namespace StatWidgets
