// Drawing the background: each kind in its place, and a large drawing made
// once per size, not at every repaint.
#include "platform/TableBackground.h"
#include "support/TestMain.h"

#include <QPainter>

namespace {

const QColor kWindow(0, 64, 0);

QImage solid(QColor c, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// Paints a table of the given size in two halves, as two repaints would.
QImage paintInParts(BackgroundPainter& painter, QSize size)
{
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    QPainter p(&target);
    painter.Paint(p, QRect(0, 0, size.width() / 2, size.height()), size, kWindow, 1.0);
    // The second width is the remainder, so an odd size would leave no gap: 201 splits into 100
    // and 101.
    painter.Paint(p, QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), size, kWindow, 1.0);
    return target;
}

}  // namespace

class TestTableBackground : public QObject {
    Q_OBJECT
private slots:
    void eachKindLooksAsItShould()
    {
        const QSize size(200, 100);
        QImage tile = solid(Qt::red, {10, 10});
        tile.setPixelColor(0, 0, Qt::blue);
        const QImage picture = solid(Qt::yellow, {50, 20});
        // The 50x20 picture in 200x100 starts at ((200-50)/2, (100-20)/2) = (75, 40) and its last
        // column is 124, hence the probes at 74, 75, 124 and 125. The tile's blue corner recurs at
        // multiples of 10, so (100, 50) is blue and (101, 50) red. An empty tile image falls back
        // to the window colour.
        const struct {
            TableBackground background;
            QPoint at;
            QColor expected;
        } cases[] = {
            {TableBackground::Cleared(), {5, 5}, kWindow},
            {TableBackground::Gradient(Qt::white, Qt::white), {150, 90}, Qt::white},
            {TableBackground::Gradient(Qt::white, Qt::black), {100, 0}, Qt::white},
            {TableBackground::Gradient(Qt::white, Qt::black), {100, 99}, QColor(2, 2, 2)},
            {TableBackground::Tiled(tile), {100, 50}, Qt::blue},  // repeats from the top-left
            {TableBackground::Tiled(tile), {101, 50}, Qt::red},
            {TableBackground::Centered(picture), {75, 40}, Qt::yellow},
            {TableBackground::Centered(picture), {74, 40}, kWindow},
            {TableBackground::Centered(picture), {124, 49}, Qt::yellow},
            {TableBackground::Centered(picture), {125, 40}, kWindow},
            {TableBackground::Tiled(QImage()), {5, 5}, kWindow},
        };
        for (const auto& c : cases) {
            BackgroundPainter painter;
            painter.Set(c.background);
            const QImage drawn = paintInParts(painter, size);
            // The margin of 3 allows for gradient rounding. Blue is not looked at here, so an
            // unpainted magenta pixel would pass for red; the exact comparison with
            // RenderBackground below catches that.
            QVERIFY(qAbs(drawn.pixelColor(c.at).red() - c.expected.red()) <= 3);
            QVERIFY(qAbs(drawn.pixelColor(c.at).green() - c.expected.green()) <= 3);
            QCOMPARE(RenderBackground(c.background, size, kWindow).pixelColor(c.at), drawn.pixelColor(c.at));
        }
    }

    void largeDrawingsAreMadeOncePerSize()
    {
        BackgroundPainter painter;
        painter.Set(TableBackground::Gradient(Qt::white, Qt::black));
        // Each call paints two halves, so the four Paint calls at this size must share a single
        // drawing.
        paintInParts(painter, {300, 200});
        paintInParts(painter, {300, 200});
        QCOMPARE(painter.WholeDrawings(), 1);
        paintInParts(painter, {400, 200});
        QCOMPARE(painter.WholeDrawings(), 2);
        // The count carries on across Set, so a value still at 2 means that the tiled background
        // added nothing to it.
        painter.Set(TableBackground::Tiled(solid(Qt::red, {8, 8})));
        paintInParts(painter, {400, 200});
        QCOMPARE(painter.WholeDrawings(), 2);  // tiles are drawn straight away
    }
};

QUORREL_TEST_MAIN(TestTableBackground)
#include "tst_tablebackground.moc"
