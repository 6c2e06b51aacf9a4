/*
 * Paints the icons for the studio's lists and for created games. Its own pictures start on a
 * transparent canvas of 32 x 32 pixels, are painted in those coordinates and pass through finish,
 * which makes them show at 16 x 16. A rank picture is one card with its letter; an order picture
 * puts arrows for the direction beside two suit marks for the suit rule, both worked out from the
 * item's code.
 */
#include "library/ui/StudioChoiceIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// Drawn at twice the size and shown at 16 x 16, sharp on dense screens too.
constexpr int kScale = 2;
constexpr int kSide = 16 * kScale;

const QColor kInk(32, 32, 96);
const QColor kRed(192, 0, 0);

QPixmap canvas()
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The ratio is set only after painting: a painter opened on a pixmap that already had it would
// count in 16 x 16 units, and the coordinates used here would run off the edge.
QIcon finish(QPixmap pixmap)
{
    pixmap.setDevicePixelRatio(kScale);
    return QIcon(pixmap);
}

void drawCard(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
}

// Codes 0 to 12 give A to K and 13 gives the star. Codes outside are clamped to the nearest end,
// so 20 shows the star and -1 the A.
QIcon rankIcon(int code)
{
    static const char* const letters[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "*"};
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(5, 1, 22, 30);
    drawCard(p, card);
    QFont font = QApplication::font();
    font.setBold(true);
    // Code 9 is "10", the one label with two characters, so it gets smaller type to fit the card.
    font.setPixelSize(code == 9 ? 12 : 16);
    p.setFont(font);
    p.setPen(code == 13 ? kRed : kInk);
    p.drawText(card, Qt::AlignCenter, QString::fromLatin1(letters[qBound(0, code, 13)]));
    return finish(pixmap);
}

// The shaft runs at x + 5 and the head reaches 6 to either side: with x = 2 it spans 1 to 13,
// clear of the suit marks, which begin at 16.
void drawArrow(QPainter& p, qreal x, bool up)
{
    const qreal top = 4, bottom = 28, mid = x + 5;
    QPainterPath head;
    if (up) {
        head.moveTo(mid, top);
        head.lineTo(mid - 6, top + 9);
        head.lineTo(mid + 6, top + 9);
    } else {
        head.moveTo(mid, bottom);
        head.lineTo(mid - 6, bottom - 9);
        head.lineTo(mid + 6, bottom - 9);
    }
    head.closeSubpath();
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    // The shaft starts inside the head, not at its tip, so the thick round cap does not blunt the
    // point.
    p.drawLine(QPointF(mid, up ? top + 6 : top + 2), QPointF(mid, up ? bottom - 2 : bottom - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(head);
}

// Two small marks for the suit rule: the card below and the card on it.
void drawSuitRule(QPainter& p, int rule)
{
    enum { SameSuit, Alternate, SameColor, OtherSuits, AnySuit };
    if (rule == AnySuit) return;
    QFont font = QApplication::font();
    font.setPixelSize(13);
    p.setFont(font);
    const QChar spade(0x2660), heart(0x2665), club(0x2663);
    struct Mark { QChar glyph; QColor color; };
    // Both marks start as spades, which is already the picture for SameSuit; the other rules
    // change only the upper one.
    Mark lower{spade, Qt::black}, upper{spade, Qt::black};
    if (rule == Alternate) upper = {heart, kRed};
    if (rule == SameColor) upper = {club, Qt::black};
    if (rule == OtherSuits) upper = {heart, kRed};
    p.setPen(lower.color);
    p.drawText(QRectF(16, 16, 16, 16), Qt::AlignCenter, QString(lower.glyph));
    p.setPen(upper.color);
    p.drawText(QRectF(16, 0, 16, 16), Qt::AlignCenter, QString(upper.glyph));
    if (rule == OtherSuits) {
        // Any suit but the same one: shown as "not equal" between them.
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(17, 18), QPointF(31, 14));
    }
}

// Codes run in groups of five suit rules: 0 to 4 point up, 5 to 9 point down, 10 stands alone, and
// from 11 both arrows show. Code 7 gives the down arrow and rule 2, SameColor, so a club above a
// spade; code 13 gives the same marks beside two arrows.
QIcon orderIcon(int code)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (code == 10) {  // any card on any card
        const QRectF back(2, 1, 18, 24), front(12, 7, 18, 24);
        drawCard(p, back);
        drawCard(p, front);
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(kRed);
        p.drawText(front, Qt::AlignCenter, QStringLiteral("*"));
        return finish(pixmap);
    }
    int rule = 0;
    if (code <= 4) {
        drawArrow(p, 2, true);
        rule = code;
    } else if (code <= 9) {
        drawArrow(p, 2, false);
        rule = code - 5;
    } else {
        drawArrow(p, -1, true);
        drawArrow(p, 7, false);
        rule = code - 11;
    }
    drawSuitRule(p, rule);
    return finish(pixmap);
}

}  // namespace

QIcon StudioChoiceIcon(StudioChoices::List list, int code)
{
    using StudioChoices::List;
    // FillStudioChoices asks HasIcons before calling this, so a list that is to gain pictures
    // needs both a yes there and a case here.
    switch (list) {
    case List::GBase:
    case List::HSpace: return rankIcon(code);
    case List::GOrder:
    case List::HOrder: return orderIcon(code);
    default: return QIcon();
    }
}

QIcon CreatedGameIcon(bool readable)
{
    if (!readable) return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 40));
    p.drawRoundedRect(QRectF(0, 2, 32, 28), 4, 4);
    drawCard(p, QRectF(5, 6, 12, 17));
    drawCard(p, QRectF(15, 9, 12, 17));
    p.setPen(kRed);
    QFont font = QApplication::font();
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRectF(15, 9, 12, 17), Qt::AlignCenter, QString(QChar(0x2665)));
    return finish(pixmap);
}
