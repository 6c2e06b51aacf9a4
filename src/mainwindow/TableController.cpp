// The drawn table: sprites, faces, backs and place markers follow the model.
#include "mainwindow/TableController.h"

#include "appearance/BackgroundSettings.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "platform/Pictures.h"

namespace {
constexpr int kAnyCard = 13;          // space-filling code: any card fills an empty pile
constexpr int kAnyPlaceMarker = 14;   // marker of a place that takes any card
constexpr int kNoRedealMarker = 15;
constexpr int kRedealMarker = 16;
}  // namespace

TableController::TableController(TableModel& table, Game& game, SoundEvents& sounds,
                                 Pictures& pictures, ITableSurface& surface)
    : m_table(table), m_game(game), m_sounds(sounds), m_pictures(pictures), m_surface(&surface)
{
}

// Element 0 of the Home, Right and Res kinds is only ever hidden by this class, so pile 0 maps to
// element 1. Stock and waste have one marker each and ignore the pile; an area not named here gets
// the waste marker.
SpriteId TableController::MarkerSprite(short cell, short pile)
{
    switch (cell) {
    case area::Tableau: return {SpriteKind::Home, pile + 1};
    case area::Foundation: return {SpriteKind::Right, pile + 1};
    case area::Reserve: return {SpriteKind::Res, pile + 1};
    case area::Stock: return {SpriteKind::Stock, 0};
    default: return {SpriteKind::Waste, 0};
    }
}

// Mode -1 means face up; every other mode shows the back in use.
void TableController::showFace(short picID)
{
    m_surface->SetPicture(CardSprite(picID), m_table.FaceMode(picID) == -1
                                                 ? PictureRef{PictureKind::Face, m_table.Face(picID)}
                                                 : PictureRef{PictureKind::Back, m_backPicture});
}

// Destroys elements 1..created, the ones CardsMade() created, and only hides element 0. The count
// drops to zero, so a second call destroys nothing.
void TableController::destroyMarkers(SpriteKind kind, int& created)
{
    for (int i = created; i >= 1; --i) m_surface->DestroySprite({kind, i});
    created = 0;
    m_surface->SetVisible({kind, 0}, false);
}

// m_carried keeps its old entries; with the count at 0 the loops over it do not reach them.
void TableController::resetDrag()
{
    m_dragging = false;
    m_multiCount = 0;
    m_attached.fill(false);
}

// The counterpart of CardsMade(), which creates card sprites from 1 upwards: sprite 0 is hidden
// and kept. TotalCards() must still give the count of the old deal here, or sprites are left
// behind.
void TableController::Clearing()
{
    ITableSurface& surface = *m_surface;
    for (short id = m_table.TotalCards() - 1; id >= 1; --id) surface.DestroySprite(CardSprite(id));
    surface.SetVisible(CardSprite(0), false);
    destroyMarkers(SpriteKind::Home, m_homeMarkers);
    destroyMarkers(SpriteKind::Right, m_rightMarkers);
    destroyMarkers(SpriteKind::Res, m_resMarkers);
    surface.SetVisible({SpriteKind::Stock, 0}, false);
    surface.SetVisible({SpriteKind::Waste, 0}, false);
    resetDrag();
    // Sprite 0 survives, so a height stretched by MouseDown() for a carried run would otherwise
    // pass into the next deal.
    surface.SetSize(CardSprite(0), TableModel::kCardWidth, TableModel::kCardHeight);
}

void TableController::CardsMade()
{
    ITableSurface& surface = *m_surface;
    m_backPicture = BackgroundSettings::GetDeckIndex();
    resetDrag();
    // Raising each card in turn leaves the highest card number on top.
    for (short b = 0; b < m_table.TotalCards(); ++b) {
        const SpriteId sprite = CardSprite(b);
        if (b > 0) surface.CreateSprite(sprite);
        surface.SetPicture(sprite, {PictureKind::Back, m_backPicture});
        surface.BringToFront(sprite);
    }
    const TableLayout& games = m_table.Layout();
    // The counts are kept so that Clearing() destroys exactly these markers, whatever the layout
    // says by then.
    m_rightMarkers = games.Piles(area::Foundation);
    m_homeMarkers = games.Piles(area::Tableau);
    m_resMarkers = games.Piles(area::Reserve);
    for (int i = 1; i <= m_rightMarkers; ++i) surface.CreateSprite({SpriteKind::Right, i});
    for (int i = 1; i <= m_homeMarkers; ++i) surface.CreateSprite({SpriteKind::Home, i});
    for (int i = 1; i <= m_resMarkers; ++i) surface.CreateSprite({SpriteKind::Res, i});
    m_pictures.FacesDone();
    showMarkers();
}

void TableController::showMarker(SpriteId sprite, short cell, short pile, short pos, int markerId)
{
    m_surface->SetPicture(sprite, {PictureKind::Marker, markerId});
    m_surface->MoveSprite(sprite, m_table.GetCordX(cell, pile, pos), m_table.GetCordY(cell, pile, pos));
    m_surface->SetVisible(sprite, true);
}

void TableController::showMarkers()
{
    const TableLayout& games = m_table.Layout();
    const int base = games.GoalType();
    for (short p = 0; p < games.Piles(area::Foundation); ++p)
        showMarker(MarkerSprite(area::Foundation, p), area::Foundation, p, 0, base);
    // Code 13 is not a marker picture of its own and becomes 14; other codes serve directly as the
    // picture number.
    const int homeMarker = games.EmptyNum() == kAnyCard ? kAnyPlaceMarker : games.EmptyNum();
    for (short p = 0; p < games.Piles(area::Tableau); ++p)
        showMarker(MarkerSprite(area::Tableau, p), area::Tableau, p, 0, homeMarker);
    if (games.Piles(area::Waste) > 0)
        showMarker(MarkerSprite(area::Waste, 0), area::Waste, 0, 0, kAnyPlaceMarker);
    m_pictures.PlacesDone();
    // Adding 14 turns the stock mark into a picture number: 1 gives 15, the no-redeal marker, and
    // 2 gives 16, the redeal marker.
    showMarker(MarkerSprite(area::Stock, 0), area::Stock, 0, 0, m_table.StockMark() + 14);
}

// The range is checked before m_attached is indexed, and the flag makes a second release of the
// same card do nothing.
void TableController::releaseCarried(short picID)
{
    if (picID < 0 || picID >= kMaxCards || !m_attached[picID]) return;
    m_attached[picID] = false;
    m_surface->Release(CardSprite(picID));
}

// Reads the card's place back from the model, so the model must have moved the card before it
// calls this.
void TableController::CardPlaced(short picID, short speed)
{
    const TablePlace at = m_table.CardPlace(picID);
    const int x = m_table.GetCordX(at.Cell, at.Pile, at.Pos);
    const int y = m_table.GetCordY(at.Cell, at.Pile, at.Pos);
    // A carried card is freed first, while it is still fixed to the dragged one, and then goes to
    // its own place.
    releaseCarried(picID);
    const SpriteId sprite = CardSprite(picID);
    m_surface->BringToFront(sprite);
    m_surface->SetVisible(sprite, true);
    // A speed of zero or less puts the card in place without animation.
    if (speed > 0) m_surface->AnimateSprite(sprite, x, y, speed);
    else m_surface->MoveSprite(sprite, x, y);
    showFace(picID);
    UpdateStockMarker();
}

void TableController::CardTurned(short picID) { showFace(picID); }

void TableController::RedealsUsedUp()
{
    m_surface->SetPicture(MarkerSprite(area::Stock, 0), {PictureKind::Marker, kNoRedealMarker});
}

void TableController::ShowAtOnce()
{
    if (m_surface->Animating()) m_surface->FinishAnimations();
}

// Face-up cards are left alone: they take the new back from m_backPicture when showFace() next
// shows them face down.
void TableController::ChangeDecks()
{
    m_backPicture = BackgroundSettings::GetDeckIndex();
    for (short id = m_table.TotalCards() - 1; id >= 0; --id)
        if (m_table.FaceMode(id) == 0)
            m_surface->SetPicture(CardSprite(id), {PictureKind::Back, m_backPicture});
}

// A top below 0 means an empty pile. With any other stock mark, or no running game, the marker
// keeps the picture it has.
void TableController::UpdateStockMarker()
{
    if (!m_game.Game_Running() || m_table.StockMark() != TableModel::kRedealPossible) return;
    const bool bothEmpty = m_table.GetTop(area::Stock, 0) < 0 && m_table.GetTop(area::Waste, 0) < 0;
    m_surface->SetPicture(MarkerSprite(area::Stock, 0),
                          {PictureKind::Marker, bothEmpty ? kNoRedealMarker : kRedealMarker});
}
