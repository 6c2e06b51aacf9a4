// What the table shows of a hint: the cards to move and where they go,
// framed in green and joined by an arrow.
#include "mainwindow/ui/TableView.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kHintColor(90, 230, 120);
constexpr int kHintWidth = 3;  // pixels

}  // namespace

// Stores the hint that paintHint draws; an empty moving list takes it away. A call that changes
// nothing returns before a repaint is asked for.
void TableView::SetHintMarks(const QList<SpriteId>& moving, std::optional<SpriteId> target)
{
    if (moving.isEmpty())
        target.reset();
    if (moving == m_hintMoving && target == m_hintTarget)
        return;
    m_hintMoving = moving;
    m_hintTarget = target;
    // The arrow may cross the whole table.
    update();
    // marksChanged compares against this region later. While a hint shows it is the whole widget;
    // afterwards only the focus and held marks are tracked.
    m_marksShown = m_hintMoving.isEmpty() ? marksRegion() : QRegion(rect());
}

void TableView::paintHint(QPainter& painter)
{
    if (m_hintMoving.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_scale.CardPixels().width() / 14.0;

    QPainterPath moving;
    for (const SpriteId& id : std::as_const(m_hintMoving))
        if (IsVisible(id))
            moving.addRoundedRect(QRectF(markRect(id)), radius + 2, radius + 2);
    // Merges overlapping cards into one outline. Unmerged, the default odd-even rule would leave
    // overlaps unfilled and the inner edges would be drawn.
    moving = moving.simplified();
    QColor tint = kHintColor;
    tint.setAlpha(60);
    painter.fillPath(moving, tint);
    // The black pen is 5 pixels wide and the green one over it 3, which leaves a dark rim of one
    // pixel on both sides.
    painter.setPen(QPen(Qt::black, kHintWidth + 2));
    painter.drawPath(moving);
    painter.setPen(QPen(kHintColor, kHintWidth));
    painter.drawPath(moving);

    if (m_hintTarget && IsVisible(*m_hintTarget)) {
        const QRectF target = QRectF(markRect(*m_hintTarget)).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(Qt::black, kHintWidth + 2));
        painter.drawRoundedRect(target, radius + 2, radius + 2);
        painter.setPen(QPen(kHintColor, kHintWidth, Qt::DashLine));
        painter.drawRoundedRect(target, radius + 2, radius + 2);

        // From the middle of the moving card's visible part to the middle of the place.
        const QRectF first = QRectF(markRect(m_hintMoving.first()));
        // Starts near the top, where a card overlapped from below still shows: at radius 5 that is
        // at most 27 pixels down.
        const QPointF from(first.center().x(), first.top() + qMin(first.height() / 2, 3.0 * radius + 12));
        const QPointF to = target.center();
        const QLineF line(from, to);
        if (line.length() > 4 * radius) {
            const qreal head = qMax<qreal>(10, radius * 2);
            const qreal angle = qDegreesToRadians(line.angle());
            // QLineF counts angles counter-clockwise while y grows downwards, so stepping back
            // from the tip subtracts the cosine but adds the sine.
            const QPointF back(to.x() - head * std::cos(angle), to.y() + head * std::sin(angle));
            const auto wing = [&](qreal turn) {
                // Turns back from the tip and 0.45 radians, about 26 degrees, to either side.
                const qreal a = angle + M_PI + turn;
                return QPointF(to.x() + head * std::cos(a), to.y() - head * std::sin(a));
            };
            QPainterPath arrow;
            arrow.moveTo(from);
            arrow.lineTo(back);
            QPolygonF tip({to, wing(0.45), wing(-0.45)});
            for (const QColor& colour : {QColor(Qt::black), kHintColor}) {
                const int width = colour == kHintColor ? kHintWidth : kHintWidth + 2;
                painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(arrow);
                painter.setBrush(colour);
                painter.drawPolygon(tip);
            }
        }
    }
    painter.restore();
}
