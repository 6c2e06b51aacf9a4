/*
 * Exercises the table view first as a plain surface of sprites, with their order, places,
 * repainting and cached pictures, then together with the table controller. Sprites are placed in
 * twips, while hits, mouse events and painting are in pixels, so many checks convert between the
 * two. In the dragging tests, synthetic mouse events enter the view, its signals go to the
 * controller, and the moves come back to the view as the app's surface. Those tests set that
 * surface before dealing and take it off before the view is destroyed.
 */
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "mainwindow/TableScale.h"
#include "mainwindow/ui/TableView.h"
#include "settings/OptionSettings.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>

namespace {

SpriteId card(int i) { return {SpriteKind::Card, i}; }
SpriteId home(int i) { return {SpriteKind::Home, i}; }

// Collects the regions a widget paints.
class PaintRecorder : public QObject {
public:
    // Grows with each paint event; a test empties it and zeroes the count once the window's first
    // paints are over.
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// Delivers a left-button event at a pixel of the widget; sendEvent returns only after it has been
// handled, so results can be checked on the next line. `buttons` is what is held after the event:
// the left button for a press or a move while dragging, none for a release. A move has no button
// of its own.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A face sprite at a place, in front of what came before.
void put(TableView& view, SpriteId id, QPoint twips, int face = 1)
{
    // The sprite ends in front of its own kind only; a marker put last still lies below the cards.
    view.CreateSprite(id);
    view.SetPicture(id, {id.kind == SpriteKind::Card ? PictureKind::Face : PictureKind::Marker, face});
    view.MoveSprite(id, twips.x(), twips.y());
    view.SetVisible(id, true);
    view.BringToFront(id);
}

}  // namespace

class TestTableView : public QObject {
    Q_OBJECT
    // The view's presses, drags and releases go to the table, as the main window hands them.
    static void handPointerToTable(TableView& view)
    {
        // The controller is looked up when a signal arrives, not when it is connected, so an app
        // must exist by the time the mouse is used.
        connect(&view, &TableView::CardPressed, [](short id, int x, int y) { app::tableController().PressCard(id, x, y); });
        connect(&view, &TableView::CardDragged, [](short id, int x, int y) { app::tableController().DragCard(id, x, y); });
        connect(&view, &TableView::CardReleased, [](short id) { app::tableController().ReleaseCard(id); });
    }

private slots:
    void cleanup()
    {
        // Runs after a failed check too, so an app left behind by a test that returned early does
        // not reach the next one. The conversion test creates none, hence the question first.
        if (app::IsCreated())
            app::Release();
    }

    void twipsBecomePixelsAtFifteenEach_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("card width") << 1065 << 71;
        QTest::newRow("card height") << 1440 << 96;
        // Rounded to the nearest pixel, not cut off: 250 / 15 is 16.67 and gives 17, 7 / 15 is
        // 0.47 and gives 0, 8 / 15 is 0.53 and gives 1.
        QTest::newRow("fan step") << 250 << 17;
        QTest::newRow("below half") << 7 << 0;
        QTest::newRow("above half") << 8 << 1;
        QTest::newRow("left of the table") << -300 << -20;
    }
    void twipsBecomePixelsAtFifteenEach()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TableView::ToPixels(twips), pixels);
        // The size has to stay 71 by 96 for every x of the rows, so rounding the place makes no
        // card wider or narrower.
        QCOMPARE(TableView::ToPixels(QRect(twips, 0, 1065, 1440)), QRect(pixels, 0, 71, 96));
    }

    void cardsLieAboveMarkersAndTheLastBroughtForwardOnTop()
    {
        app::Create(Services());
        TableView view;
        put(view, card(1), {0, 0});
        // 300 twips are 20 pixels: the point (30, 30) used below lies in both cards, (5, 5) in the
        // first card and the marker only.
        put(view, card(2), {300, 300});
        put(view, home(1), {0, 0});  // brought forward last, still below the cards
        QCOMPARE(view.DrawingOrder(), (QList<SpriteId>{home(1), card(1), card(2)}));

        // Where the two cards overlap the later one is hit; elsewhere the
        // first one; the marker only where no card lies.
        QCOMPARE(*view.SpriteAt({30, 30}), card(2));
        QCOMPARE(*view.SpriteAt({5, 5}), card(1));
        view.BringToFront(card(1));
        QCOMPARE(*view.SpriteAt({30, 30}), card(1));
        view.SetVisible(card(1), false);
        // A hidden sprite is passed over, so the marker at the same place is hit.
        QCOMPARE(*view.SpriteAt({5, 5}), home(1));
        QVERIFY(!view.SpriteAt({500, 500}));

        // Element 0 exists from the start but shows nothing until asked.
        QVERIFY(!view.IsVisible(card(0)));
        view.DestroySprite(card(2));
        QVERIFY(!view.IsVisible(card(2)));
        // Neither the hidden card nor the destroyed one is listed; the order holds visible sprites
        // only.
        QCOMPARE(view.DrawingOrder(), (QList<SpriteId>{home(1)}));
    }

    void carriedCardsFollowAndComeForwardInTheirOrder()
    {
        app::Create(Services());
        TableView view;
        put(view, card(1), {0, 0});
        put(view, card(2), {0, 250});
        put(view, card(3), {0, 500});
        put(view, card(4), {3000, 0});
        // Card 3 is attached before card 2, yet the run comes forward as 1, 2, 3: the order of the
        // Attach calls does not decide how the cards lie. The last two numbers are the offset from
        // the carrying card, in twips.
        view.Attach(card(1), card(3), 0, 500);
        view.Attach(card(1), card(2), 0, 250);
        view.BringToFront(card(1));
        QCOMPARE(view.DrawingOrder(), (QList<SpriteId>{card(4), card(1), card(2), card(3)}));
        // The carried cards keep their offsets: 150 + 250 = 400 and 150 + 500 = 650.
        view.MoveSprite(card(1), 3000, 150);
        QCOMPARE(view.SpritePos(card(2)), QPoint(3000, 400));
        QCOMPARE(view.SpritePos(card(3)), QPoint(3000, 650));
        view.Release(card(2));
        view.MoveSprite(card(1), 0, 0);
        QCOMPARE(view.SpritePos(card(2)), QPoint(3000, 400));  // released: stays
        QCOMPARE(view.SpritePos(card(3)), QPoint(0, 500));
    }

    void onlyWhatChangesIsRepainted()
    {
        app::Create(Services());
        TableView view;
        view.resize(800, 500);
        put(view, card(1), {1500, 1500});
        put(view, card(2), {6000, 3000});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintRecorder recorder;
        view.installEventFilter(&recorder);
        // Lets paints still pending from showing the window arrive first, so that they are not
        // counted as caused by the move.
        QCoreApplication::processEvents();
        recorder.painted = QRegion();
        recorder.paints = 0;

        // Taken before the move, as PixelRect gives the place the sprite has now. The card goes
        // from pixel 100 to 110, and both places may be repainted.
        const QRect before = view.PixelRect(card(1));
        view.MoveSprite(card(1), 1650, 1500);
        QTRY_VERIFY(recorder.paints > 0);
        const QRegion allowed = QRegion(before) + view.PixelRect(card(1));
        QVERIFY(allowed.contains(recorder.painted.boundingRect()));
        QVERIFY(!recorder.painted.intersects(view.PixelRect(card(2))));

        // Calls that change nothing paint nothing.
        recorder.paints = 0;
        // Each call repeats what the sprite already has: the place it was just moved to, face 1
        // and visibility from put(), and the 1065 by 1440 twips of a card.
        view.MoveSprite(card(1), 1650, 1500);
        view.SetPicture(card(1), {PictureKind::Face, 1});
        view.SetVisible(card(2), true);
        view.SetSize(card(2), 1065, 1440);
        // A repaint asked for with update() comes later through the event loop; without this wait
        // the count would be 0 even if one were on its way.
        QTest::qWait(50);
        QCOMPARE(recorder.paints, 0);
    }

    void picturesAreCachedPerPictureAndSize()
    {
        app::Create(Services());
        TableView view;
        QList<QSize> asked;
        view.SetPictureSource([&asked](PictureRef, QSize size) {
            asked.append(size);
            QImage image(size / 2, QImage::Format_ARGB32_Premultiplied);  // scaled up by the view
            image.fill(Qt::red);
            return image;
        });
        view.resize(400, 300);
        // Two cards share face 5 and the third has face 6, so three sprites need two images.
        put(view, card(1), {0, 0}, 5);
        put(view, card(2), {1500, 0}, 5);
        put(view, card(3), {3000, 0}, 6);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.CachedPictures(), 2);
        QCOMPARE(asked.size(), 2);
        // Pictures are asked for in device pixels: on a screen with ratio 2 that is 142 by 192 for
        // a card of 71 by 96.
        const QSize device = (QSizeF(71, 96) * view.devicePixelRatioF()).toSize();
        QCOMPARE(asked.first(), device);
        // The grabbed image is in device pixels as well, so the points are scaled. (35, 48) is the
        // middle of the first card, red although its image came at half size; (350, 250) is clear
        // of all three cards and shows the background.
        const QImage shot = view.grab().toImage();
        QCOMPARE(QColor(shot.pixel(35 * view.devicePixelRatioF(), 48 * view.devicePixelRatioF())), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(350 * view.devicePixelRatioF(), 250 * view.devicePixelRatioF())), QColor(0, 64, 0));
    }

    // While the window is being resized the pictures are drawn stretched;
    // once the size has settled each is rendered once at the new size, and
    // only one image per picture is kept.
    void picturesAreRenderedAgainOnlyOnceTheSizeSettles()
    {
        app::Create(Services());
        TableView view;
        QList<QSize> asked;
        view.SetPictureSource([&asked](PictureRef, QSize size) {
            asked.append(size);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        });
        view.SetTableBounds(QRect(0, 0, 11550, 7000));
        view.SetFitToWindow(true);
        view.SetSettleMs(40);
        put(view, card(1), {600, 600}, 5);
        put(view, card(2), {2000, 600}, 5);
        put(view, card(3), {3500, 600}, 6);
        // With this marker the four sprites use three pictures: face 5 twice, face 6 and marker
        // 14.
        put(view, home(1), {5000, 600}, 14);
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The first rendering must be over before `asked` is emptied, or its requests would be
        // counted with those after the resizing.
        QTRY_VERIFY(view.PicturesSettled());
        asked.clear();

        for (const QSize size : {QSize(900, 650), QSize(1000, 700), QSize(1100, 760), QSize(1200, 820)}) {
            view.resize(size);
            // repaint() draws at once instead of queueing a paint, so each of the four sizes
            // really is drawn, and from the pictures at hand.
            view.QWidget::repaint();
        }
        QVERIFY(asked.isEmpty());
        QVERIFY(!view.PicturesSettled());
        // The scale already follows the last resize, though the pictures do not yet; this is the
        // size they must be asked for once settled.
        const QSize device = (QSizeF(view.Scale().CardPixels()) * view.devicePixelRatioF()).toSize();
        QTRY_VERIFY(view.PicturesSettled());
        QCOMPARE(asked, QList<QSize>(3, device));
        QCOMPARE(view.CachedPictures(), 3);
        // Four bytes a pixel for three images: any image kept from an earlier size would push the
        // sum above this.
        QCOMPARE(view.CachedPictureBytes(), 3 * qint64(device.width()) * device.height() * 4);
    }

    void aDraggedRunFollowsThePointerAndLandsInOneMove()
    {
        TableFixture table;
        TableView view;
        view.SetFrameMs(0);
        // Set before the deal, so that the cards dealt and arranged get their sprites on this
        // view.
        app::setSurface(&view);
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(table.deal("Klondike", 1));
        table.startGame();
        table.arrange({"tableau 0: #K0 91 80 71", "tableau 3: T2"});
        handPointerToTable(view);
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const SpriteId nine = TableController::CardSprite(table.card("91"));
        const SpriteId eight = TableController::CardSprite(table.card("80"));
        const SpriteId seven = TableController::CardSprite(table.card("71"));
        // Pressed where only the nine shows: above the eight lying on it.
        const QPoint grip = view.PixelRect(nine).topLeft() + QPoint(30, 8);
        QCOMPARE(*view.SpriteAt(grip), nine);
        sendMouse(&view, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        QVERIFY(app::tableController().Dragging());
        QCOMPARE(view.DrawingOrder().mid(view.DrawingOrder().size() - 3), (QList<SpriteId>{nine, eight, seven}));

        const TableLayout& games = app::layout();
        // Pile 3 holds T2 at position 0, so position 1 is where the nine is to land.
        const QPoint target(TableView::ToPixels(games.GetCordX(0, 3, 1)), TableView::ToPixels(app::table().GetCordY(0, 3, 1)));
        // The pointer keeps its grip of (30, 8) inside the nine; aiming that much past the target
        // brings the card's corner exactly onto it.
        const QPoint to = target + QPoint(30, 8);
        sendMouse(&view, QEvent::MouseMove, (grip + to) / 2, Qt::LeftButton);
        sendMouse(&view, QEvent::MouseMove, to, Qt::LeftButton);
        QCOMPARE(view.PixelRect(nine).topLeft(), target);
        QCOMPARE(view.SpritePos(eight), view.SpritePos(nine) + QPoint(0, 250));
        QCOMPARE(view.SpritePos(seven), view.SpritePos(nine) + QPoint(0, 500));

        sendMouse(&view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QVERIFY(!app::tableController().Dragging());
        QCOMPARE(table.line("tableau 3"), QStringLiteral("tableau 3: T2 91 80 71"));
        // Three cards landed, but the run counts as a single recorded move.
        QCOMPARE(table.recorded(), 1);
        QCOMPARE(view.SpritePos(seven), QPoint(games.GetCordX(0, 3, 3), app::table().GetCordY(0, 3, 3)));
        // The view is declared after the fixture and so destroyed before it; the app must not keep
        // it as its surface.
        app::setSurface(nullptr);
    }

    // At the fixed size and on a fitted table about two and a half times
    // as big: presses find the card drawn under the pointer and hand in the
    // pointer's place inside it in twips; a run dragged over a pile lands there.
    void hitsAndDropsAtEveryScale_data()
    {
        QTest::addColumn<int>("cardPixels");  // 0: the fixed size
        QTest::newRow("scale 1") << 0;
        QTest::newRow("scale 2.5") << 177;
    }
    void hitsAndDropsAtEveryScale()
    {
        QFETCH(int, cardPixels);
        TableFixture table;
        TableView view;
        view.SetFrameMs(0);
        view.SetFitToWindow(cardPixels > 0);
        app::setSurface(&view);
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(table.deal("Klondike", 1));
        table.startGame();
        table.arrange({"tableau 0: #K0 91 80 71", "tableau 3: T2"});
        handPointerToTable(view);
        QSize size(900, 600);
        if (cardPixels > 0) {
            // The smallest view whose fitted cards are that wide.
            const QRect framed = TableScale::PlannedBounds(app::layout())
                                     .adjusted(-TableScale::kMarginTwips, -TableScale::kMarginTwips,
                                               TableScale::kMarginTwips, TableScale::kMarginTwips);
            const double scale = cardPixels / 1065.0;
            // Rounded up, as a view even a fraction too small would give cards of 176 pixels. The
            // scale is 177 / 1065 = 0.1662 pixels a twip, so a frame 10000 twips wide would need
            // 1661.97, hence 1662 pixels.
            size = QSize(int(std::ceil(framed.width() * scale)), int(std::ceil(framed.height() * scale)));
        }
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const TableScale::Scale scale = view.Scale();
        QCOMPARE(scale.CardPixels().width(), cardPixels > 0 ? cardPixels : 71);
        const auto pixelOf = [&](QPoint twips) { return QPoint(scale.ToPixelsX(twips.x()), scale.ToPixelsY(twips.y())); };

        const SpriteId king = TableController::CardSprite(table.card("K0"));
        const SpriteId nine = TableController::CardSprite(table.card("91"));
        const SpriteId eight = TableController::CardSprite(table.card("80"));
        const SpriteId emptyPile = TableController::MarkerSprite(area::Tableau, 1);
        // Just inside the edges the sprite's own and its neighbours' places meet.
        QCOMPARE(*view.SpriteAt(pixelOf(view.SpritePos(king) + QPoint(500, 30))), king);
        // The eight begins at 250: 230 is still the nine and 280 already the eight, a pixel or two
        // from the edge at the fixed size.
        QCOMPARE(*view.SpriteAt(pixelOf(view.SpritePos(nine) + QPoint(500, 230))), nine);
        QCOMPARE(*view.SpriteAt(pixelOf(view.SpritePos(nine) + QPoint(500, 280))), eight);
        QCOMPARE(*view.SpriteAt(pixelOf(view.SpritePos(emptyPile) + QPoint(1000, 1400))), emptyPile);
        // A card is 1065 twips wide, so 1110 is 45 twips past its right edge.
        QVERIFY(!view.SpriteAt(pixelOf(view.SpritePos(emptyPile) + QPoint(1110, 700))));  // between piles

        QSignalSpy pressed(&view, &TableView::CardPressed);
        const QPoint inside(450, 120);
        const QPoint grip = pixelOf(view.SpritePos(nine) + inside);
        sendMouse(&view, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        QVERIFY(app::tableController().Dragging());
        // One pixel in twips: 15 at the fixed size, about 6 with cards of 177 pixels. The press
        // passed through whole pixels, so the place handed in may differ from `inside` by up to
        // that much.
        const double pixelTwips = 1 / scale.pixelsPerTwip;
        QVERIFY(std::abs(pressed.first().at(1).toInt() - inside.x()) <= pixelTwips);
        QVERIFY(std::abs(pressed.first().at(2).toInt() - inside.y()) <= pixelTwips);

        const TableLayout& games = app::layout();
        const QPoint target(games.GetCordX(0, 3, 1), app::table().GetCordY(0, 3, 1));
        const QPoint to = pixelOf(target + inside);
        sendMouse(&view, QEvent::MouseMove, (grip + to) / 2, Qt::LeftButton);
        sendMouse(&view, QEvent::MouseMove, to, Qt::LeftButton);
        // manhattanLength() adds the errors of x and y, which allows one pixel for each.
        QVERIFY((view.SpritePos(nine) - target).manhattanLength() <= 2 * pixelTwips);
        // While the run is carried, the nine's rectangle spans all three cards: 1440 + 2 * 250 =
        // 1940 twips, some 129 pixels at the fixed size.
        QCOMPARE(view.PixelRect(nine).size(), QSize(scale.CardPixels().width(), scale.ToPixelsLength(1440 + 2 * 250)));
        sendMouse(&view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCOMPARE(table.line("tableau 3"), QStringLiteral("tableau 3: T2 91 80 71"));
        QCOMPARE(table.recorded(), 1);
        // Once dropped, the card stands exactly on its place in the pile; the pixel of slack
        // allowed during the drag is gone.
        QCOMPARE(view.PixelRect(eight).topLeft(), pixelOf(QPoint(games.GetCordX(0, 3, 2), app::table().GetCordY(0, 3, 2))));
        app::setSurface(nullptr);
    }

    void stockPlaceIsClickedOnlyByAPressAndReleaseOnIt()
    {
        app::Create(Services());
        TableView view;
        view.resize(400, 300);
        put(view, {SpriteKind::Stock, 0}, {0, 0}, 16);
        QSignalSpy clicked(&view, &TableView::StockPlaceClicked);
        QSignalSpy pressed(&view, &TableView::CardPressed);
        sendMouse(&view, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        sendMouse(&view, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
        QCOMPARE(clicked.count(), 1);
        sendMouse(&view, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        // A press alone does not count as a click: the release, too, has to fall on the stock
        // place.
        sendMouse(&view, QEvent::MouseButtonRelease, {300, 200}, Qt::NoButton);  // slid off
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(pressed.count(), 0);
    }

    // Two quick clicks arrive as press, release, double-click, release:
    // on the empty stock place that is two clicks, on a stock card a press
    // and a double-click, each of which deals.
    void aDoubleClickOnTheStockIsTwoClicks()
    {
        app::Create(Services());
        TableView view;
        view.resize(400, 300);
        put(view, {SpriteKind::Stock, 0}, {0, 0}, 16);
        put(view, {SpriteKind::Card, 7}, {3000, 0});
        QSignalSpy clicked(&view, &TableView::StockPlaceClicked);
        QSignalSpy pressed(&view, &TableView::CardPressed);
        QSignalSpy doubled(&view, &TableView::CardDoubleClicked);
        // The first point is on the empty stock place; the second is on card 7, as 3000 twips are
        // 200 pixels.
        for (const QPoint at : {QPoint(10, 10), QPoint(TableView::ToPixels(3000) + 10, 10)}) {
            sendMouse(&view, QEvent::MouseButtonPress, at, Qt::LeftButton);
            sendMouse(&view, QEvent::MouseButtonRelease, at, Qt::NoButton);
            sendMouse(&view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            sendMouse(&view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        // Both clicks come from the first point, where the double-click stands in for a second
        // press. The card gives one press and one double-click and adds nothing to the stock
        // place's clicks.
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.first().first().value<short>(), short(7));
    }
};

QUORREL_GUI_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"
