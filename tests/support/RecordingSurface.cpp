/*
 * Keeps the state of each sprite in a hash by kind and index and changes it at once, without
 * drawing. Changes go through at(), which makes an entry when there is none, while questions go
 * through sprite(), which returns a copy and adds nothing. Stacking numbers come from one growing
 * counter, and carried sprites follow their carrier in both place and stacking.
 */
#include "support/RecordingSurface.h"

#include "engine/Twips.h"

#include <algorithm>

RecordingSurface::RecordingSurface()
{
    // Element 0 of every kind exists from the start, hidden.
    for (SpriteKind kind : {SpriteKind::Card, SpriteKind::Home, SpriteKind::Right, SpriteKind::Res,
                            SpriteKind::Stock, SpriteKind::Waste})
        at({kind, 0}).exists = true;
}

RecordingSurface::Sprite RecordingSurface::sprite(SpriteId id) const
{
    return m_sprites.value(key(id));
}

RecordingSurface::Sprite& RecordingSurface::at(SpriteId id)
{
    return m_sprites[key(id)];
}

bool RecordingSurface::isAbove(SpriteId a, SpriteId b) const
{
    // Stacking numbers count only between two cards or two markers: a card with z 1 still lies
    // above a stock marker with z 9.
    const bool aCard = a.kind == SpriteKind::Card;
    const bool bCard = b.kind == SpriteKind::Card;
    if (aCard != bCard) return aCard;
    return sprite(a).z > sprite(b).z;
}

int RecordingSurface::createdCount(SpriteKind kind) const
{
    int count = 0;
    for (auto it = m_sprites.cbegin(); it != m_sprites.cend(); ++it) {
        const SpriteId id = idOf(it.key());
        // Destroyed sprites keep their hash entry, so existence has to be tested as well.
        if (id.kind == kind && id.index > 0 && it->exists) ++count;
    }
    return count;
}

void RecordingSurface::CreateSprite(SpriteId id)
{
    Sprite& s = at(id);
    s = Sprite{};
    s.exists = true;
    s.z = m_nextZ++;  // a new sprite starts in front of its layer
}

void RecordingSurface::DestroySprite(SpriteId id)
{
    at(id) = Sprite{};
}

void RecordingSurface::MoveSprite(SpriteId id, int x, int y)
{
    ++moves;
    at(id).pos = QPoint(x, y);
    if (traceMoves) trace.append({id, QPoint(x, y)});
    // Only sprites hung directly on this one follow, and they add nothing to the move count or the
    // trace. With the carrier at (100, 200) and an offset of (0, 300), the carried sprite lands at
    // (100, 500).
    for (auto it = m_sprites.begin(); it != m_sprites.end(); ++it) {
        if (it->carried && it->carrier == id) it->pos = QPoint(x, y) + it->offset;
    }
}

void RecordingSurface::AnimateSprite(SpriteId id, int xTwips, int yTwips, int steps)
{
    // The start is read once, because each MoveSprite below changes the stored place. With no
    // steps the sprite stays where it is.
    const QPoint from = sprite(id).pos;
    for (int i = 1; i <= steps; ++i) {
        const QPoint point = AnimationPoint(from, QPoint(xTwips, yTwips), i, steps);
        MoveSprite(id, point.x(), point.y());
        ++animationSteps;
    }
}

void RecordingSurface::BringToFront(SpriteId id)
{
    at(id).z = m_nextZ++;
    // Carried sprites are drawn with their carrier, in the order they hang.
    QList<QPair<int, int>> carried;  // (dy offset, key)
    for (auto it = m_sprites.cbegin(); it != m_sprites.cend(); ++it)
        if (it->carried && it->carrier == id) carried.append({it->offset.y(), it.key()});
    // Pairs sort by vertical offset, then by key. Of two cards hanging at 600 and 300, the one at
    // 300 gets its number first and the one at 600 ends in front.
    std::sort(carried.begin(), carried.end());
    for (const auto& c : carried) m_sprites[c.second].z = m_nextZ++;
}

void RecordingSurface::SetVisible(SpriteId id, bool visible) { at(id).visible = visible; }

void RecordingSurface::SetPicture(SpriteId id, PictureRef picture)
{
    Sprite& s = at(id);
    s.picture = picture;
    s.hasPicture = true;
}

void RecordingSurface::SetSize(SpriteId id, int w, int h) { at(id).size = QSize(w, h); }

void RecordingSurface::Attach(SpriteId carrier, SpriteId carried, int dx, int dy)
{
    Sprite& s = at(carried);
    s.carried = true;
    s.carrier = carrier;
    s.offset = QPoint(dx, dy);
    s.pos = at(carrier).pos + s.offset;
}

void RecordingSurface::Release(SpriteId carried)
{
    // The place last given by the carrier stays; later moves of the carrier pass this sprite by.
    Sprite& s = at(carried);
    s.carried = false;
}
