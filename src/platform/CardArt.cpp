/*
 * Draws playing cards with QPainter alone, either as whole images or straight onto a caller's
 * painter. Suit shapes are paths laid out in fractions of a square, so one outline serves the
 * corner symbols, the large centre symbol and the small previews. The image functions start from a
 * transparent picture and a blank white card, then add rank and suit or a back pattern. The Paint
 * functions that change the caller's painter save and restore its state.
 */
#include "platform/CardArt.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace cardart {

namespace {

// A new QImage has undefined pixels, so it must be cleared; the area outside the rounded corners
// then stays transparent.
QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

qreal cornerRadius(QSize size) { return size.width() * 0.08; }

// The white card with its thin grey edge.
void paintBlankCard(QPainter& p, const QRectF& card)
{
    const qreal radius = cornerRadius(card.size().toSize());
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, radius, radius);
}

// The largest centred square: a box of 20 x 30 gives a side of 20 with 5 left free above and
// below.
QRectF squareIn(const QRectF& box)
{
    const qreal side = std::min(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

// Runs from the bottom tip up the left side, over the left lobe into the notch at a fifth of the
// height, then mirrors that back down the right.
QPainterPath heart(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath p;
    p.moveTo(x + w * 0.5, y + h * 0.98);
    p.cubicTo(x + w * 0.30, y + h * 0.72, x, y + h * 0.55, x, y + h * 0.30);
    p.cubicTo(x, y + h * 0.08, x + w * 0.22, y, x + w * 0.30, y);
    p.cubicTo(x + w * 0.42, y, x + w * 0.5, y + h * 0.10, x + w * 0.5, y + h * 0.20);
    p.cubicTo(x + w * 0.5, y + h * 0.10, x + w * 0.58, y, x + w * 0.70, y);
    p.cubicTo(x + w * 0.78, y, x + w, y + h * 0.08, x + w, y + h * 0.30);
    p.cubicTo(x + w, y + h * 0.55, x + w * 0.70, y + h * 0.72, x + w * 0.5, y + h * 0.98);
    p.closeSubpath();
    return p;
}

QPainterPath stem(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath p;
    p.moveTo(x + w * 0.5, y + h * 0.62);
    p.cubicTo(x + w * 0.52, y + h * 0.82, x + w * 0.60, y + h * 0.94, x + w * 0.74, y + h);
    p.lineTo(x + w * 0.26, y + h);
    p.cubicTo(x + w * 0.40, y + h * 0.94, x + w * 0.48, y + h * 0.82, x + w * 0.5, y + h * 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath spade(const QRectF& r)
{
    // An upside-down heart on a stem.
    const QRectF top(r.x(), r.y(), r.width(), r.height() * 0.78);
    QPainterPath h = heart(top);
    QTransform flip;
    // Maps y to top + bottom - y, since the scale acts on a point before the translation: with top
    // 10 and bottom 88, y 10 becomes 88. The heart is thus mirrored within its own box.
    flip.translate(0, top.top() + top.bottom());
    flip.scale(1, -1);
    QPainterPath p = flip.map(h);
    p.addPath(stem(r));
    // Joins stem and body into one outline; under the odd-even rule their overlap would otherwise
    // be left unfilled.
    return p.simplified();
}

QPainterPath club(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal rad = w * 0.24;
    QPainterPath p;
    p.addEllipse(QPointF(x + w * 0.5, y + h * 0.25), rad, rad);
    p.addEllipse(QPointF(x + w * 0.25, y + h * 0.53), rad, rad);
    p.addEllipse(QPointF(x + w * 0.75, y + h * 0.53), rad, rad);
    p.addRect(QRectF(x + w * 0.4, y + h * 0.3, w * 0.2, h * 0.3));
    p.addPath(stem(r));
    // Set before simplified, which follows the fill rule: with winding fill the overlaps of
    // circles, bar and stem count as inside.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

// The control points lie closer to the centre than the straight edges would, so the four sides
// curve inwards. The side corners are drawn in by 8% of the width.
QPainterPath diamond(const QRectF& r)
{
    QPainterPath p;
    p.moveTo(r.center().x(), r.top());
    p.quadTo(r.center().x() + r.width() * 0.12, r.center().y() - r.height() * 0.12, r.right() - r.width() * 0.08, r.center().y());
    p.quadTo(r.center().x() + r.width() * 0.12, r.center().y() + r.height() * 0.12, r.center().x(), r.bottom());
    p.quadTo(r.center().x() - r.width() * 0.12, r.center().y() + r.height() * 0.12, r.left() + r.width() * 0.08, r.center().y());
    p.quadTo(r.center().x() - r.width() * 0.12, r.center().y() - r.height() * 0.12, r.center().x(), r.top());
    p.closeSubpath();
    return p;
}

QColor backColor(int deck)
{
    static const QColor colors[] = {
        QColor(24, 54, 140), QColor(150, 24, 32), QColor(20, 104, 60), QColor(96, 40, 130),
        QColor(16, 110, 130), QColor(140, 84, 20), QColor(40, 40, 48),
    };
    const int n = int(std::size(colors));
    // The second remainder brings negative decks into range: with 7 colours, deck -1 gives 6 and
    // deck 7 gives 0 again.
    return colors[((deck % n) + n) % n];
}

}  // namespace

bool IsRed(int suit) { return suit == 1 || suit == 3; }

QColor SuitColor(int suit) { return IsRed(suit) ? QColor(200, 16, 32) : QColor(16, 16, 16); }

QString RankText(int rank)
{
    static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (rank < 0 || rank >= kRanks)
        return QStringLiteral("?");
    return QString::fromLatin1(texts[rank]);
}

QPainterPath SuitPath(int suit, const QRectF& box)
{
    const QRectF r = squareIn(box);
    // Wraps like backColor, so -1 becomes 3, a diamond, and 5 becomes 1, a heart.
    switch (((suit % kSuits) + kSuits) % kSuits) {
    case 0: return spade(r);
    case 1: return heart(r);
    case 2: return club(r);
    default: return diamond(r);
    }
}

QImage DrawnFace(int rank, int suit, QSize size)
{
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one-pixel edge covers whole pixels and is not cut off at the
    // image border.
    const QRectF card = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintBlankCard(p, card);

    const QColor color = SuitColor(suit);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A card 96 high gets 13-pixel letters; the minimum of 8 keeps small cards legible.
    font.setPixelSize(std::max(8, size.height() / 7));
    p.setFont(font);
    const qreal cornerW = size.width() * 0.28;
    const QRectF cornerText(card.left() + 2, card.top() + 2, cornerW, font.pixelSize() * 1.2);
    const QRectF cornerSuit(cornerText.left() + cornerW * 0.15, cornerText.bottom(), cornerW * 0.7, cornerW * 0.7);
    // The second pass turns the painter by 180 degrees about the card's centre, so the same
    // top-left drawing lands upside down in the bottom-right corner.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(card.center());
            p.rotate(180);
            p.translate(-card.center());
        }
        p.setPen(color);
        p.drawText(cornerText, Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
        p.fillPath(SuitPath(suit, cornerSuit), color);
        p.restore();
    }
    const qreal big = size.width() * 0.46;
    p.fillPath(SuitPath(suit, QRectF(card.center().x() - big / 2, card.center().y() - big / 2, big, big)), color);
    return image;
}

QImage DrawnBack(int deck, QSize size)
{
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = cornerRadius(size);
    paintBlankCard(p, card);

    const QColor color = backColor(deck);
    const QRectF inner = card.adjusted(4, 4, -4, -4);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius * 0.6, radius * 0.6);
    p.setClipPath(clip);
    p.fillRect(inner, color);
    p.setPen(QPen(color.lighter(160), 1));
    // Integer division: a width of 71 gives a step of 8. The minimum of 4 also keeps the loop
    // moving when the width is below 8, where the quotient is 0.
    const qreal step = std::max(4, size.width() / 8);
    // Each line runs one inner height sideways, so starting that far to the left is needed to
    // cover the left part too. Whatever sticks out is clipped.
    for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d, inner.bottom()), QPointF(inner.left() + d + inner.height(), inner.top()));
    }
    // The clip would cut off the outer half of the frame's stroke.
    p.setClipping(false);
    p.setPen(QPen(color.darker(130), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    return image;
}

void PaintMiniFace(QPainter& p, const QRectF& rect, int rank, int suit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(rect, 2.5, 2.5);
    const QColor color = SuitColor(suit);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(7, int(rect.height() * 0.36)));
    p.setFont(font);
    p.setPen(color);
    const QRectF top(rect.left(), rect.top() + 1, rect.width(), rect.height() * 0.45);
    p.drawText(top, Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
    // Fits the symbol to the tighter side: in a rectangle of 22 x 30 that is min(13.64, 13.2), so
    // 13.2, which leaves the upper part for the rank.
    const qreal s = std::min(rect.width() * 0.62, rect.height() * 0.44);
    const QRectF symbol(rect.center().x() - s / 2, rect.bottom() - s - rect.height() * 0.08, s, s);
    p.fillPath(SuitPath(suit, symbol), color);
    p.restore();
}

void PaintMiniBack(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 230, 240), 1));
    p.setBrush(QColor(30, 60, 150));
    p.drawRoundedRect(rect, 2.5, 2.5);
    p.setPen(QPen(QColor(90, 120, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(2, 2, -2, -2), 1.5, 1.5);
    p.restore();
}

void PaintPlace(QPainter& p, const QRectF& rect, const QString& text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 210, 170), 1, Qt::DashLine));
    // Mostly transparent, so the place only darkens whatever was painted below it.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(rect, 2.5, 2.5);
    if (!text.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(std::max(7, int(rect.height() * 0.36)));
        p.setFont(font);
        p.setPen(QColor(200, 235, 200));
        p.drawText(rect, Qt::AlignCenter, text);
    }
    p.restore();
}

void PaintFelt(QPainter& p, const QRectF& rect)
{
    // In a square the corners lie about 0.707 sides from the centre, so a radius of 0.7 reaches
    // the darkest colour just there. Beyond the radius that colour simply continues.
    QRadialGradient felt(rect.center(), std::max(rect.width(), rect.height()) * 0.7);
    felt.setColorAt(0, QColor(22, 122, 58));
    felt.setColorAt(0.65, QColor(8, 84, 36));
    felt.setColorAt(1, QColor(0, 48, 18));
    p.fillRect(rect, felt);
}

}  // namespace cardart
