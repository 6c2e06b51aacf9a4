// Pointer handling: press, drag, release with the two hit-test passes, double-click.
#include "engine/TableModel.h"

#include "core/App.h"
#include "core/Game.h"
#include "engine/Twips.h"
#include "engine/TableLayout.h"
#include "mainwindow/SoundEvents.h"

namespace {
constexpr short kPlayerSpeed = 1;  // animation steps of a player's move
}

// A press wakes a paused game and starts the clock even if it picks nothing up. The start position
// is kept for returnDrag, and the carried count is cleared so that a single card does not inherit
// the last run.
void TableModel::PressCard(short picID, int pressX, int pressY)
{
    Game& session = app::game();
    if (!session.Game_Running() || !validCard(picID)) return;
    if (session.PauseStatus()) session.PauseGame(false);
    if (!session.ClockRunning()) session.StartClock();
    if (m_dragging) return;

    ITableSurface& surface = app::surface();
    m_multiCount = 0;
    m_pressPoint = QPoint(pressX, pressY);
    m_origin = surface.SpritePos(CardSprite(picID));
    if (MouseDown(picID)) {
        m_dragging = true;
        surface.BringToFront(CardSprite(picID));
    }
}

void TableModel::DragCard(short picID, int x, int y)
{
    if (app::game().Game_Running() && m_dragging) MouseMove(picID, x, y);
}

// The result says that a drag ended, not that the card found a new pile; the sound plays in both
// cases.
bool TableModel::ReleaseCard(short picID)
{
    if (!app::game().Game_Running() || !m_dragging) return false;
    m_dragging = false;
    MouseUp(picID);
    app::sounds().MoveCard();
    return true;
}

// Returns whether a drag starts. A press on the stock deals at once and starts none, and neither
// does a card that PickUpCarried refuses with -1.
bool TableModel::MouseDown(short picID)
{
    if (Cell(picID) == area::Stock) {
        StockDeal();
        return false;
    }
    const short carried = PickUpCarried(picID);
    if (carried < 0) return false;
    if (carried > 0) {
        ITableSurface& surface = app::surface();
        const TablePlace place = CardPlace(picID);
        m_multiCount = carried;
        // Indexes run from 1, as in returnDrag, so that i is also the number of fan steps below
        // the held card.
        for (short i = 1; i <= carried; ++i) {
            m_carried[i] = GetPicID(place.Cell, place.Pile, place.Pos + i);
            surface.Attach(CardSprite(picID), CardSprite(m_carried[i]), 0, kFanStep * i);
        }
        // The held sprite grows to cover its run: with 3 carried cards it is 1440 + 3 * 250 = 2190
        // high.
        surface.SetSize(CardSprite(picID), kCardWidth, kCardHeight + kFanStep * carried);
    }
    return true;
}

// The press point stays fixed while the sprite moves, so x and y must be measured from the card's
// corner, as at the press. A press at (300, 400) followed by (350, 380) shifts the card by 50 and
// -20.
void TableModel::MouseMove(short picID, int x, int y)
{
    ITableSurface& surface = app::surface();
    const QPoint at = surface.SpritePos(CardSprite(picID));
    surface.MoveSprite(CardSprite(picID), at.x() + x - m_pressPoint.x(),
                       at.y() + y - m_pressPoint.y());
}

void TableModel::MouseUp(short picID)
{
    app::surface().SetSize(CardSprite(picID), kCardWidth, kCardHeight);
    const TableLayout& games = app::layout();
    // The strict pass tries every pile before the loose one starts, so a pile under the card's
    // centre wins over one that is merely touched. Within a pass the tableau comes before the
    // foundations.
    for (const bool loose : {false, true}) {
        for (short p = 0; p < games.Piles(area::Tableau); ++p) {
            const short top = GetTop(area::Tableau, p);
            if (OnTarget(picID, area::Tableau, p, top, loose) && TableauAccepts(picID, p)) {
                // A refused move does not end the search; later piles and the loose pass still get
                // their turn.
                if (MoveCard(picID, area::Tableau, p, top + 1, PlainMove, kPlayerSpeed,
                             m_multiCount, -1))
                    return;
            }
        }
        // Foundations take single cards only, so a run goes straight on to the next pass.
        if (m_multiCount != 0) continue;
        for (short p = 0; p < games.Piles(area::Foundation); ++p) {
            if (OnTarget(picID, area::Foundation, p, 0, loose) && FoundationAccepts(picID, p)) {
                if (MoveCard(picID, area::Foundation, p, GetTop(area::Foundation, p) + 1,
                             PlainMove, kPlayerSpeed, 0, -1))
                    return;
            }
        }
    }
    returnDrag(picID);
}

// Each carried sprite is released from the held card before it is moved to its own place, the
// second one 500 twips below the start. The table's records need no repair, since a drag moves
// only sprites.
void TableModel::returnDrag(short picID)
{
    ITableSurface& surface = app::surface();
    surface.MoveSprite(CardSprite(picID), m_origin.x(), m_origin.y());
    for (short i = 1; i <= m_multiCount; ++i) {
        const SpriteId carried = CardSprite(m_carried[i]);
        surface.Release(carried);
        surface.MoveSprite(carried, m_origin.x(), m_origin.y() + kFanStep * i);
    }
}

// Strict asks whether the card's centre lies inside the place, loose whether the two rectangles
// overlap; touching edges do not count. A card with its top at 500 has its centre at 1220, so
// strictly it fits places with tops between -220 and 1220, loosely between -940 and 1940.
bool TableModel::OnTarget(short picID, short cell, short pile, short pos, bool loose) const
{
    const QPoint a = app::surface().SpritePos(CardSprite(picID));
    const TableLayout& games = app::layout();
    const int bx = games.GetCordX(cell, pile, pos);
    const int by = games.GetCordY(cell, pile, pos);
    if (!loose) {
        const int mx = RoundToInt(a.x() + kCardWidth / 2.0);
        const int my = RoundToInt(a.y() + kCardHeight / 2.0);
        return bx < mx && mx < bx + kCardWidth && by < my && my < by + kCardHeight;
    }
    return by < a.y() + kCardHeight && a.y() < by + kCardHeight && bx < a.x() + kCardWidth
           && a.x() < bx + kCardWidth;
}

void TableModel::DoubleClick(short picID)
{
    if (app::game().Game_Status() != 1 || !validCard(picID)) return;
    const TablePlace place = CardPlace(picID);
    // Quick presses on the stock are each a press: the second of a
    // double-click deals the next card like the first.
    if (place.Cell == area::Stock) {
        // The press point does not matter here, because a stock press starts no drag.
        PressCard(picID, 0, 0);
        return;
    }
    if (place.Cell == area::Foundation) return;
    // Only a face-up top card can go, so the move carries nothing with it.
    if (FaceMode(picID) != -1 || place.Pos != GetTop(place.Cell, place.Pile)) return;
    for (short p = 0; p < app::layout().Piles(area::Foundation); ++p) {
        // The first foundation pile from the left that accepts the card ends the search.
        if (FoundationAccepts(picID, p)) {
            MoveCard(picID, area::Foundation, p, GetTop(area::Foundation, p) + 1, PlainMove,
                     kPlayerSpeed, 0, -1);
            return;
        }
    }
}
