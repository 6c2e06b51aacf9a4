#pragma once
// The drawn table as the rules engine sees it: sprites placed in twips.
// The main window's table view implements it; tests use a recording double.
// The model decides where sprites go and how many animation points a move
// has; the surface decides how long one animation point lasts.
//
// The model changes at once; the surface shows the change in its own time.
// While an animation runs, everything asked of the surface afterwards waits
// its turn, so the table is drawn in the order the moves were made.
//
// Element 0 of every sprite kind always exists; the deal creates the others.
// Place markers (every kind but Card) always lie below the cards; among
// sprites of one layer the one brought to the front last covers the others.
#include <QPoint>

#include <functional>

enum class SpriteKind {
    Card,   // one per PicID (PicCD)
    Home,   // empty-place marker of a tableau pile (PicHome)
    Right,  // empty-place marker of a foundation pile (PicRight)
    Res,    // empty-place marker of a reserve pile (PicRes)
    Stock,  // the stock place (PicStock)
    Waste   // the waste place (PicWaste)
};

struct SpriteId {
    SpriteKind kind = SpriteKind::Card;
    int index = 0;
    friend bool operator==(const SpriteId&, const SpriteId&) = default;
};

enum class PictureKind {
    Face,    // id 1..52
    Back,    // id = deck index
    Marker   // id 0..16
};

struct PictureRef {
    PictureKind kind = PictureKind::Marker;
    int id = 0;
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

class ITableSurface {
public:
    virtual ~ITableSurface() = default;

    virtual void CreateSprite(SpriteId id) = 0;
    virtual void DestroySprite(SpriteId id) = 0;
    virtual void MoveSprite(SpriteId id, int xTwips, int yTwips) = 0;
    virtual QPoint SpritePos(SpriteId id) const = 0;
    virtual void BringToFront(SpriteId id) = 0;
    virtual void SetVisible(SpriteId id, bool visible) = 0;
    virtual void SetPicture(SpriteId id, PictureRef picture) = 0;
    virtual void SetSize(SpriteId id, int widthTwips, int heightTwips) = 0;

    // A carried sprite follows its carrier at the given offset until released,
    // and is drawn (and brought to the front) with it. Released, it keeps its
    // place on the table. Releasing a sprite that is not carried does nothing.
    virtual void Attach(SpriteId carrier, SpriteId carried, int dxTwips, int dyTwips) = 0;
    virtual void Release(SpriteId carried) = 0;

    // Moves a sprite to (x, y) through `steps` evenly spaced points from
    // where it stands when its turn comes, the last one at the place; each
    // point shows for about one frame.
    virtual void AnimateSprite(SpriteId id, int xTwips, int yTwips, int steps) = 0;
    // Shows the end of every animation at once, and everything waiting for it.
    virtual void FinishAnimations() = 0;
    virtual bool Animating() const = 0;
    // Runs `call` once everything asked of the surface so far has been shown.
    virtual void AfterAnimations(std::function<void()> call) = 0;
};
