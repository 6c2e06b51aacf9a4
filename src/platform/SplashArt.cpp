/*
 * Paints the splash artwork and the default custom background from gradients, suit shapes and the
 * card pictures handed in. Splash works from back to front: felt, then the fan of cards at the
 * left, then the title at the right, all through one painter, so each helper restores the painter
 * state it changes. CustomImage stands alone and layers translucent washes and symbols over an
 * opaque gradient.
 */
#include "platform/SplashArt.h"

#include "platform/CardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace splashart {

namespace {

void paintFan(QPainter& p, const QList<QImage>& cards, QPointF pivot)
{
    const int n = int(cards.size());
    const qreal spread = 15.0;  // degrees between neighbours
    for (int i = 0; i < n; ++i) {
        const QImage& card = cards.at(i);
        // The angles are centred on zero for any number of cards: five give -30, -15, 0, 15 and 30
        // degrees, four give -22.5, -7.5, 7.5 and 22.5. An empty list draws nothing. Later cards
        // cover earlier ones, hence the left-to-right order.
        const qreal angle = (i - (n - 1) / 2.0) * spread;
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        // The card's lower edge stays 30 pixels above the pivot. A card 106 high therefore spans
        // -136 to -30, and with the pivot at y 196 an upright one covers 60 to 166.
        const QRectF rect(-card.width() / 2.0, -card.height() - 30, card.width(), card.height());
        // A soft shadow below each card.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(rect.translated(3, 3), 5, 5);
        p.drawImage(rect.topLeft(), card);
        // This also drops the shadow brush. If it stayed set, drawPath in paintTitle would fill
        // the letters with it instead of only outlining them.
        p.restore();
    }
}

void paintTitle(QPainter& p, const QRectF& area)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Quorrel"));
    // Shrink the title to the area's width whatever the font measures.
    const qreal scale = std::min<qreal>(1.0, (area.width() - 8) / text.boundingRect().width());
    text = QTransform::fromScale(scale, scale).map(text);
    const QRectF bounds = text.boundingRect();
    // Text added at (0, 0) has its baseline there, not its corner, so the centring uses the bounds
    // measured after scaling.
    text.translate(area.center().x() - bounds.center().x(), area.center().y() - bounds.center().y());

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(text.translated(2, 3), QColor(0, 0, 0, 110));
    QLinearGradient gold(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    gold.setColorAt(0, QColor(255, 244, 196));
    gold.setColorAt(0.55, QColor(236, 196, 86));
    gold.setColorAt(1, QColor(176, 128, 36));
    p.fillPath(text, gold);
    p.setPen(QPen(QColor(96, 64, 8), 1));
    p.drawPath(text);

    // A thin rule with the four suits under the title.
    const qreal y = text.boundingRect().bottom() + 14;
    const qreal s = 12;
    const qreal total = 4 * s + 3 * 8;
    // Four symbols of 12 with gaps of 8 take 72 pixels. Around the centre at 276 they run from 240
    // to 312, and the lines on both sides stop 6 pixels short of them.
    qreal x = area.center().x() - total / 2;
    p.setPen(QPen(QColor(236, 196, 86, 160), 1));
    p.drawLine(QPointF(area.left() + 10, y + s / 2), QPointF(x - 6, y + s / 2));
    p.drawLine(QPointF(x + total + 6, y + s / 2), QPointF(area.right() - 10, y + s / 2));
    for (int suit = 0; suit < cardart::kSuits; ++suit) {
        const QColor color = cardart::IsRed(suit) ? QColor(230, 70, 70) : QColor(250, 250, 240);
        p.fillPath(cardart::SuitPath(suit, QRectF(x, y, s, s)), color);
        x += s + 8;
    }
    p.restore();
}

}  // namespace

QImage Splash(const QList<QImage>& fannedCards)
{
    QImage image(kSplashSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    cardart::PaintFelt(p, QRectF(image.rect()));
    paintFan(p, fannedCards, QPointF(100, 196));
    paintTitle(p, QRectF(196, 44, 160, 90));
    return image;
}

QImage CustomImage()
{
    QImage image(kCustomImageSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(image.rect());

    QLinearGradient sky(all.topLeft(), all.bottomRight());
    sky.setColorAt(0, QColor(34, 110, 128));
    sky.setColorAt(1, QColor(14, 30, 70));
    p.fillRect(all, sky);

    QRadialGradient glow(QPointF(180, 130), 360);
    glow.setColorAt(0, QColor(255, 255, 235, 90));
    glow.setColorAt(1, QColor(255, 255, 235, 0));
    p.fillRect(all, glow);

    const qreal step = 64;
    const qreal size = 22;
    int row = 0;
    for (qreal y = 16; y < all.height(); y += step, ++row) {
        int col = 0;
        // Odd rows start half a step in, which staggers the symbols. The loops run until they pass
        // the edge; the last row starts at y 464 and its symbols, 22 high, are clipped at 480.
        for (qreal x = (row % 2) ? step / 2 : 0; x < all.width(); x += step, ++col) {
            const int suit = (row + col) % cardart::kSuits;
            p.fillPath(cardart::SuitPath(suit, QRectF(x + 8, y, size, size)), QColor(255, 255, 255, 26));
        }
    }

    // The radius is about 397 pixels and the first 60 percent of it, about 238, stays clear. Being
    // painted last, the darkening covers the symbols as well.
    QRadialGradient vignette(all.center(), all.width() * 0.62);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(all, vignette);
    return image;
}

}  // namespace splashart
