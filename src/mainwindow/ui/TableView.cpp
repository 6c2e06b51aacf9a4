/*
 * Keeps the table's sprites in one hash, keyed by kind and index, and paints them, tests them for
 * hits and animates them. Calls that change a sprite edit its entry and ask for a repaint of the
 * places it leaves and takes; painting and hit tests then read the same cached drawing order.
 * While an animation is pending those calls queue on a timeline, which the frame timer works
 * through and a press or key empties at once. A change of scale passes through two more timers:
 * one waits for the size to rest, the other renders pictures again in short slices.
 */
#include "mainwindow/ui/TableView.h"

#include "core/App.h"
#include "engine/TableLayout.h"
#include "engine/Twips.h"
#include "mainwindow/ui/TableAccessible.h"
#include "platform/Pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The picture component's image of a picture, at the size asked for.
QImage componentPicture(PictureRef picture, QSize pixelSize)
{
    // Without the application object there is no component to ask; the null image makes paintEvent
    // draw nothing for that sprite.
    if (!app::IsCreated())
        return {};
    Pictures& pictures = app::pictures();
    QImage image;
    switch (picture.kind) {
    case PictureKind::Face: image = pictures.CardFace(picture.id, pixelSize); break;
    case PictureKind::Back: image = pictures.DeckBack(picture.id, pixelSize); break;
    case PictureKind::Marker: image = pictures.PlacePicture(picture.id, pixelSize); break;
    }
    return image;
}

// Packs kind and id into one number for the image cache: kind 1 with id 53 gives 1053, and
// pictureOf splits it again by 1000. Ids must stay within 0 to 999, or two pictures would share a
// key.
int pictureKey(PictureRef picture) { return int(picture.kind) * 1000 + picture.id; }
PictureRef pictureOf(int key) { return {PictureKind(key / 1000), key % 1000}; }

// How long the view's size must stay put before pictures are rendered at
// it, and how long one slice of that rendering may take.
constexpr int kSettleMs = 150;
// Tested between pictures, so one slow picture can still overrun it.
constexpr int kRenderSliceMs = 12;
constexpr int kNoteMs = 2500;

}  // namespace

TableView::TableView(QWidget* parent) : QWidget(parent), m_source(componentPicture)
{
    setObjectName(QStringLiteral("table"));
    setAccessibleName(tr("Card table"));
    // Tells Qt that paintEvent covers every pixel it is asked for, so nothing is erased
    // beforehand. The background therefore has to be painted first, over the whole dirty area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    SetTableColor(m_tableColor);
    TableAccessible::Install();
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    // Each start of m_settle begins the wait anew, so during a steady resize the renderer does not
    // start until the last change is old enough.
    connect(&m_settle, &QTimer::timeout, this, [this] { m_renderer.start(); });
    // An interval of 0 fires whenever the event loop has nothing else waiting, which lets input
    // and painting in between two slices.
    m_renderer.setInterval(0);
    connect(&m_renderer, &QTimer::timeout, this, &TableView::renderSettledPictures);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &TableView::nextFrame);
    m_noteTimer.setSingleShot(true);
    m_noteTimer.setInterval(kNoteMs);
    connect(&m_noteTimer, &QTimer::timeout, this, [this] {
        m_note.clear();
        update();
    });
    // Element 0 of every kind exists from the start, hidden.
    for (SpriteKind kind : {SpriteKind::Card, SpriteKind::Home, SpriteKind::Right, SpriteKind::Res,
                            SpriteKind::Stock, SpriteKind::Waste})
        at({kind, 0}).exists = true;
}

int TableView::ToPixels(int twips)
{
    // Rounds to the nearest pixel: 1065 twips give 71, 22 give 1 and 23 give 2.
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

QRect TableView::ToPixels(const QRect& twips)
{
    return QRect(ToPixels(twips.x()), ToPixels(twips.y()), ToPixels(twips.width()),
                 ToPixels(twips.height()));
}

QPoint TableView::toTwips(const QPoint& pixel) const
{
    return m_scale.ToTwips(pixel);
}

// ---- Scale ----------------------------------------------------------------------

void TableView::SetFitToWindow(bool fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
    refit();
}

void TableView::SetTableBounds(const QRect& twips)
{
    // An invalid rectangle hands the choice back to the game's own layout, which refit asks for
    // when the view is fitted.
    m_boundsGiven = twips.isValid();
    m_bounds = twips;
    refit();
}

// A deal creates and a closed game destroys sprites: the layout may differ.
void TableView::tableChanged()
{
    if (m_fit && !m_boundsGiven)
        refit();
}

// Works out the scale from the fit switch, the bounds and the view's size. It is called after a
// change to any of them and does little when the result is the same.
void TableView::refit()
{
    if (m_fit && !m_boundsGiven && app::IsCreated()) {
        const QRect planned = TableScale::PlannedBounds(app::layout());
        // With no valid plan the last bounds stay in use; if those are invalid too, the fixed
        // scale applies below.
        if (planned.isValid())
            m_bounds = planned;
    }
    const TableScale::Scale scale = m_fit && m_bounds.isValid() ? TableScale::Fit(m_bounds, size())
                                                                 : TableScale::Fixed();
    const QSize minimum = m_fit && scale.minimum.isValid() ? scale.minimum : QSize(0, 0);
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (scale == m_scale)
        return;
    // Compared before m_scale is replaced. A scale that differs but leaves the card's pixel size
    // alone needs a repaint, not new pictures.
    const bool resized = scale.CardPixels() != m_scale.CardPixels();
    m_scale = scale;
    update();
    marksChanged();
    emit Rescaled();
    if (resized) {
        // Stops a rendering begun for the former size; it starts over once the new one has
        // settled.
        m_renderer.stop();
        m_settle.start();
    }
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refit();
}

void TableView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Another screen may have another pixel ratio while the view's size, and so the scale, stays
    // the same. refit would not notice that, so the rendering is asked for here.
    if (event->type() == QEvent::ScreenChangeInternal)
        m_settle.start();
}

void TableView::SetPictureSource(PictureSource source)
{
    // An empty source brings back the default one. The cached images came from the old source, so
    // they have to go.
    m_source = source ? std::move(source) : PictureSource(componentPicture);
    ClearPictureCache();
}

void TableView::ClearPictureCache()
{
    m_images.clear();
    update();
}

qint64 TableView::CachedPictureBytes() const
{
    qint64 bytes = 0;
    for (const QImage& image : m_images)
        bytes += image.sizeInBytes();
    return bytes;
}

void TableView::SetTableColor(const QColor& color)
{
    m_tableColor = color;
    QPalette felt = palette();
    felt.setColor(QPalette::Window, color);
    setPalette(felt);
    update();
}

// ---- Sprites ------------------------------------------------------------------

TableView::Sprite& TableView::at(SpriteId id)
{
    // Adds a default entry when there is none; it has exists false and so stays hidden. Adding can
    // move the hash's entries, so a reference from an earlier call must not be used after a call
    // that may add one.
    return m_sprites[key(id)];
}

const TableView::Sprite* TableView::find(SpriteId id) const
{
    auto it = m_sprites.constFind(key(id));
    return it == m_sprites.constEnd() ? nullptr : &*it;
}

QRect TableView::pixelRect(const Sprite& s) const
{
    // The sprite's own size, which is the area a click hits. The picture may cover more or less
    // than this, see cardRect.
    return m_scale.ToPixels(QRect(s.pos, s.size));
}

// Where the sprite's picture is drawn: every picture is card-sized.
QRect TableView::cardRect(const Sprite& s) const
{
    return QRect(QPoint(m_scale.ToPixelsX(s.pos.x()), m_scale.ToPixelsY(s.pos.y())), m_scale.CardPixels());
}

QRect TableView::PixelRect(SpriteId id) const
{
    const Sprite* s = find(id);
    return s ? pixelRect(*s) : QRect();
}

bool TableView::IsVisible(SpriteId id) const
{
    const Sprite* s = find(id);
    return s && shown(*s);
}

void TableView::repaint(const Sprite& s)
{
    // Joins both rectangles because the picture is card-sized whatever the sprite's size. Callers
    // use this before and after a change, so the old place is cleared and the new one drawn.
    if (shown(s))
        update(pixelRect(s) | cardRect(s));
}

QList<int> TableView::carriedBy(int carrierKey) const
{
    QList<int> keys;
    for (auto it = m_sprites.cbegin(); it != m_sprites.cend(); ++it)
        if (it->carried && it->carrier == carrierKey)
            keys.append(it.key());
    // The hash gives its keys in no useful order. Sorting by vertical offset puts the sprite
    // hanging highest first, so BringToFront gives offsets 300 and 600 rising z values and the
    // lower card overlaps the upper.
    std::sort(keys.begin(), keys.end(), [this](int a, int b) {
        return m_sprites[a].offset.y() < m_sprites[b].offset.y();
    });
    return keys;
}

void TableView::CreateSprite(SpriteId id)
{
    // Copies the arguments into the queued call. When the timeline replays it, m_replaying is set
    // and the same method goes straight through.
    if (waitsItsTurn([=, this] { CreateSprite(id); }))
        return;
    Sprite& s = at(id);
    // Must come before the reset: afterwards the sprite has no picture, counts as not shown and
    // its old place would stay painted.
    repaint(s);
    s = Sprite{};
    s.exists = true;
    s.z = m_nextZ++;
    m_orderStale = true;
    if (id.index > 0)
        tableChanged();
    marksChanged();
}

void TableView::DestroySprite(SpriteId id)
{
    if (waitsItsTurn([=, this] { DestroySprite(id); }))
        return;
    const int k = key(id);
    if (!m_sprites.contains(k))
        return;
    repaint(m_sprites[k]);
    m_sprites.remove(k);
    if (id.index == 0)
        at(id).exists = true;  // element 0 always exists
    // The card under the pointer is gone, so the rest of the gesture must not report drags or a
    // release for it.
    if (m_pressedCard == k)
        m_pressedCard = -1;
    m_orderStale = true;
    tableChanged();
    marksChanged();
}

void TableView::MoveSprite(SpriteId id, int xTwips, int yTwips)
{
    if (waitsItsTurn([=, this] { MoveSprite(id, xTwips, yTwips); }))
        return;
    const int k = key(id);
    Sprite& s = at(id);
    const QPoint to(xTwips, yTwips);
    if (s.pos == to)
        return;
    repaint(s);
    s.pos = to;
    repaint(s);
    // Moves the sprites hung directly on this one; what those carry in turn is not followed. The
    // keys are already in the hash, so nothing is added and s stays valid. With an offset of (0,
    // 300), a carrier sent to (1000, 2000) puts its sprite at (1000, 2300).
    for (int c : carriedBy(k)) {
        Sprite& carried = m_sprites[c];
        repaint(carried);
        carried.pos = to + carried.offset;
        repaint(carried);
    }
    marksChanged();
}

QPoint TableView::SpritePos(SpriteId id) const
{
    const Sprite* s = find(id);
    return s ? s->pos : QPoint();
}

void TableView::BringToFront(SpriteId id)
{
    if (waitsItsTurn([=, this] { BringToFront(id); }))
        return;
    const int k = key(id);
    Sprite& s = at(id);
    // m_nextZ only grows, so the new value lies above every z given out before and no other sprite
    // needs renumbering.
    s.z = m_nextZ++;
    repaint(s);
    // Carried sprites come along, in the order they hang.
    for (int c : carriedBy(k)) {
        m_sprites[c].z = m_nextZ++;
        repaint(m_sprites[c]);
    }
    m_orderStale = true;
}

void TableView::SetVisible(SpriteId id, bool visible)
{
    if (waitsItsTurn([=, this] { SetVisible(id, visible); }))
        return;
    Sprite& s = at(id);
    if (s.visible == visible)
        return;
    // Only one of the two repaints has an effect, the one made while the sprite is shown.
    repaint(s);
    s.visible = visible;
    repaint(s);
    m_orderStale = true;
    marksChanged();
}

void TableView::SetPicture(SpriteId id, PictureRef picture)
{
    if (waitsItsTurn([=, this] { SetPicture(id, picture); }))
        return;
    Sprite& s = at(id);
    if (s.hasPicture && s.picture == picture)
        return;
    s.picture = picture;
    s.hasPicture = true;
    repaint(s);
    // The first picture can turn a visible sprite into a shown one, so the list of drawn sprites
    // may gain an entry.
    m_orderStale = true;
}

void TableView::SetSize(SpriteId id, int widthTwips, int heightTwips)
{
    if (waitsItsTurn([=, this] { SetSize(id, widthTwips, heightTwips); }))
        return;
    Sprite& s = at(id);
    const QSize size(widthTwips, heightTwips);
    if (s.size == size)
        return;
    repaint(s);
    s.size = size;
    repaint(s);
}

void TableView::Attach(SpriteId carrier, SpriteId carried, int dxTwips, int dyTwips)
{
    if (waitsItsTurn([=, this] { Attach(carrier, carried, dxTwips, dyTwips); }))
        return;
    // Copied, not held by reference: the next at() may add an entry and move this one.
    const QPoint carrierPos = at(carrier).pos;
    Sprite& s = at(carried);
    s.carried = true;
    s.carrier = key(carrier);
    s.offset = QPoint(dxTwips, dyTwips);
    if (s.pos != carrierPos + s.offset) {
        repaint(s);
        s.pos = carrierPos + s.offset;
        repaint(s);
        marksChanged();
    }
}

void TableView::Release(SpriteId carried)
{
    if (waitsItsTurn([=, this] { Release(carried); }))
        return;
    auto it = m_sprites.find(key(carried));
    // Leaves the sprite where it is. The old carrier key may stay, since carriedBy looks at the
    // carried flag as well.
    if (it != m_sprites.end())
        it->carried = false;
}

// ---- Animation ------------------------------------------------------------------

bool TableView::waitsItsTurn(std::function<void()> call)
{
    // Calls run at once when nothing is pending, or when the timeline itself is making them.
    // Without the second test a replayed call would queue itself again instead of taking effect.
    if (m_timeline.empty() || m_replaying)
        return false;
    TimelineStep step;
    step.call = std::move(call);
    step.direct = true;
    m_timeline.push_back(std::move(step));
    return true;
}

void TableView::AnimateSprite(SpriteId id, int xTwips, int yTwips, int steps)
{
    if (steps <= 0 || m_frameMs <= 0) {
        MoveSprite(id, xTwips, yTwips);  // waits its turn like any other call
        return;
    }
    TimelineStep step;
    step.animation = true;
    step.id = id;
    step.to = QPoint(xTwips, yTwips);
    step.steps = steps;
    m_timeline.push_back(step);
    // Alone on the timeline, it starts now; behind other steps, runTimeline starts it when its
    // turn comes.
    if (m_timeline.size() == 1)
        startAnimation(m_timeline.front());
}

void TableView::startAnimation(TimelineStep& step)
{
    // A call run by runTimeline may add an animation to an emptied timeline, which starts it on
    // the spot. runTimeline then finds it at the front and must not begin it again.
    if (step.shown > 0)
        return;  // already under way
    // Read only now, as steps ahead of it may have moved the sprite since the animation was asked
    // for.
    step.from = at(step.id).pos;
    // The first point shows without waiting for the timer. With 3 steps, points 2 and 3 follow on
    // the next two ticks, and the tick after those takes the step off the timeline.
    step.shown = 1;
    showPoint(step);
    if (!m_frames.isActive())
        m_frames.start(m_frameMs);
}

void TableView::showPoint(const TimelineStep& step)
{
    // Lets MoveSprite through although this animation is still on the timeline. The rollback
    // restores the former value, so nested replays do not clear the flag early.
    const QScopedValueRollback<bool> replaying(m_replaying, true);
    const QPoint point = AnimationPoint(step.from, step.to, step.shown, step.steps);
    MoveSprite(step.id, point.x(), point.y());
}

void TableView::nextFrame()
{
    if (m_timeline.empty()) {
        m_frames.stop();
        return;
    }
    TimelineStep& head = m_timeline.front();
    if (head.shown < head.steps) {
        ++head.shown;
        showPoint(head);
        return;
    }
    m_timeline.pop_front();
    runTimeline();
}

void TableView::runStep(TimelineStep step)
{
    // Jumps to the end point without the points between; this is how FinishAnimations cuts an
    // animation short.
    if (step.animation) {
        const QScopedValueRollback<bool> replaying(m_replaying, true);
        MoveSprite(step.id, step.to.x(), step.to.y());
    } else if (step.direct) {
        const QScopedValueRollback<bool> replaying(m_replaying, true);
        step.call();
    } else {
        // Code waiting for the table: what it asks takes its turn as usual.
        step.call();
    }
}

void TableView::runTimeline()
{
    // Every step leaves the timeline before it runs: a call may open a
    // window, whose events run the timeline on meanwhile.
    while (!m_timeline.empty()) {
        if (m_timeline.front().animation) {
            startAnimation(m_timeline.front());
            // The frame timer carries on from here and nextFrame comes back once the animation has
            // ended.
            return;
        }
        TimelineStep step = std::move(m_timeline.front());
        m_timeline.pop_front();
        runStep(std::move(step));
    }
    m_frames.stop();
    emit AnimationsFinished();
}

void TableView::FinishAnimations()
{
    if (m_timeline.empty())
        return;
    // Tests the timeline afresh on each round, so steps added by the calls themselves are run too.
    while (!m_timeline.empty()) {
        TimelineStep step = std::move(m_timeline.front());
        m_timeline.pop_front();
        runStep(std::move(step));
    }
    // A call run here may have started an animation, finished above as well.
    m_frames.stop();
    emit AnimationsFinished();
}

void TableView::AfterAnimations(std::function<void()> call)
{
    // With nothing pending the call runs before this method returns, so callers must be ready for
    // both timings.
    if (m_timeline.empty()) {
        call();
        return;
    }
    TimelineStep step;
    step.call = std::move(call);
    m_timeline.push_back(std::move(step));
}

// ---- Drawing ------------------------------------------------------------------

const QList<int>& TableView::order() const
{
    // Rebuilt only on demand. Code that changes whether a sprite is shown, or its z, has to set
    // m_orderStale, or painting and hit tests go on with the old list.
    if (m_orderStale) {
        m_order.clear();
        for (auto it = m_sprites.cbegin(); it != m_sprites.cend(); ++it)
            if (shown(*it))
                m_order.append(it.key());
        std::sort(m_order.begin(), m_order.end(), [this](int a, int b) {
            if (isCard(a) != isCard(b))
                return !isCard(a);  // markers first, below every card
            return m_sprites[a].z < m_sprites[b].z;
        });
        m_orderStale = false;
    }
    return m_order;
}

QList<SpriteId> TableView::DrawingOrder() const
{
    QList<SpriteId> ids;
    for (int k : order())
        ids.append(idOf(k));
    return ids;
}

QSize TableView::devicePictureSize() const
{
    // A card of 71 by 96 pixels at a ratio of 1.5 needs 106.5 by 144, rounded to 107 by 144.
    return (QSizeF(m_scale.CardPixels()) * devicePixelRatioF()).toSize();
}

QImage TableView::render(PictureRef picture, QSize device) const
{
    QImage image = m_source(picture, device);
    // Forces the exact size, even at a slight distortion, because the cache judges an image to be
    // current by comparing sizes.
    if (!image.isNull() && image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The picture at the current size when there is one; while the size
// settles, the one of the last size (drawn stretched).
QImage TableView::picture(PictureRef picture)
{
    const QSize device = devicePictureSize();
    const int k = pictureKey(picture);
    auto cached = m_images.constFind(k);
    if (cached != m_images.constEnd()) {
        // Catches a stale image that no timer is dealing with yet. Starting the timer at every
        // paint while it runs would put off its end again and again.
        if (cached->size() != device && !m_settle.isActive() && !m_renderer.isActive())
            m_settle.start();
        return *cached;
    }
    // A picture not in the cache is rendered right here, within the paint, even while the size is
    // still changing.
    const QImage image = render(picture, device);
    m_images.insert(k, image);
    return image;
}

bool TableView::PicturesSettled() const
{
    const QSize device = devicePictureSize();
    for (int k : order()) {
        auto cached = m_images.constFind(pictureKey(m_sprites[k].picture));
        if (cached == m_images.constEnd() || cached->size() != device)
            return false;
    }
    return true;
}

// Renders the shown pictures that are not of the current size, a slice of
// time at a time; pictures not shown are let go.
void TableView::renderSettledPictures()
{
    const QSize device = devicePictureSize();
    // Sprites with the same picture share one key, so a back shown by many cards is rendered once.
    QSet<int> shownPictures;
    for (int k : order())
        shownPictures.insert(pictureKey(m_sprites[k].picture));
    // Drops an image only when it is both unseen and of another size; unseen ones of the current
    // size are kept for later use.
    for (auto it = m_images.begin(); it != m_images.end();)
        it = shownPictures.contains(it.key()) || it->size() == device ? std::next(it) : m_images.erase(it);
    QElapsedTimer slice;
    slice.start();
    for (int k : std::as_const(shownPictures)) {
        auto cached = m_images.find(k);
        // Finished pictures are passed over, which is how a new slice picks up where the last one
        // stopped.
        if (cached != m_images.end() && cached->size() == device)
            continue;
        if (slice.elapsed() >= kRenderSliceMs) {
            // Shows what this slice has finished; the renderer's timer is still running and brings
            // the next one.
            update();
            return;  // the next slice goes on
        }
        m_images.insert(k, render(pictureOf(k), device));
    }
    m_renderer.stop();
    update();
    emit PicturesRendered();
}

void TableView::SetBackground(const TableBackground& background)
{
    m_background.Set(background);
    update();
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    m_background.Paint(painter, dirty, size(), m_tableColor, devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k : order()) {
        const Sprite& s = m_sprites[k];
        const QRect card = cardRect(s);
        // Sprites outside the dirty area are skipped before their picture is looked up, so they
        // cause no rendering.
        if (!card.intersects(dirty))
            continue;
        const QImage image = picture(s.picture);
        if (!image.isNull())
            painter.drawImage(card, image);
    }
    // Painted after the sprites, so that hint and marks lie on top of the cards.
    paintHint(painter);
    paintMarks(painter, dirty);
    if (!m_painted) {
        m_painted = true;
        emit FirstPainted();
    }
}

// ---- Pointer --------------------------------------------------------------------

std::optional<SpriteId> TableView::SpriteAt(const QPoint& pixel) const
{
    // Goes through the drawing order backwards, so the first sprite containing the point is the
    // one seen on top.
    const QList<int>& drawn = order();
    for (auto it = drawn.crbegin(); it != drawn.crend(); ++it)
        if (pixelRect(m_sprites[*it]).contains(pixel))
            return idOf(*it);
    return std::nullopt;
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Comes before the hit test, so that the press meets the cards where their animations end.
    FinishAnimations();
    m_pressedCard = -1;
    m_pressedStock = false;
    const std::optional<SpriteId> hit = SpriteAt(event->position().toPoint());
    if (!hit)
        return;
    if (hit->kind == SpriteKind::Card) {
        m_pressedCard = key(*hit);
        // Measured from the sprite's corner: a press at (1500, 2000) on a card at (1200, 1800)
        // reports (300, 200).
        const QPoint inside = toTwips(event->position().toPoint()) - SpritePos(*hit);
        setFocus(Qt::MouseFocusReason);
        emit CardPressed(short(hit->index), inside.x(), inside.y());
    } else if (hit->kind == SpriteKind::Stock) {
        m_pressedStock = true;
    }
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressedCard < 0)
        return;
    const SpriteId card = idOf(m_pressedCard);
    // Measured against the card's present position, not the one it had when pressed, so a card
    // moved along with the pointer changes the result.
    const QPoint inside = toTwips(event->position().toPoint()) - SpritePos(card);
    emit CardDragged(short(card.index), inside.x(), inside.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int card = m_pressedCard;
    const bool stock = m_pressedStock;
    // The gesture is cleared before any signal goes out, so slots already find it ended.
    m_pressedCard = -1;
    m_pressedStock = false;
    if (card >= 0) {
        emit CardReleased(short(idOf(card).index));
    } else if (stock) {
        const std::optional<SpriteId> hit = SpriteAt(event->position().toPoint());
        // The stock place must be on top at both press and release; sliding off it before letting
        // go cancels the click.
        if (hit && hit->kind == SpriteKind::Stock)
            emit StockPlaceClicked();
    }
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is the double-click alone.
    if (event->button() != Qt::LeftButton)
        return;
    FinishAnimations();
    // With no pressed card, the release that ends a double-click sends no CardReleased.
    m_pressedCard = -1;
    m_pressedStock = false;
    const std::optional<SpriteId> hit = SpriteAt(event->position().toPoint());
    if (hit && hit->kind == SpriteKind::Card)
        emit CardDoubleClicked(short(hit->index));
    // On the stock place the second press is a press like the first: the
    // release then redeals again.
    else if (hit && hit->kind == SpriteKind::Stock)
        m_pressedStock = true;
}

void TableView::keyPressEvent(QKeyEvent* event)
{
    // Done before the handler runs, so a key acts on the table as it stands after the animations.
    FinishAnimations();
    if (m_keyHandler && m_keyHandler(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    // Keys not taken get QWidget's usual handling, which lets them pass on to the parent widget.
    QWidget::keyPressEvent(event);
}
