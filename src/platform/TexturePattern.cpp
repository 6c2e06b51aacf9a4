// Woven and inlaid patterns, drawn with shapes that wrap at the tile's edges.
#include "platform/TextureDrawings.h"

#include "platform/TileNoise.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace textureart {

namespace {

QImage blank(QSize size, QColor fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A plank of wood running along its longer side.
void plank(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark, unsigned seed)
{
    const bool across = r.width() >= r.height();
    QLinearGradient g(r.topLeft(), across ? r.bottomLeft() : r.topRight());
    const double shade = tilenoise::Hash(int(r.x()), int(r.y()), seed);
    const QColor base = tilenoise::Mix(light, dark, 0.2 + 0.5 * shade);
    g.setColorAt(0, base.lighter(108));
    g.setColorAt(1, base.darker(112));
    p.fillRect(r, g);
    p.setPen(QPen(dark.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// The tile cut into four squares of three strips each; the strips run
// across in two squares and down in the other two, like a chessboard.
// `gap` pixels are left around every strip.
void forEachStrip(QSize size, qreal gap, const std::function<void(const QRectF& strip, int index)>& draw)
{
    const qreal cw = size.width() / 2.0, ch = size.height() / 2.0;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            for (int i = 0; i < 3; ++i) {
                const QRectF r = (row + col) % 2 == 0
                    ? QRectF(col * cw, row * ch + i * ch / 3, cw, ch / 3)
                    : QRectF(col * cw + i * cw / 3, row * ch, cw / 3, ch);
                draw(r.adjusted(gap, gap, -gap, -gap), i);
            }
}

}  // namespace

QImage Parquet(QSize size)
{
    QImage image = blank(size, QColor(140, 92, 50));
    QPainter p(&image);
    const QColor light(204, 150, 92), dark(120, 74, 38);
    forEachStrip(size, 0, [&](const QRectF& r, int i) { plank(p, r, light, dark, 71 + unsigned(i)); });
    return image;
}

QImage Checks(QSize size, QColor stripe)
{
    QImage image = blank(size, QColor(250, 246, 236));
    QPainter p(&image);
    const int bands = 8;
    const qreal bw = size.width() / qreal(bands), bh = size.height() / qreal(bands);
    QColor half = stripe;
    half.setAlpha(120);
    // Crossing translucent bands: where two cross the colour is fullest.
    for (int i = 0; i < bands; i += 2) {
        p.fillRect(QRectF(i * bw, 0, bw, size.height()), half);
        p.fillRect(QRectF(0, i * bh, size.width(), bh), half);
    }
    return image;
}

QImage Argyle(QSize size)
{
    QImage image = blank(size, QColor(36, 52, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    auto diamond = [&](qreal cx, qreal cy) {
        QPainterPath d;
        d.moveTo(cx, cy - h / 2);
        d.lineTo(cx + w / 4, cy);
        d.lineTo(cx, cy + h / 2);
        d.lineTo(cx - w / 4, cy);
        d.closeSubpath();
        return d;
    };
    // Two rows of diamonds; the second row sits on the tile's edges.
    for (qreal cx : {w / 4, 3 * w / 4})
        p.fillPath(diamond(cx, h / 2), QColor(150, 36, 48));
    for (qreal cx : {0.0, w / 2, w})
        for (qreal cy : {0.0, h})
            p.fillPath(diamond(cx, cy), QColor(60, 100, 70));
    // Thin crossing lines through the diamonds' points.
    p.setPen(QPen(QColor(230, 210, 150), 1, Qt::DashLine));
    for (qreal x0 = -w; x0 <= w; x0 += w / 2) {
        p.drawLine(QPointF(x0, 0), QPointF(x0 + w / 2, h));
        p.drawLine(QPointF(x0 + w / 2, 0), QPointF(x0, h));
    }
    return image;
}

QImage BasketWeave(QSize size)
{
    QImage image = blank(size, QColor(120, 86, 44));
    QPainter p(&image);
    const QColor light(222, 184, 120), dark(150, 108, 60);
    forEachStrip(size, 1, [&](const QRectF& strip, int) {
        const bool across = strip.width() > strip.height();
        QLinearGradient g(strip.topLeft(), across ? strip.bottomLeft() : strip.topRight());
        g.setColorAt(0, dark);
        g.setColorAt(0.45, light);
        g.setColorAt(1, dark.darker(120));
        p.fillRect(strip, g);
    });
    return image;
}

}  // namespace textureart
