#pragma once
// Between the table model and the drawn table: shows every change of the
// model on the surface (card sprites, their faces and backs, the place
// markers) and turns the player's presses, drags and double-clicks on the
// surface into moves of the model.
//
// TableController.cpp draws; TableControllerPointer.cpp handles the pointer.
#include "engine/TableDrawing.h"
#include "platform/ITableSurface.h"

#include <QPoint>
#include <array>

class Game;
class Pictures;
class SoundEvents;
class TableModel;

class TableController : public TableDrawing {
public:
    TableController(TableModel& table, Game& game, SoundEvents& sounds, Pictures& pictures,
                    ITableSurface& surface);

    // The surface the table is drawn on (the main window hands in its view).
    void SetSurface(ITableSurface& surface) { m_surface = &surface; }

    // The sprite that shows a card.
    static SpriteId CardSprite(short picID) { return {SpriteKind::Card, picID}; }
    // The marker sprite of a pile: tableau and foundation piles p use element p + 1.
    static SpriteId MarkerSprite(short cell, short pile);

    // ---- Drawing ------------------------------------------------------------
    void Clearing() override;
    void CardsMade() override;
    void CardPlaced(short picID, short speed) override;
    void CardTurned(short picID) override;
    void RedealsUsedUp() override;
    // Animations still to be shown end at once (the surface finishes them).
    void ShowAtOnce() override;
    // Takes the back anew from the deck setting for every face-down card.
    void ChangeDecks();
    // The half-second stock marker refresh: 15 with stock and waste empty, else 16.
    void UpdateStockMarker();

    // ---- Pointer -------------------------------------------------------------
    // What the main window hands in. The checks of the gesture (a game is
    // running, a paused game resumes, the clock starts, no second drag) are
    // made here. A press on a card sprite at (pressX, pressY) twips inside it:
    void PressCard(short picID, int pressX, int pressY);
    // Pointer motion at (x, y) twips inside the pressed sprite.
    void DragCard(short picID, int x, int y);
    // The release; true when it ended a drag (the move sound was raised).
    bool ReleaseCard(short picID);
    // A click on the stock place (the marker under an empty stock).
    void PressStockPlace();
    // A double-click: a face-up top card goes home when a foundation takes
    // it; on the stock it is one more press (a card dealt).
    void DoubleClick(short picID);

    // The steps of the gesture, for the card's current place.
    // MouseDown returns whether a drag started.
    bool MouseDown(short picID);
    void MouseMove(short picID, int x, int y);
    void MouseUp(short picID);
    bool OnTarget(short picID, short cell, short pile, short pos, bool loose) const;

    bool Dragging() const { return m_dragging; }
    short MultiCount() const { return m_multiCount; }
    // Carried card i, 1..MultiCount, from the one on the dragged card upwards.
    short Carried(int i) const { return m_carried[i]; }
    QPoint PressPoint() const { return m_pressPoint; }
    QPoint Origin() const { return m_origin; }
    // The deck index whose back face-down cards show.
    int BackPicture() const { return m_backPicture; }

private:
    static constexpr int kMaxCards = 52;

    void showFace(short picID);
    void showMarker(SpriteId sprite, short cell, short pile, short pos, int markerId);
    void showMarkers();
    void destroyMarkers(SpriteKind kind, int& created);
    void returnDrag(short picID);
    void resetDrag();
    void releaseCarried(short picID);

    TableModel& m_table;
    Game& m_game;
    SoundEvents& m_sounds;
    Pictures& m_pictures;
    ITableSurface* m_surface;

    int m_backPicture = 7;
    // Marker sprites created by the deal beyond element 0.
    int m_homeMarkers = 0;
    int m_rightMarkers = 0;
    int m_resMarkers = 0;

    // Drag state; m_attached marks the carried cards still fixed to the dragged one.
    bool m_dragging = false;
    short m_multiCount = 0;
    std::array<bool, kMaxCards> m_attached{};
    QPoint m_pressPoint;
    QPoint m_origin;
    std::array<short, kMaxCards + 1> m_carried{};
};
