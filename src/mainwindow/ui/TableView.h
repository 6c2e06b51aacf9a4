#pragma once
// The drawn table: one widget that paints every sprite of the rules engine
// itself, markers below cards, each layer in the order its sprites were
// brought to the front. Places are in twips (15 to a pixel); pictures are
// drawn at the screen's pixel density from pixmaps cached per picture and
// size. Only what changes is repainted.
//
// Presses, drags, releases and double-clicks on cards, and clicks on the
// stock place, come out as signals, in twips.
#include "platform/ITableSurface.h"
#include "platform/TableBackground.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>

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

    // Twips to pixels, to the nearest pixel.
    static int ToPixels(int twips);
    static QRect ToPixels(const QRect& twips);

    // Where pictures come from: an image for the picture at a size in
    // device pixels. By default the picture component's images, scaled.
    using PictureSource = std::function<QImage(PictureRef picture, QSize pixelSize)>;
    void SetPictureSource(PictureSource source);
    // Forgets every cached pixmap (after the pictures themselves changed).
    void ClearPictureCache();
    int CachedPictures() const { return int(m_pixmaps.size()); }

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

    // True while a move runs its animation or lets events run: the pointer
    // presses that arrive meanwhile are not taken.
    bool Busy() const { return m_depth > 0; }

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
    void AnimationStep() override;
    void ProcessEvents() override;

signals:
    // (x, y): the pointer inside the card's sprite, twips.
    void CardPressed(short picID, int xTwips, int yTwips);
    void CardDragged(short picID, int xTwips, int yTwips);
    void CardReleased(short picID);
    void CardDoubleClicked(short picID);
    void StockPlaceClicked();
    // The table was painted for the first time.
    void FirstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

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
    void repaint(const Sprite& s);
    QList<int> carriedBy(int carrierKey) const;
    const QList<int>& order() const;
    QPixmap pixmap(PictureRef picture);
    QPoint toTwips(const QPoint& pixel) const;

    QHash<int, Sprite> m_sprites;
    quint64 m_nextZ = 1;
    mutable QList<int> m_order;
    mutable bool m_orderStale = true;

    PictureSource m_source;
    QHash<QString, QPixmap> m_pixmaps;
    QColor m_tableColor{0, 64, 0};
    BackgroundPainter m_background;
    int m_frameMs = kFrameMs;
    int m_depth = 0;
    bool m_painted = false;

    // The gesture under way.
    int m_pressedCard = -1;
    bool m_pressedStock = false;
};
