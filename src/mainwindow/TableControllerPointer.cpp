// Pointer handling: press, drag, release with the two hit-test passes,
// double-click, the stock place.
#include "mainwindow/TableController.h"

#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "engine/Twips.h"
#include "appearance/SoundEvents.h"

namespace {
constexpr short kPlayerSpeed = 1;  // animation steps of a player's move
constexpr short kCardWidth = TableModel::kCardWidth;
constexpr short kCardHeight = TableModel::kCardHeight;
constexpr short kFanStep = TableModel::kFanStep;
}

// A press resumes a paused game and starts the clock even when no drag comes of it, as on the
// stock.
void TableController::PressCard(short picID, int pressX, int pressY)
{
    Game& session = m_game;
    if (!session.Game_Running() || picID < 0 || picID >= m_table.TotalCards()) return;
    if (session.PauseStatus()) session.PauseGame(false);
    if (!session.ClockRunning()) session.StartClock();
    if (m_dragging) return;

    ITableSurface& surface = *m_surface;
    // MouseDown() sets the count only for a run of cards. A count left from an earlier drag would
    // make MouseUp() pass over the foundations for a single card.
    m_multiCount = 0;
    m_pressPoint = QPoint(pressX, pressY);
    // Taken before anything moves; returnDrag() puts the cards back here when no pile accepts
    // them.
    m_origin = surface.SpritePos(CardSprite(picID));
    if (MouseDown(picID)) {
        m_dragging = true;
        surface.BringToFront(CardSprite(picID));
    }
}

void TableController::DragCard(short picID, int x, int y)
{
    if (m_game.Game_Running() && m_dragging) MouseMove(picID, x, y);
}

// The sound is raised for every ended drag, also when the cards went back to where they came from.
bool TableController::ReleaseCard(short picID)
{
    if (!m_game.Game_Running() || !m_dragging) return false;
    m_dragging = false;
    MouseUp(picID);
    m_sounds.MoveCard();
    return true;
}

bool TableController::MouseDown(short picID)
{
    if (m_table.Cell(picID) == area::Stock) {
        m_table.StockDeal();
        return false;
    }
    // Negative: the card cannot be picked up. Zero: it moves alone. Otherwise the number of cards
    // lying on it that move along.
    const short carried = m_table.PickUpCarried(picID);
    if (carried < 0) return false;
    if (carried > 0) {
        ITableSurface& surface = *m_surface;
        const TablePlace place = m_table.CardPlace(picID);
        m_multiCount = carried;
        for (short i = 1; i <= carried; ++i) {
            // Slot 0 of m_carried stays unused: carried card i lies i positions above the pressed
            // one and is drawn i fan steps lower, so the second hangs 2 * kFanStep down.
            m_carried[i] = m_table.GetPicID(place.Cell, place.Pile, place.Pos + i);
            surface.Attach(CardSprite(picID), CardSprite(m_carried[i]), 0, kFanStep * i);
            m_attached[m_carried[i]] = true;
        }
        // The dragged sprite grows to cover the fan: two carried cards add two fan steps of
        // height. MouseUp() sets it back.
        surface.SetSize(CardSprite(picID), kCardWidth, kCardHeight + kFanStep * carried);
    }
    return true;
}

// x and y are measured inside the sprite, so their distance from the press point is what the
// sprite still has to move. Pressed at 100 with motion at 130, it moves by 30, which puts the
// pointer at 100 again.
void TableController::MouseMove(short picID, int x, int y)
{
    ITableSurface& surface = *m_surface;
    const QPoint at = surface.SpritePos(CardSprite(picID));
    surface.MoveSprite(CardSprite(picID), at.x() + x - m_pressPoint.x(),
                       at.y() + y - m_pressPoint.y());
}

void TableController::MouseUp(short picID)
{
    m_surface->SetSize(CardSprite(picID), kCardWidth, kCardHeight);
    const TableLayout& games = m_table.Layout();
    // The strict pass runs over all piles before the loose one, so a pile under the card's centre
    // wins over one that is merely touched. When MoveCard() returns false the search goes on.
    for (const bool loose : {false, true}) {
        for (short p = 0; p < games.Piles(area::Tableau); ++p) {
            const short top = m_table.GetTop(area::Tableau, p);
            if (OnTarget(picID, area::Tableau, p, top, loose) && m_table.TableauAccepts(picID, p)) {
                if (m_table.MoveCard(picID, area::Tableau, p, top + 1, TableModel::PlainMove, kPlayerSpeed,
                             m_multiCount, -1))
                    return;
            }
        }
        // A run of cards cannot go to a foundation; continue leads on to the loose pass over the
        // tableau.
        if (m_multiCount != 0) continue;
        for (short p = 0; p < games.Piles(area::Foundation); ++p) {
            if (OnTarget(picID, area::Foundation, p, 0, loose) && m_table.FoundationAccepts(picID, p)) {
                if (m_table.MoveCard(picID, area::Foundation, p, m_table.GetTop(area::Foundation, p) + 1,
                             TableModel::PlainMove, kPlayerSpeed, 0, -1))
                    return;
            }
        }
    }
    returnDrag(picID);
}

// Each carried card is released before it is placed, and it is placed by its own fan step from
// m_origin, so the run lies as it did before the press.
void TableController::returnDrag(short picID)
{
    ITableSurface& surface = *m_surface;
    surface.MoveSprite(CardSprite(picID), m_origin.x(), m_origin.y());
    for (short i = 1; i <= m_multiCount; ++i) {
        releaseCarried(m_carried[i]);
        surface.MoveSprite(CardSprite(m_carried[i]), m_origin.x(), m_origin.y() + kFanStep * i);
    }
}

// The strict test wants the centre of the dragged card inside the target card, the loose one any
// overlap; edges that only touch count in neither. A card three quarters of a width to the side at
// the same height fails the first test and passes the second.
bool TableController::OnTarget(short picID, short cell, short pile, short pos, bool loose) const
{
    const QPoint a = m_surface->SpritePos(CardSprite(picID));
    const int bx = m_table.GetCordX(cell, pile, pos);
    const int by = m_table.GetCordY(cell, pile, pos);
    if (!loose) {
        const int mx = RoundToInt(a.x() + kCardWidth / 2.0);
        const int my = RoundToInt(a.y() + kCardHeight / 2.0);
        return bx < mx && mx < bx + kCardWidth && by < my && my < by + kCardHeight;
    }
    return by < a.y() + kCardHeight && a.y() < by + kCardHeight && bx < a.x() + kCardWidth
           && a.x() < bx + kCardWidth;
}

void TableController::DoubleClick(short picID)
{
    if (m_game.Game_Status() != 1 || picID < 0 || picID >= m_table.TotalCards()) return;
    const TablePlace place = m_table.CardPlace(picID);
    // Quick presses on the stock are each a press: the second of a
    // double-click deals the next card like the first.
    if (place.Cell == area::Stock) {
        // The press point does not matter here, as a press on the stock starts no drag.
        PressCard(picID, 0, 0);
        return;
    }
    if (place.Cell == area::Foundation) return;
    // Only a face-up card with nothing on it may go home.
    if (m_table.FaceMode(picID) != -1 || place.Pos != m_table.GetTop(place.Cell, place.Pile)) return;
    // Foundations are tried from pile 0 upwards and the first that accepts the card gets it, so an
    // ace with several free places takes the lowest one that accepts it.
    for (short p = 0; p < m_table.Layout().Piles(area::Foundation); ++p) {
        if (m_table.FoundationAccepts(picID, p)) {
            m_table.MoveCard(picID, area::Foundation, p, m_table.GetTop(area::Foundation, p) + 1, TableModel::PlainMove,
                     kPlayerSpeed, 0, -1);
            return;
        }
    }
}

void TableController::PressStockPlace()
{
    if (m_game.Game_Running()) m_table.Redeal();
}
