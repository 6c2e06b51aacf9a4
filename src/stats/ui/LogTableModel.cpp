/*
 * Serves table cells from a borrowed list of records through a list of positions, so filtering
 * replaces the positions and copies no record.
 */
#include "stats/ui/LogTableModel.h"

#include "text/TimeText.h"
#include "stats/RecordCells.h"
#include "stats/ui/StatWidgets.h"

namespace {

// The order must match Headings below and the column widths set by the log window; ColumnCount
// stays last so that it equals the number of columns.
enum Column { Date, Player, Game, Score, Time, Moves, Status, GameNumber, ColumnCount };

const QStringList Headings{QStringLiteral("Date"),  QStringLiteral("Player"), QStringLiteral("Game"),
                           QStringLiteral("Score"), QStringLiteral("Time"),   QStringLiteral("Moves"),
                           QStringLiteral("Status"), QStringLiteral("Game Number")};

}  // namespace

LogTableModel::LogTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogTableModel::Show(const QList<ScoreRecord>* records, QList<qsizetype> rows)
{
    // Records and positions change together inside one reset, so a view never pairs new positions
    // with the old list.
    beginResetModel();
    m_records = records;
    m_rows = std::move(rows);
    endResetModel();
}

int LogTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table. Without records there
    // are no rows, whatever m_rows holds.
    return parent.isValid() || !m_records ? 0 : int(m_rows.size());
}

int LogTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LogTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_records || !index.isValid() || index.row() >= m_rows.size()) return QVariant();
    // Row to record: with positions {4, 7}, row 1 shows record 7. The range check below turns a
    // position outside the list into an empty cell.
    const qsizetype at = m_rows.at(index.row());
    if (at < 0 || at >= m_records->size()) return QVariant();
    const ScoreRecord& r = m_records->at(at);
    if (role == Qt::DecorationRole && index.column() == Date) return StatWidgets::RecordIcon();
    if (role != Qt::DisplayRole) return QVariant();
    switch (index.column()) {
    case Date: return RecordCells::ShortDate(r, m_dates);
    case Player: return r.Player;
    case Game: return r.GameName;
    case Score: return QString::number(r.Score);
    case Time: return TimeText(r.Time);
    case Moves: return QString::number(r.Moves);
    case Status: return RecordCells::Status(r);
    case GameNumber: return RecordCells::GameNo(r);
    default: return QVariant();
    }
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    // value() gives an empty string for a section outside the list, where at() would assert.
    return Headings.value(section);
}
