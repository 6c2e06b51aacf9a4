/*
 * Draws the table's background in two ways. RenderBackground makes a complete image in one go,
 * while BackgroundPainter repaints only the dirty part of a table. The painter fills plain colours
 * and tiles directly and keeps a pixmap of the whole table for real gradients and centred
 * pictures, which it makes through RenderBackground at the first paint that needs it. Set must be
 * used for every change, because it throws that pixmap away.
 */
#include "platform/TableBackground.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

void draw(QPainter& p, const TableBackground& background, QSize size, QColor windowColor)
{
    const QRect all(QPoint(0, 0), size);
    switch (background.kind) {
    case TableBackground::Kind::Cleared:
        p.fillRect(all, windowColor);
        return;
    case TableBackground::Kind::Gradient:
        if (background.top == background.bottom) {
            p.fillRect(all, background.top);
        } else {
            QLinearGradient g(0, 0, 0, size.height());
            g.setColorAt(0, background.top);
            g.setColorAt(1, background.bottom);
            p.fillRect(all, g);
        }
        return;
    case TableBackground::Kind::Tiled:
        if (background.picture.isNull())
            p.fillRect(all, windowColor);
        else
            p.fillRect(all, QBrush(background.picture));
        return;
    case TableBackground::Kind::Centered:
        p.fillRect(all, windowColor);
        // A picture larger than the table gets a negative offset and loses the same amount on both
        // sides: 800 wide on 600 starts at -100. The fill before it supplies the colour around a
        // smaller one.
        p.drawImage(QPoint((size.width() - background.picture.width()) / 2,
                           (size.height() - background.picture.height()) / 2),
                    background.picture);
        return;
    }
}

}  // namespace

QImage RenderBackground(const TableBackground& background, QSize size, QColor windowColor)
{
    // An empty size becomes one pixel, so the painter always has a real image to work on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image);
    draw(p, background, image.size(), windowColor);
    return image;
}

void BackgroundPainter::Set(const TableBackground& background)
{
    m_background = background;
    m_whole = QPixmap();
    // Converted once here so that repaints need no conversion. A null tile makes Paint treat a
    // tiled background without a picture as plain window colour.
    m_tile = background.kind == TableBackground::Kind::Tiled && !background.picture.isNull()
        ? QPixmap::fromImage(background.picture)
        : QPixmap();
}

void BackgroundPainter::Paint(QPainter& painter, const QRect& dirty, QSize size, QColor windowColor, qreal pixelRatio)
{
    const TableBackground& bg = m_background;
    const bool plain = bg.kind == TableBackground::Kind::Cleared
        || (bg.kind == TableBackground::Kind::Gradient && bg.top == bg.bottom)
        || (bg.kind == TableBackground::Kind::Tiled && m_tile.isNull());
    if (plain) {
        painter.fillRect(dirty, bg.kind == TableBackground::Kind::Gradient ? bg.top : windowColor);
        return;
    }
    if (bg.kind == TableBackground::Kind::Tiled) {
        // The offset keeps the pattern fixed to the table's top-left corner whichever part is
        // repainted. With a tile 128 wide, a dirty area at x 300 starts at tile column 44; without
        // it each repaint would show a seam.
        const QPoint offset(dirty.x() % m_tile.width(), dirty.y() % m_tile.height());
        painter.drawTiledPixmap(dirty, m_tile, offset);
        return;
    }
    if (m_whole.isNull() || m_wholeSize != size || m_wholeColor != windowColor) {
        // The pixmap is made in device pixels to stay sharp: a table of 400 x 300 at ratio 1.5
        // gives 600 x 450.
        const QSize device = (QSizeF(size) * pixelRatio).toSize();
        QImage image = RenderBackground(bg, device, windowColor);
        m_whole = QPixmap::fromImage(image);
        m_whole.setDevicePixelRatio(pixelRatio);
        m_wholeSize = size;
        m_wholeColor = windowColor;
        ++m_wholeDrawings;
    }
    // The source rectangle counts in the pixmap's own pixels, the target in logical ones. At ratio
    // 2 a dirty corner at (10, 20) reads from (20, 40).
    const QRectF source(QPointF(dirty.topLeft()) * pixelRatio, QSizeF(dirty.size()) * pixelRatio);
    painter.drawPixmap(QRectF(dirty), m_whole, source);
}
