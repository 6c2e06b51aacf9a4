#pragma once
// A table surface for tests: draws nothing, lets no events run, and keeps
// what a player would see of every sprite (place, stacking order, picture,
// visibility, size, what it carries) plus counts of the calls made.
#include "platform/ITableSurface.h"

#include <QHash>
#include <QList>
#include <QSize>


class RecordingSurface : public ITableSurface {
public:
    struct Sprite {
        bool exists = false;
        bool visible = false;
        QPoint pos;
        QSize size{1065, 1440};
        PictureRef picture;
        bool hasPicture = false;
        quint64 z = 0;        // larger is nearer the front within its layer
        bool carried = false;
        SpriteId carrier;
        QPoint offset;
    };

    RecordingSurface();

    // The state of a sprite (a default, not existing one when never touched).
    Sprite sprite(SpriteId id) const;
    bool exists(SpriteId id) const { return sprite(id).exists; }
    bool isVisible(SpriteId id) const { return sprite(id).visible; }
    QPoint pos(SpriteId id) const { return sprite(id).pos; }
    PictureRef picture(SpriteId id) const { return sprite(id).picture; }
    // True when a is drawn above b (cards always lie above markers).
    bool isAbove(SpriteId a, SpriteId b) const;
    // Existing sprites of a kind beyond element 0.
    int createdCount(SpriteKind kind) const;

    // Call counts.
    int animationSteps = 0;
    int moves = 0;
    // Every place a sprite was put at, in order, while tracing is on.
    bool traceMoves = false;
    QList<QPair<SpriteId, QPoint>> trace;

    void CreateSprite(SpriteId id) override;
    void DestroySprite(SpriteId id) override;
    void MoveSprite(SpriteId id, int xTwips, int yTwips) override;
    QPoint SpritePos(SpriteId id) const override { return sprite(id).pos; }
    void BringToFront(SpriteId id) override;
    void SetVisible(SpriteId id, bool visible) override;
    void SetPicture(SpriteId id, PictureRef picture) override;
    void SetSize(SpriteId id, int widthTwips, int heightTwips) override;
    void Attach(SpriteId carrier, SpriteId carried, int dxTwips, int dyTwips) override;
    void Release(SpriteId carried) override;
    // Puts the sprite at every point of the animation at once, counting them.
    void AnimateSprite(SpriteId id, int xTwips, int yTwips, int steps) override;
    void FinishAnimations() override {}
    bool Animating() const override { return false; }
    void AfterAnimations(std::function<void()> call) override { call(); }

private:
    static int key(SpriteId id) { return int(id.kind) * 10000 + id.index; }
    static SpriteId idOf(int key) { return {SpriteKind(key / 10000), key % 10000}; }
    Sprite& at(SpriteId id);
    QHash<int, Sprite> m_sprites;
    quint64 m_nextZ = 1;
};
