/*
 * Draws the statistics with Qt Charts: a pie of games won and lost, bars for one set of figures,
 * and bars or lines for a table of them. Each view gets its chart from newChart and keeps it for
 * life; Show calls reset and then builds new series and axes, so nothing of the previous figures
 * remains. A series and its axes are added to the chart before they are attached to each other,
 * because Qt refuses to attach those the chart doesn't hold. Fonts come from the legend, where
 * newChart stores the small font.
 */
#include "stats/ui/StatCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Columns take these in turn by index modulo 3, so a fourth column gets the first colour again.
const QList<QColor> ColumnColours = {QColor(0, 96, 160), QColor(214, 120, 0), QColor(60, 140, 60)};
const QColor WonColour(40, 140, 60);
const QColor LostColour(190, 50, 40);

// Returned without a parent; the QChartView constructor it is passed to takes ownership.
QChart* newChart()
{
    auto* chart = new QChart;
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont small = chart->font();
    // 85 percent of the default size but at least 6.5: 10 points become 8.5, and 7 become 6.5
    // rather than 5.95. A font sized in pixels reports -1 and also ends at 6.5.
    small.setPointSizeF(std::max(6.5, small.pointSizeF() * 0.85));
    chart->legend()->setFont(small);
    chart->setTitleFont(small);
    return chart;
}

// removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, hence the
// delete. axes() returns a list of its own, so removing axes inside the loop doesn't disturb it.
void reset(QChart* chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(QString());
}

QFont smallFont(const QChart* chart) { return chart->legend()->font(); }

void styleAxis(QAbstractAxis* axis, const QString& title, const QChart* chart)
{
    axis->setTitleText(title);
    QFont font = smallFont(chart);
    axis->setLabelsFont(font);
    // The labels already have their copy of the font, so only the title turns bold.
    font.setBold(true);
    axis->setTitleFont(font);
}

// A value axis from 0 (or the lowest value) up to a round top.
QValueAxis* valueAxis(double low, double high, const QString& title, const QChart* chart)
{
    auto* axis = new QValueAxis;
    // Leaves 12 percent of headroom: values from 0 to 100 give 0 to 112, which applyNiceNumbers
    // then rounds. With no value above 0 the top is 10, so that the axis still has a height. A
    // negative low extends it downwards.
    axis->setRange(std::min(0.0, low), high <= 0 ? 10.0 : high * 1.12);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    styleAxis(axis, title, chart);
    return axis;
}

}  // namespace

WonLostChart::WonLostChart(const QString& name, QWidget* parent) : QChartView(newChart(), parent)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void WonLostChart::Show(int won, int lost)
{
    QChart* c = chart();
    reset(c);
    auto* series = new QPieSeries;
    series->setPieSize(0.62);
    const auto slice = [&](const QString& label, int value, const QColor& colour) {
        QPieSlice* s = series->append(label, value);
        s->setColor(colour);
        s->setLabelFont(smallFont(c));
        // A slice of 0 has no area, so its label would point at nothing. The slice itself stays in
        // the series, and so in the legend and in Labels().
        s->setLabelVisible(value > 0);
    };
    slice(QStringLiteral("Won : %1").arg(won), won, WonColour);
    slice(QStringLiteral("Lost : %1").arg(lost), lost, LostColour);
    c->addSeries(series);
    c->legend()->setVisible(true);
    if (won + lost == 0) c->setTitle(QStringLiteral("No games recorded"));
}

// Reads the texts from the chart itself, so they are those of the last Show, won before lost;
// before the first Show the list is empty.
QStringList WonLostChart::Labels() const
{
    QStringList labels;
    for (QAbstractSeries* s : chart()->series())
        if (auto* pie = qobject_cast<QPieSeries*>(s))
            for (QPieSlice* slice : pie->slices()) labels << slice->label();
    return labels;
}

FigureBarsChart::FigureBarsChart(const QString& name, const QStringList& columns, const QString& valueTitle,
                                 QWidget* parent)
    : QChartView(newChart(), parent), m_columns(columns), m_valueTitle(valueTitle)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
}

void FigureBarsChart::Show(const QList<double>& values)
{
    m_values = values;
    QChart* c = chart();
    reset(c);
    auto* set = new QBarSet(m_valueTitle);
    set->setColor(ColumnColours.first());
    set->setLabelColor(Qt::black);
    set->setLabelFont(smallFont(c));
    for (double v : values) *set << v;
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Qt puts the bar's value in place of @value.
    series->setLabelsFormat(QStringLiteral("@value"));
    c->addSeries(series);
    auto* labels = new QBarCategoryAxis;
    labels->append(m_columns);
    styleAxis(labels, QString(), c);
    c->addAxis(labels, Qt::AlignBottom);
    series->attachAxis(labels);
    // For an empty list both iterators are end() and must not be read; the tests below pass 0
    // instead, which gives the axis up to 10.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    QValueAxis* axis = valueAxis(values.isEmpty() ? 0 : *low, values.isEmpty() ? 0 : *high, m_valueTitle, c);
    c->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
}

TableChart::TableChart(const QString& name, Kind kind, const QStringList& columns, const QString& rowTitle,
                       const QString& valueTitle, QWidget* parent)
    : QChartView(newChart(), parent),
      m_kind(kind),
      m_columns(columns),
      m_rowTitle(rowTitle),
      m_valueTitle(valueTitle)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void TableChart::Show(const QList<QList<double>>& rows, const QStringList& rowLabels)
{
    m_rows = rows;
    QChart* c = chart();
    reset(c);
    // Starting from 0 keeps the zero line in range: values from 20 to 50 give low 0 and high 50.
    double low = 0, high = 0;
    for (const QList<double>& row : rows)
        for (double v : row) {
            low = std::min(low, v);
            high = std::max(high, v);
        }

    if (m_kind == Kind::Bars) {
        auto* series = new QBarSeries;
        for (int col = 0; col < m_columns.size(); ++col) {
            auto* set = new QBarSet(m_columns.at(col));
            set->setColor(ColumnColours.at(col % ColumnColours.size()));
            // A set is one column across all rows. value() gives 0 where a row is too short, so
            // each set has one bar per row and stays in step with the categories.
            for (const QList<double>& row : rows) *set << row.value(col);
            series->append(set);
        }
        c->addSeries(series);
        auto* labels = new QBarCategoryAxis;
        QStringList categories = rowLabels;
        // Rows without a label get their number, counted from 1: the label A for three rows gives
        // A, 2, 3.
        for (qsizetype i = categories.size(); i < rows.size(); ++i) categories << QString::number(i + 1);
        labels->append(categories);
        styleAxis(labels, m_rowTitle, c);
        // Many rows: labels turned on their side so that they never overlap.
        if (rows.size() > 6) labels->setLabelsAngle(-90);
        c->addAxis(labels, Qt::AlignBottom);
        series->attachAxis(labels);
        QValueAxis* axis = valueAxis(low, high, m_valueTitle, c);
        c->addAxis(axis, Qt::AlignLeft);
        series->attachAxis(axis);
    } else {
        auto* across = new QValueAxis;
        // The upper end is at least 2, as a single row would otherwise give a range of no width.
        across->setRange(1, std::max<qsizetype>(2, rows.size()));
        across->setLabelFormat(QStringLiteral("%d"));
        across->setTickType(QValueAxis::TicksDynamic);
        across->setTickAnchor(1);
        const qsizetype n = rows.size();
        // Ticks start at the anchor 1, so 30 rows with interval 5 are marked 1, 6, 11 and so on.
        // Above 60 rows the interval is a tenth of the count rounded up to a multiple of 10: 140
        // rows give 14 and so 20.
        across->setTickInterval(n <= 10 ? 1 : n <= 25 ? 2 : n <= 60 ? 5 : double(std::ceil(n / 10.0 / 10) * 10));
        styleAxis(across, m_rowTitle, c);
        c->addAxis(across, Qt::AlignBottom);
        QValueAxis* axis = valueAxis(low, high, m_valueTitle, c);
        c->addAxis(axis, Qt::AlignLeft);
        for (int col = 0; col < m_columns.size(); ++col) {
            auto* series = new QLineSeries;
            series->setName(m_columns.at(col));
            series->setColor(ColumnColours.at(col % ColumnColours.size()));
            // Beyond 60 rows the point markers are left out and only the line is drawn.
            series->setPointsVisible(rows.size() <= 60);
            // x is the row number from 1, matching the range and tick anchor above; a missing cell
            // is drawn as 0.
            for (qsizetype i = 0; i < rows.size(); ++i) series->append(double(i + 1), rows.at(i).value(col));
            c->addSeries(series);
            series->attachAxis(across);
            series->attachAxis(axis);
        }
    }
}
