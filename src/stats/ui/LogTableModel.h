#pragma once
// The rows of the log: chosen records of the loaded table, their cells
// formed only when the list draws them, so that a long history lists at
// once.
#include "text/DateText.h"
#include "storage/ScoreRecord.h"

#include <QAbstractTableModel>
#include <QList>

class LogTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LogTableModel(QObject* parent);

    // The records (the loaded table, which outlives the model's use) and the
    // places of those listed.
    void Show(const QList<ScoreRecord>* records, QList<qsizetype> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QList<ScoreRecord>* m_records = nullptr;
    QList<qsizetype> m_rows;
    DateTextWriter m_dates;
};
