/*
 * Draws the picture for an empty card place as a see-through image: a rounded, slightly darkened
 * outline with a symbol chosen by id. Marker makes the image and draws the outline first, and the
 * rectangle that outline() returns is what the symbol helpers centre and scale by. Sizes are
 * shares of the place's width or height, with lower limits on line widths and letter size so that
 * small pictures stay readable.
 */
#include "platform/MarkerArt.h"

#include "platform/CardArt.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace markerart {

namespace {

const QColor kInk(210, 240, 210, 235);      // letters and symbols
const QColor kEdge(200, 235, 200, 200);     // the outline
const QColor kShade(0, 0, 0, 56);           // darkens the felt inside

QImage transparent(QSize size)
{
    // At least 1 by 1, because a painter cannot work on an empty image. Marker goes on with the
    // size of this image, not the one asked for.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The place's rounded outline, inset so the line stays inside the picture.
QRectF outline(QPainter& p, QSize size)
{
    // One 36th of the width: 72 gives a line of 2, and below 36 it stays at 1.
    const qreal pen = std::max(1.0, size.width() / 36.0);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen, pen, -pen, -pen);
    const qreal radius = size.width() * 0.08;
    p.setPen(QPen(kEdge, pen));
    p.setBrush(kShade);
    p.drawRoundedRect(r, radius, radius);
    return r;
}

void letter(QPainter& p, const QRectF& r, const QString& text, qreal heightShare)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(r.height() * heightShare)));
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // Never wider than the place, whatever the font measures.
    const qreal scale = std::min<qreal>(1.0, r.width() * 0.8 / b.width());
    path = QTransform::fromScale(scale, scale).map(path);
    // Measured again after scaling, since centring needs the final bounds; these follow the drawn
    // glyphs and not the font's baseline.
    const QRectF s = path.boundingRect();
    path.translate(r.center() - s.center());
    p.fillPath(path, kInk);
}

// Four small suit symbols in a square: any card may come here.
void anySuit(QPainter& p, const QRectF& r)
{
    // Two symbols and the gap take 2.25 * 0.26, about 0.59 of the width.
    const qreal s = r.width() * 0.26;
    const qreal gap = s * 0.25;
    const QPointF c = r.center();
    const QPointF corners[] = {{c.x() - s - gap / 2, c.y() - s - gap / 2}, {c.x() + gap / 2, c.y() - s - gap / 2},
                               {c.x() - s - gap / 2, c.y() + gap / 2}, {c.x() + gap / 2, c.y() + gap / 2}};
    QColor ink = kInk;
    ink.setAlpha(150);
    // The suit number picks the corner, so kSuits must not exceed the four corners listed.
    for (int suit = 0; suit < cardart::kSuits; ++suit)
        p.fillPath(cardart::SuitPath(suit, QRectF(corners[suit], QSizeF(s, s))), ink);
}

QRectF ring(const QRectF& r)
{
    // Both sides come from the width, which keeps the ring a circle on a tall place.
    const qreal d = r.width() * 0.62;
    return QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
}

void emptyRing(QPainter& p, const QRectF& r)
{
    const QRectF c = ring(r);
    p.setPen(QPen(kInk, std::max(2.0, r.width() / 12.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c);
    // A short cross inside the ring: nothing more comes from the stock.
    const qreal k = c.width() * 0.2;
    p.setPen(QPen(kInk, std::max(1.5, r.width() / 18.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.center() + QPointF(-k, -k), c.center() + QPointF(k, k));
    p.drawLine(c.center() + QPointF(-k, k), c.center() + QPointF(k, -k));
}

void circularArrow(QPainter& p, const QRectF& r)
{
    const QRectF c = ring(r);
    const qreal width = std::max(2.5, r.width() / 10.0);
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // An open circle from 60 degrees round to 380, ending in an arrowhead.
    const qreal start = 60, span = 300;
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right.
    p.drawArc(c, int(start * 16), int(span * 16));
    // 60 + 300 is 360 degrees, so the arc ends straight right of the centre; there "along" is (0,
    // -1), up the picture, and "outward" is (1, 0). The sines are negated because y grows
    // downwards.
    const qreal end = (start + span) * std::numbers::pi / 180.0;
    const qreal radius = c.width() / 2;
    const QPointF tip(c.center().x() + radius * std::cos(end), c.center().y() - radius * std::sin(end));
    // The tangent at the end of a counter-clockwise arc.
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF outward(std::cos(end), -std::sin(end));
    const qreal head = width * 1.6;
    QPainterPath arrow;
    arrow.moveTo(tip + along * head);
    arrow.lineTo(tip + outward * head);
    arrow.lineTo(tip - outward * head);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(arrow, kInk);
}

}  // namespace

QImage Marker(int id, QSize size)
{
    QImage image = transparent(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = outline(p, image.size());
    // Rank ids are tested first, and an id that matches no branch leaves just the outline.
    if (id >= 0 && id < cardart::kRanks)
        letter(p, r, cardart::RankText(id), 0.42);
    else if (id == kRandomBase)
        letter(p, r, QStringLiteral("?"), 0.46);
    else if (id == kAnyCard)
        anySuit(p, r);
    else if (id == kNoRedeal)
        emptyRing(p, r);
    else if (id == kRedeal)
        circularArrow(p, r);
    return image;
}

}  // namespace markerart
