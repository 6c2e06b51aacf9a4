/*
 * Draws the three parts of a table preview, each on its own new image filled with the same green.
 * Each function limits its counts to what fits, then places cards by arithmetic from the image and
 * card sizes. Nothing is kept between calls.
 */
#include "platform/PreviewArt.h"

#include "platform/CardArt.h"

#include <QPainter>

#include <algorithm>

namespace previewart {

namespace {

// One plain colour, so that the three parts meet without a seam.
const QColor kTable(10, 96, 44);

QImage table(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kTable);
    return image;
}

// A mini card of the previews: 20 x 27 pixels, the shape of a real card.
constexpr qreal kMiniW = 20;
constexpr qreal kMiniH = 27;

void caption(QPainter& p, const QRectF& rect, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(200, 235, 200));
    p.drawText(rect, Qt::AlignCenter, text);
}

// Never 0, so Tableau can divide by it; an unknown code counts as four suits.
int suitCount(int suitsCode)
{
    switch (suitsCode) {
    case 0: return 1;
    case 1: return 2;
    default: return 4;
    }
}

}  // namespace

QImage Reserve(int piles, int cards)
{
    QImage image = table(kReserveSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    piles = std::clamp(piles, 0, 5);
    if (piles == 0) {
        caption(p, QRectF(image.rect()), QStringLiteral("No Reserve"));
        return image;
    }
    // A pile shows at least one back, even for 0 cards. Five piles of three end at x 5 + 96 + 3 +
    // 20 = 124, just inside the 125 pixel width.
    const int shown = std::clamp(cards, 1, 3);
    for (int i = 0; i < piles; ++i) {
        const qreal x = 5 + i * (kMiniW + 4);
        for (int c = 0; c < shown; ++c)
            cardart::PaintMiniBack(p, QRectF(x + c * 1.5, 4 + c * 1.0, kMiniW, kMiniH));
    }
    return image;
}

QImage Foundation(int baseCard, int initialCards)
{
    QImage image = table(kFoundationSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool random = baseCard < 0 || baseCard > 12;
    const int rank = random ? 0 : baseCard;
    const QString mark = random ? QStringLiteral("?") : cardart::RankText(rank);
    const int dealt = std::clamp(initialCards, 0, cardart::kSuits);
    for (int suit = 0; suit < cardart::kSuits; ++suit) {
        // Counted back from the right edge: at width 126 suit 0 starts at x 28 and suit 3 at 100.
        const QRectF place(image.width() - 4 - (cardart::kSuits - suit) * (kMiniW + 4) + 2, 4, kMiniW, kMiniH);
        if (suit < dealt)
            cardart::PaintMiniFace(p, place, rank, suit);
        else
            cardart::PaintPlace(p, place, mark);
    }
    return image;
}

QImage Tableau(int piles, int suitsCode)
{
    QImage image = table(kTableauSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    piles = std::clamp(piles, 1, 10);
    const int suits = suitCount(suitsCode);
    const qreal column = qreal(image.width()) / piles;
    // Cards narrow when columns do: ten piles give columns of 25.1 and cards of 20.1, leaving a
    // gap of 5.
    const qreal w = std::min<qreal>(kMiniW + 6, column - 5);
    const qreal h = w * 96.0 / 71.0;
    const qreal fan = std::min<qreal>(6, (image.height() - h - 8) / 8);
    for (int pile = 0; pile < piles; ++pile) {
        const qreal x = pile * column + (column - w) / 2;
        // The first pile has no closed card and each next one more, up to 8, so the tenth matches
        // the ninth.
        const int closed = std::min(pile, 8);
        for (int c = 0; c < closed; ++c)
            cardart::PaintMiniBack(p, QRectF(x, 4 + c * fan, w, h));
        const int suit = pile % suits;
        // Face-up ranks run down from the King, pile by pile.
        const int rank = 12 - (pile % cardart::kRanks);
        cardart::PaintMiniFace(p, QRectF(x, 4 + closed * fan, w, h), rank, suit);
    }
    return image;
}

}  // namespace previewart
