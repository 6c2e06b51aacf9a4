/*
 * Paints landscapes with QPainter from gradients, wave sums and noise with fixed seeds. Draw makes
 * the image and calls the paint function that entry() picks from the kPictures table. A paint
 * function works from back to front: sky first, then sun, clouds or stars, then ground shapes that
 * cover the lower part of what is already there. The shapes from ridge() and hill() are closed
 * down to the bottom edge of kPictureSize, so filling one paints solid ground.
 */
#include "platform/LandscapeArt.h"

#include "platform/TileNoise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace landscapeart {

namespace {

using tilenoise::Hash;

// Stops run from 0 at the top edge of the area to 1 at the bottom. sunsetSea uses the same fill
// for its water.
void sky(QPainter& p, const QRectF& area, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    for (const auto& [at, color] : stops)
        g.setColorAt(at, color);
    p.fillRect(area, g);
}

void glow(QPainter& p, QPointF centre, qreal radius, QColor core, QColor halo)
{
    QRadialGradient g(centre, radius * 3);
    QColor clear = halo;
    // The halo keeps its colour and loses only opacity, reaching nothing at three times the
    // radius, so the big ellipse shows no rim. The pen is left switched off afterwards.
    clear.setAlpha(0);
    g.setColorAt(0, halo);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius * 3, radius * 3);
    p.setBrush(core);
    p.drawEllipse(centre, radius, radius);
}

// A ridge line across the picture by midpoint displacement: `base` is its
// mean height, `rough` the first displacement; the shape follows the seed.
QPainterPath ridge(qreal base, qreal rough, unsigned seed, qreal smoothness = 0.55)
{
    // Eight halvings give 256 steps and 257 heights, which lie 4 pixels apart on a picture 1024
    // wide.
    const int levels = 8, n = 1 << levels;
    std::vector<qreal> y(n + 1, base);
    y[0] = base + (Hash(0, 1, seed) - 0.5) * rough;
    y[n] = base + (Hash(n, 1, seed) - 0.5) * rough;
    qreal amp = rough;
    // Coarse to fine, because a midpoint needs both neighbours set: step 256 fills y[128] from the
    // two ends, step 128 then fills y[64] and y[192]. The displacement shrinks on each pass: rough
    // 90 with smoothness 0.5 goes 90, 45, 22.5 and so on, down to about 0.7 at step 2. A
    // smoothness nearer 1 leaves a more jagged line.
    for (int step = n; step > 1; step /= 2, amp *= smoothness)
        for (int i = step / 2; i < n; i += step)
            y[i] = (y[i - step / 2] + y[i + step / 2]) / 2 + (Hash(i, step, seed) - 0.5) * amp;
    const qreal w = kPictureSize.width(), h = kPictureSize.height();
    // Starts and ends in the bottom corners, so the closed path is the ground below the line and
    // not just the line. A smaller y is higher up.
    QPainterPath path(QPointF(0, h));
    for (int i = 0; i <= n; ++i)
        path.lineTo(w * i / n, y[i]);
    path.lineTo(w, h);
    path.closeSubpath();
    return path;
}

// Rolling ground: a sum of slow waves.
QPainterPath hill(qreal base, qreal height, qreal phase)
{
    const qreal w = kPictureSize.width(), h = kPictureSize.height();
    QPainterPath path(QPointF(0, h));
    // Steps of 8 land exactly on the right edge (128 * 8 = 1024); a width that is no multiple of 8
    // would end in a slanted last piece.
    for (int x = 0; x <= int(w); x += 8) {
        const qreal t = x / w;
        // The weights 0.6 and 0.4 add up to 1, so the line stays within height of base: base 445
        // and height 40 keep it between 405 and 485.
        path.lineTo(x, base - height * (0.6 * std::sin(2.1 * std::numbers::pi * t + phase) + 0.4 * std::sin(5.3 * std::numbers::pi * t + 2 * phase)));
    }
    path.lineTo(w, h);
    path.closeSubpath();
    return path;
}

void fillDepth(QPainter& p, const QPainterPath& shape, QColor top, QColor bottom)
{
    // The gradient spans the shape's own bounds, so the top colour belongs to the highest crest
    // and a valley already starts some way towards the bottom colour.
    const QRectF b = shape.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(shape, g);
}

void clouds(QPainter& p, qreal top, qreal bottom, unsigned seed)
{
    for (int i = 0; i < 7; ++i) {
        const qreal x = Hash(i, 0, seed) * kPictureSize.width();
        const qreal y = top + Hash(i, 1, seed) * (bottom - top);
        const qreal w = 90 + Hash(i, 2, seed) * 140;
        // Five soft puffs overlap in a row: with w 100 their centres lie 22 apart, from 44 left of
        // x to 44 right of it. The noise index starts at 3 because 0 to 2 have placed and sized
        // the cloud.
        for (int puff = 0; puff < 5; ++puff) {
            const qreal px = x + (puff - 2) * w * 0.22;
            const qreal r = w * (0.18 + 0.12 * Hash(i, puff + 3, seed));
            QRadialGradient g(QPointF(px, y), r);
            g.setColorAt(0, QColor(255, 255, 255, 150));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(px, y), r, r * 0.6);
        }
    }
}

void greenHills(QPainter& p, qreal w, qreal h)
{
    sky(p, QRectF(0, 0, w, h), {{0, QColor(70, 140, 220)}, {0.55, QColor(186, 220, 244)}, {1, QColor(220, 238, 250)}});
    glow(p, QPointF(w * 0.78, h * 0.2), 38, QColor(255, 250, 220), QColor(255, 240, 180, 120));
    clouds(p, h * 0.08, h * 0.35, 3);
    // Far to near: each hill has a lower base line and darker colours than the one before and
    // covers its foot. The differing phases keep the crests from lining up.
    fillDepth(p, hill(h * 0.58, 40, 0.4), QColor(120, 170, 120), QColor(90, 150, 100));
    fillDepth(p, hill(h * 0.68, 50, 1.7), QColor(80, 150, 70), QColor(50, 120, 50));
    fillDepth(p, hill(h * 0.80, 45, 3.1), QColor(60, 130, 40), QColor(30, 96, 30));
    fillDepth(p, hill(h * 0.93, 30, 4.4), QColor(40, 110, 30), QColor(20, 70, 20));
}

void sunsetSea(QPainter& p, qreal w, qreal h)
{
    const qreal horizon = h * 0.58;
    sky(p, QRectF(0, 0, w, horizon), {{0, QColor(44, 26, 84)}, {0.5, QColor(196, 72, 88)}, {0.85, QColor(250, 150, 70)}, {1, QColor(255, 206, 120)}});
    // The sun's centre lies on the horizon, so the clip leaves only its upper half. The restore
    // must come before the water, which lies wholly outside the clip.
    p.save();
    p.setClipRect(QRectF(0, 0, w, horizon));
    glow(p, QPointF(w * 0.5, horizon), 60, QColor(255, 226, 150), QColor(255, 170, 90, 140));
    p.restore();
    sky(p, QRectF(0, horizon, w, h - horizon), {{0, QColor(120, 60, 90)}, {0.3, QColor(50, 40, 90)}, {1, QColor(14, 16, 48)}});
    // Glints of the sun on the water, narrowing towards the viewer's feet.
    for (int i = 0; i < 140; ++i) {
        const qreal t = Hash(i, 0, 9);
        // Squaring t crowds the glints near the horizon: t 0.5 lies only a quarter of the way
        // down. The same t widens the band from 40 to 150 and makes the line thicker and fainter.
        const qreal y = horizon + 4 + t * t * (h - horizon - 8);
        const qreal spread = 40 + t * 220;
        const qreal x = w * 0.5 + (Hash(i, 1, 9) - 0.5) * spread * 2;
        const qreal len = 8 + Hash(i, 2, 9) * 40 * (0.4 + t);
        p.setPen(QPen(QColor(255, 200, 120, int(200 - 150 * t)), 1.5 + 2 * t));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

void starryNight(QPainter& p, qreal w, qreal h)
{
    sky(p, QRectF(0, 0, w, h), {{0, QColor(4, 8, 30)}, {0.7, QColor(20, 30, 76)}, {1, QColor(46, 50, 100)}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        const QPointF at(Hash(i, 0, 17) * w, Hash(i, 1, 17) * h * 0.8);
        const qreal bright = Hash(i, 2, 17);
        // The square keeps middling stars small: bright 0.5 gives a radius of 0.95, against 2.3
        // for bright 1.
        const qreal r = 0.5 + bright * bright * 1.8;
        p.setBrush(QColor(255, 255, 230, int(90 + 165 * bright)));
        p.drawEllipse(at, r, r);
    }
    // A crescent moon: a disc with a darker disc taken out of it.
    const QPointF moon(w * 0.22, h * 0.2);
    QPainterPath crescent;
    crescent.addEllipse(moon, 42, 42);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(18, -10), 38, 38);
    // The core is fully transparent, so only the halo is drawn, and it has to come before the
    // crescent to lie behind it.
    glow(p, moon, 42, QColor(0, 0, 0, 0), QColor(200, 210, 255, 60));
    p.fillPath(crescent.subtracted(bite), QColor(250, 244, 210));
    p.fillPath(ridge(h * 0.78, 90, 23, 0.5), QColor(14, 18, 36));
    p.fillPath(ridge(h * 0.88, 50, 24, 0.5), QColor(6, 8, 18));
}

void mountains(QPainter& p, qreal w, qreal h)
{
    sky(p, QRectF(0, 0, w, h), {{0, QColor(120, 170, 220)}, {0.6, QColor(214, 230, 240)}, {1, QColor(230, 236, 240)}});
    clouds(p, h * 0.05, h * 0.2, 31);
    const QPainterPath far = ridge(h * 0.42, 420, 33, 0.62);
    fillDepth(p, far, QColor(150, 160, 190), QColor(120, 140, 170));
    // Snow on the far range above a ragged snow line.
    QPainterPath whole;
    // The picture minus a ridge is the sky side of that ridge, here the snow line; cut with the
    // far range it leaves the peaks above the line. The nearer ranges are painted later, over
    // both.
    whole.addRect(QRectF(0, 0, w, h));
    p.fillPath(far.intersected(whole.subtracted(ridge(h * 0.36, 60, 77, 0.7))), QColor(246, 248, 252));
    fillDepth(p, ridge(h * 0.6, 220, 34), QColor(90, 110, 130), QColor(70, 96, 100));
    fillDepth(p, ridge(h * 0.76, 120, 35, 0.5), QColor(60, 100, 70), QColor(40, 80, 50));
    fillDepth(p, hill(h * 0.92, 20, 1.0), QColor(70, 120, 50), QColor(40, 90, 30));
}

void desertDunes(QPainter& p, qreal w, qreal h)
{
    sky(p, QRectF(0, 0, w, h), {{0, QColor(80, 150, 210)}, {0.5, QColor(200, 220, 230)}, {1, QColor(250, 230, 200)}});
    glow(p, QPointF(w * 0.3, h * 0.18), 34, QColor(255, 252, 230), QColor(255, 240, 200, 110));
    fillDepth(p, hill(h * 0.6, 30, 0.9), QColor(226, 176, 116), QColor(210, 150, 90));
    fillDepth(p, hill(h * 0.72, 50, 2.3), QColor(236, 170, 96), QColor(196, 124, 64));
    fillDepth(p, hill(h * 0.86, 40, 3.7), QColor(240, 184, 110), QColor(186, 112, 52));
    fillDepth(p, hill(h * 0.97, 25, 5.2), QColor(214, 150, 80), QColor(160, 96, 46));
}

struct Entry {
    const char* name;
    void (*paint)(QPainter& p, qreal w, qreal h);
};

// The position in this table is the public index less one, so a new picture goes at the end if the
// others are to keep their numbers. Count follows by itself.
const Entry kPictures[] = {
    {"Green Hills", greenHills},
    {"Sunset Sea", sunsetSea},
    {"Starry Night", starryNight},
    {"Mountains", mountains},
    {"Desert Dunes", desertDunes},
};
const int kCount = int(std::size(kPictures));

// Index 3 gives element 2, "Starry Night"; 0 and 6 both fall back to element 0.
const Entry& entry(int index) { return kPictures[(index >= 1 && index <= kCount ? index : 1) - 1]; }

}  // namespace

int Count() { return kCount; }
QString Name(int index) { return QString::fromLatin1(entry(index).name); }
QImage Draw(int index)
{
    // A new QImage is not cleared, so a paint function has to lay down its background before any
    // details.
    QImage image(kPictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    entry(index).paint(p, image.width(), image.height());
    return image;
}

}  // namespace landscapeart
