#pragma once
// The charts of the statistics windows. Each is given a table of values
// (rows x columns) with a label per column and redrawn from it whole.
#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>

// Won and lost games as a pie: "Won : 3", "Lost : 2".
class WonLostChart : public QChartView {
    Q_OBJECT
public:
    WonLostChart(const QString& name, QWidget* parent);
    void Show(int won, int lost);
    // The slice labels shown, for tests.
    QStringList Labels() const;
};

// One row of figures, a bar per labelled column, each bar with its value.
class FigureBarsChart : public QChartView {
    Q_OBJECT
public:
    FigureBarsChart(const QString& name, const QStringList& columns, const QString& valueTitle, QWidget* parent);
    void Show(const QList<double>& values);
    QList<double> Values() const { return m_values; }

private:
    QStringList m_columns;
    QString m_valueTitle;
    QList<double> m_values;
};

// Many rows: one line per column over the rows, numbered from 1 (Lines),
// or a group of bars per row named by the row labels (Bars).
class TableChart : public QChartView {
    Q_OBJECT
public:
    enum class Kind { Lines, Bars };
    TableChart(const QString& name, Kind kind, const QStringList& columns, const QString& rowTitle,
               const QString& valueTitle, QWidget* parent);
    void Show(const QList<QList<double>>& rows, const QStringList& rowLabels = {});
    qsizetype RowCount() const { return m_rows.size(); }
    QList<QList<double>> Rows() const { return m_rows; }

private:
    Kind m_kind;
    QStringList m_columns;
    QString m_rowTitle;
    QString m_valueTitle;
    QList<QList<double>> m_rows;
};
