/*
 * Paints the still pictures of the game-select window with QPainter and returns each as a new
 * opaque image. Full and Empty share background(), which lays the ground and the top band first
 * and then puts frames and button plates on them, at rectangles taken from the header. Blank and
 * BlankSub are sized from kPanel and kTreeLower, so they fit those places exactly. Nothing is
 * cached here: each call paints again, so a caller that shows a picture often should keep it.
 */
#include "platform/SelectArt.h"

#include "platform/CardArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace selectart {

namespace {

const QColor kBand(14, 92, 44);

// RGB32 carries no alpha, so the result cannot let anything show through. The fill matters because
// a QImage made from a size starts with undefined pixels.
QImage opaque(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void frame(QPainter& p, const QRect& r)
{
    // The outline lies outside r, leaving r itself free for the control. For kCategories, whose
    // left edge is 8, the line is centred on 5.5 and so fills pixel column 5, with two white
    // columns before the control begins.
    p.setPen(QPen(QColor(150, 170, 160), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(r).adjusted(-2.5, -2.5, 2.5, 2.5), 5, 5);
}

void plate(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(252, 252, 248));
    g.setColorAt(1, QColor(200, 212, 204));
    // Unlike in frame(), the outline stays inside r. The half-pixel inset puts the one-pixel pen
    // on whole pixels: the left edge of kPlayButton at 408 becomes 408.5, which covers column 408.
    p.setPen(QPen(QColor(90, 120, 100), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// The suits in a row at x, each of side s.
void suitRow(QPainter& p, QPointF at, qreal s, int alpha)
{
    for (int suit = 0; suit < cardart::kSuits; ++suit) {
        QColor c = cardart::IsRed(suit) ? QColor(220, 60, 60) : QColor(250, 250, 240);
        c.setAlpha(alpha);
        p.fillPath(cardart::SuitPath(suit, QRectF(at.x() + suit * s * 1.5, at.y(), s, s)), c);
    }
}

QImage background(bool withGame)
{
    QImage image = opaque(kWindowSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, kWindowSize.height());
    ground.setColorAt(0, QColor(232, 240, 234));
    ground.setColorAt(1, QColor(204, 220, 210));
    p.fillRect(image.rect(), ground);

    QLinearGradient band(0, 0, 0, 32);
    band.setColorAt(0, kBand.lighter(130));
    band.setColorAt(1, kBand);
    p.fillRect(QRect(0, 0, kWindowSize.width(), 32), band);
    // Symbols of side 12 are 18 pixels apart, so a row of four starting at 600 ends at 666, inside
    // the 680 pixels of the window.
    suitRow(p, QPointF(kWindowSize.width() - 80, 10), 12, 200);

    frame(p, kCategories);
    frame(p, kTree);
    if (withGame) {
        frame(p, kPanel);
        plate(p, kPlayButton);
        plate(p, kRulesButton);
        // Cancel changes its place with the state: it follows Play and Rules at x 536 here, but
        // stands at 600 when there is no game. The window must pick the matching rectangle.
        plate(p, kCancelWithGame);
    } else {
        plate(p, kCancelWithoutGame);
    }
    return image;
}

}  // namespace

QImage Full() { return background(true); }
QImage Empty() { return background(false); }

QImage Blank()
{
    QImage image = opaque(kPanel.size());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    cardart::PaintFelt(p, image.rect());
    // A small fan of cards face down in the middle of the felt.
    const QSizeF card(42, 57);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0 + 20);
    for (int i = -2; i <= 2; ++i) {
        p.save();
        // The origin moves to the pivot before the turn, so the cards swing about a point 20
        // pixels below their lower edges, at -24, -12, 0, 12 and 24 degrees. Save and restore keep
        // the turns from adding up.
        p.translate(centre);
        p.rotate(i * 12);
        cardart::PaintMiniBack(p, QRectF(QPointF(-card.width() / 2, -card.height() - 20), card));
        p.restore();
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(220, 240, 220));
    p.drawText(QRectF(0, image.height() * 0.72, image.width(), 30), Qt::AlignCenter, QStringLiteral("Choose a game"));
    return image;
}

QImage BlankSub()
{
    QImage image = opaque(kTreeLower.size());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(244, 248, 245));
    const qreal s = 14;
    for (int row = 0; row * s * 2 < image.height(); ++row)
        for (int col = 0; col * s * 2 < image.width(); ++col) {
            const int suit = (row + col) % cardart::kSuits;
            QColor c = cardart::SuitColor(suit);
            c.setAlpha(28);
            // Odd rows shift by half a cell. With cells of 28 pixels the width of 196 holds seven,
            // and the last symbol of a shifted row spans 182 to 196, just reaching the edge
            // without being cut.
            const qreal x = col * s * 2 + (row % 2) * s;
            p.fillPath(cardart::SuitPath(suit, QRectF(x, row * s * 2 + s / 2, s, s)), c);
        }
    return image;
}

}  // namespace selectart
