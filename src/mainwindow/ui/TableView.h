#pragma once
// The drawn table: one widget that paints every sprite of the rules engine
// itself, markers below cards, each layer in the order its sprites were
// brought to the front. Places are in twips, drawn at one scale for the
// whole table: 15 twips to a pixel, or fitted to the view (TableScale).
// Pictures are drawn at the screen's pixel density from images kept one per
// picture; when the scale changes they are drawn stretched until the size
// has settled, then rendered again at the new size a few at a time. Only
// what changes is repainted.
//
// Presses, drags, releases and double-clicks on cards, and clicks on the
// stock place, come out as signals, in twips. Keys go to a handler; the
// keyboard's focus and the cards it holds are marked on the table.
#include "mainwindow/TableScale.h"
#include "platform/ITableSurface.h"
#include "platform/TableBackground.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

class TableView : public QWidget, public ITableSurface {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kCardWidth = 1065;  // twips
    static constexpr int kCardHeight = 1440;
    // One animation point lasts about one frame.
    static constexpr int kFrameMs = 15;

    explicit TableView(QWidget* parent = nullptr);

    // Twips to pixels at the fixed size, to the nearest pixel.
    static int ToPixels(int twips);
    static QRect ToPixels(const QRect& twips);

    // Fitted: the whole layout of the game fits the view, which then asks
    // for the size of a readable table at least. Otherwise the fixed size.
    void SetFitToWindow(bool fit);
    bool FitToWindow() const { return m_fit; }
    // The area the table must show, twips; by default the current game's.
    void SetTableBounds(const QRect& twips);
    const TableScale::Scale& Scale() const { return m_scale; }
    // How long the size must stay the same before pictures are rendered
    // at it (the view draws stretched pictures meanwhile).
    void SetSettleMs(int ms) { m_settle.setInterval(ms); }
    // True once every shown picture is drawn from an image of its size.
    bool PicturesSettled() const;

    // Where pictures come from: an image for the picture at a size in
    // device pixels. By default the picture component's images, scaled.
    using PictureSource = std::function<QImage(PictureRef picture, QSize pixelSize)>;
    void SetPictureSource(PictureSource source);
    // Forgets every cached picture (after the pictures themselves changed).
    void ClearPictureCache();
    int CachedPictures() const { return int(m_images.size()); }
    qint64 CachedPictureBytes() const;

    void SetTableColor(const QColor& color);
    // What lies behind the cards; the table colour shows where it leaves room.
    void SetBackground(const TableBackground& background);
    const BackgroundPainter& Background() const { return m_background; }
    void SetFrameMs(int ms) { m_frameMs = ms; }

    // The visible sprite drawn top-most at a point in pixels.
    std::optional<SpriteId> SpriteAt(const QPoint& pixel) const;
    // Visible sprites from back to front.
    QList<SpriteId> DrawingOrder() const;
    // Where a sprite is drawn, in pixels.
    QRect PixelRect(SpriteId id) const;
    bool IsVisible(SpriteId id) const;

    // Keys pressed on the table go here first; true when it took the key.
    using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    void SetKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    // The keyboard's focus (a card or an empty place's marker) and the
    // cards it has picked up; no focus hides the marks.
    void SetKeyboardMarks(std::optional<SpriteId> focus, const QList<SpriteId>& held);
    std::optional<SpriteId> FocusMark() const { return m_focusMark; }
    // A hint: the cards of a move and the card or empty place they go to,
    // framed, with an arrow between them. Empty `moving` hides it.
    void SetHintMarks(const QList<SpriteId>& moving, std::optional<SpriteId> target);
    const QList<SpriteId>& HintMoving() const { return m_hintMoving; }
    std::optional<SpriteId> HintTarget() const { return m_hintTarget; }
    // A short note shown over the table for a moment and given to screen
    // readers ("The Seven of Clubs cannot go on foundation 2.").
    // Not visible: for screen readers only.
    void ShowNote(const QString& text, bool visible = true);
    QString Note() const { return m_note; }
    // What screen readers are told: the name of each pile and which one
    // holds the focus, with the focused card's name.
    void SetAccessiblePiles(const QStringList& piles, int focused, const QString& focusName);
    const QStringList& AccessiblePiles() const { return m_accessiblePiles; }
    int AccessibleFocus() const { return m_accessibleFocus; }
    QString AccessibleFocusName() const { return m_accessibleFocusName; }

    // ---- ITableSurface ----
    void CreateSprite(SpriteId id) override;
    void DestroySprite(SpriteId id) override;
    void MoveSprite(SpriteId id, int xTwips, int yTwips) override;
    QPoint SpritePos(SpriteId id) const override;
    void BringToFront(SpriteId id) override;
    void SetVisible(SpriteId id, bool visible) override;
    void SetPicture(SpriteId id, PictureRef picture) override;
    void SetSize(SpriteId id, int widthTwips, int heightTwips) override;
    void Attach(SpriteId carrier, SpriteId carried, int dxTwips, int dyTwips) override;
    void Release(SpriteId carried) override;
    // Animations play one after another on a timer, one point a frame;
    // what is asked meanwhile waits its turn. A press or a key finishes
    // them at once first.
    void AnimateSprite(SpriteId id, int xTwips, int yTwips, int steps) override;
    void FinishAnimations() override;
    bool Animating() const override { return !m_timeline.empty(); }
    void AfterAnimations(std::function<void()> call) override;

signals:
    // (x, y): the pointer inside the card's sprite, twips.
    void CardPressed(short picID, int xTwips, int yTwips);
    void CardDragged(short picID, int xTwips, int yTwips);
    void CardReleased(short picID);
    void CardDoubleClicked(short picID);
    void StockPlaceClicked();
    // The table was painted for the first time.
    void FirstPainted();
    // The scale changed (a new game, a resize, the fit switched).
    void Rescaled();
    // Every shown picture has been rendered at the settled size.
    void PicturesRendered();
    // The last animation asked for has been shown.
    void AnimationsFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Sprite {
        bool exists = false;
        bool visible = false;
        QPoint pos;  // twips
        QSize size{kCardWidth, kCardHeight};
        PictureRef picture;
        bool hasPicture = false;
        quint64 z = 0;
        bool carried = false;
        int carrier = -1;  // key of the carrier
        QPoint offset;
    };

    static int key(SpriteId id) { return int(id.kind) * 10000 + id.index; }
    static SpriteId idOf(int key) { return {SpriteKind(key / 10000), key % 10000}; }
    static bool isCard(int key) { return key < 10000; }

    Sprite& at(SpriteId id);
    const Sprite* find(SpriteId id) const;
    bool shown(const Sprite& s) const { return s.exists && s.visible && s.hasPicture; }
    QRect pixelRect(const Sprite& s) const;
    QRect cardRect(const Sprite& s) const;
    void repaint(const Sprite& s);
    QList<int> carriedBy(int carrierKey) const;
    const QList<int>& order() const;
    QPoint toTwips(const QPoint& pixel) const;
    void refit();
    void tableChanged();
    QSize devicePictureSize() const;
    QImage picture(PictureRef picture);
    QImage render(PictureRef picture, QSize device) const;
    void renderSettledPictures();
    void paintMarks(QPainter& painter, const QRect& dirty);
    void paintHint(QPainter& painter);
    QRect markRect(SpriteId id) const;
    // Every pixel the focus and held marks cover as things stand.
    QRegion marksRegion() const;
    // Repaints where the marks were and where they are now, when that
    // differs (a hint: the whole table): after the marks, a sprite they
    // frame or the scale changed.
    void marksChanged();

    // One entry of the timeline: a call that waits its turn, or an animation.
    struct TimelineStep {
        std::function<void()> call;
        bool animation = false;
        bool direct = false;  // one of the surface's own calls
        SpriteId id;
        QPoint to;
        int steps = 0;
        int shown = 0;
        QPoint from;
    };
    // True when the call was queued behind an animation still to be shown.
    bool waitsItsTurn(std::function<void()> call);
    void startAnimation(TimelineStep& step);
    void showPoint(const TimelineStep& step);
    void nextFrame();
    void runStep(TimelineStep step);
    // Runs the waiting calls up to the next animation, which starts.
    void runTimeline();

    QHash<int, Sprite> m_sprites;
    quint64 m_nextZ = 1;
    mutable QList<int> m_order;
    mutable bool m_orderStale = true;

    PictureSource m_source;
    QHash<int, QImage> m_images;  // one per picture, at the size last rendered
    bool m_fit = false;
    QRect m_bounds;
    bool m_boundsGiven = false;
    TableScale::Scale m_scale;
    QTimer m_settle;
    QTimer m_renderer;
    KeyHandler m_keyHandler;
    std::optional<SpriteId> m_focusMark;
    QList<SpriteId> m_heldMarks;
    QList<SpriteId> m_hintMoving;
    std::optional<SpriteId> m_hintTarget;
    // Where the marks were last asked to be painted, pixels.
    QRegion m_marksShown;
    QString m_note;
    QTimer m_noteTimer;
    QStringList m_accessiblePiles;
    int m_accessibleFocus = -1;
    QString m_accessibleFocusName;
    QColor m_tableColor{0, 64, 0};
    BackgroundPainter m_background;
    int m_frameMs = kFrameMs;
    std::deque<TimelineStep> m_timeline;
    QTimer m_frames;
    // Set while the timeline itself makes its calls.
    bool m_replaying = false;
    bool m_painted = false;

    // The gesture under way.
    int m_pressedCard = -1;
    bool m_pressedStock = false;
};
