// What the table shows of keyboard play: the focus, the cards picked up,
// a passing note, and what screen readers are told about the piles.
#include "mainwindow/ui/TableView.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kFocusColor(255, 204, 0);
const QColor kHeldColor(80, 160, 255);
constexpr int kMarkWidth = 3;  // pixels
// How far the focus frame reaches past its mark rectangle: its dark outer
// pen ends a pixel outside, antialiasing touches the next one, and one
// more covers the rounding of a fractional device pixel ratio.
constexpr int kMarkReach = 3;

}  // namespace

// Grows the card's rectangle by the mark width on each side, so 71 x 96 becomes 77 x 102. An
// unknown sprite gives a null rectangle, which marksRegion tests for.
QRect TableView::markRect(SpriteId id) const
{
    const Sprite* s = find(id);
    if (!s)
        return {};
    return cardRect(*s).adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth);
}

void TableView::SetKeyboardMarks(std::optional<SpriteId> focus, const QList<SpriteId>& held)
{
    m_focusMark = focus;
    m_heldMarks = held;
    marksChanged();
}

// The area the focus and held marks cover, with held cards counted only while visible, as in
// paintMarks. A null mark must be left out before it is grown: 3 pixels on each side would turn it
// into a 6 x 6 patch at the corner.
QRegion TableView::marksRegion() const
{
    QRegion region;
    const auto add = [&](SpriteId id) {
        const QRect mark = markRect(id);
        if (!mark.isNull())
            region += mark.adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach);
    };
    if (m_focusMark)
        add(*m_focusMark);
    for (const SpriteId& id : m_heldMarks)
        if (IsVisible(id))
            add(id);
    return region;
}

void TableView::marksChanged()
{
    // The hint's frames follow their sprites and its arrow may cross the
    // whole table.
    if (!m_hintMoving.isEmpty()) {
        update();
        m_marksShown = QRegion(rect());
        return;
    }
    // Nothing was shown and nothing is to be shown, so the regions need not be built.
    if (m_marksShown.isEmpty() && !m_focusMark && m_heldMarks.isEmpty())
        return;
    QRegion now = marksRegion();
    if (now == m_marksShown)
        return;
    // The old area is repainted to wipe the marks that left it, the new one to draw those that
    // arrived.
    update(m_marksShown);
    update(now);
    m_marksShown = std::move(now);
}

void TableView::paintMarks(QPainter& painter, const QRect& dirty)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_scale.CardPixels().width() / 14.0;
    if (!m_heldMarks.isEmpty()) {
        QPainterPath held;
        // The adjustment takes back the 3 pixels markRect added, so the held outline runs along
        // the card's own edge and the focus frame fits around it.
        for (const SpriteId& id : std::as_const(m_heldMarks))
            if (IsVisible(id))
                held.addRoundedRect(QRectF(markRect(id)).adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth),
                                    radius, radius);
        held = held.simplified();
        QColor tint = kHeldColor;
        tint.setAlpha(70);
        painter.fillPath(held, tint);
        painter.setPen(QPen(kHeldColor, kMarkWidth));
        painter.drawPath(held);
    }
    if (m_focusMark
        && markRect(*m_focusMark).adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach).intersects(dirty)) {
        // Half the 3-pixel pen inwards, so the yellow stroke ends on the mark rectangle and the
        // black one a pixel outside.
        const QRectF frame = QRectF(markRect(*m_focusMark)).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(Qt::black, kMarkWidth + 2));
        painter.drawRoundedRect(frame, radius + 2, radius + 2);
        painter.setPen(QPen(kFocusColor, kMarkWidth));
        painter.drawRoundedRect(frame, radius + 2, radius + 2);
    }
    if (!m_note.isEmpty()) {
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.2);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QSize text = metrics.size(Qt::TextSingleLine, m_note);
        QRect box(QPoint(0, 0), text + QSize(32, 16));
        // The centre lies one box height above the bottom edge: a box 40 high in a widget 600 high
        // is centred at 560 and leaves 20 pixels below it.
        box.moveCenter(QPoint(width() / 2, height() - box.height()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawRoundedRect(box, 8, 8);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, m_note);
    }
    painter.restore();
}

void TableView::ShowNote(const QString& text, bool visible)
{
    m_note = visible ? text : QString();
    // The description is set even when the note is not to be drawn, so screen readers get the text
    // either way.
    setAccessibleDescription(text);
    if (text.isEmpty()) {
        m_noteTimer.stop();
    } else {
        m_noteTimer.start();
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void TableView::SetAccessiblePiles(const QStringList& piles, int focused, const QString& focusName)
{
    // Must be worked out before the fields below are overwritten. The event goes out after them,
    // so a reader that asks back finds the new piles; a negative index means no pile to announce.
    const bool moved = focused != m_accessibleFocus || focusName != m_accessibleFocusName;
    m_accessiblePiles = piles;
    m_accessibleFocus = focused;
    m_accessibleFocusName = focusName;
    if (moved && focused >= 0 && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(focused);
        QAccessible::updateAccessibility(&event);
    }
}
