#pragma once
// The table of the running game and its rules: where every card lies, which
// way up, the sprite that shows it, the deal, the move rules, the pointer
// handling, the stock and the automatic moves.
//
// The implementation is split by job: TableModel.cpp (table model and moves),
// TableModelDeal.cpp, TableModelRules.cpp, TableModelPointer.cpp, TableModelStock.cpp and
// TableModelAuto.cpp.
#include "engine/TableAddress.h"
#include "engine/TableListener.h"
#include "platform/ITableSurface.h"

#include <QPoint>
#include <QVariant>
#include <array>
#include <cstdint>
#include <vector>

class TableModel {
public:
    static constexpr short kCardWidth = 1065;   // twips
    static constexpr short kCardHeight = 1440;
    static constexpr short kFanStep = 250;      // carried cards of a drag
    static constexpr int kMaxPiles = 21;        // piles per area in Tops
    static constexpr int kMaxCards = 52;

    // Move kinds (tMod).
    enum MoveKind : std::int32_t {
        PlainMove = 0,
        StockDealt = 1,
        RedealReturned = 2,
        UncoveredTurned = 3,
        JournalMove = 4
    };

    TableModel();

    // The game the table tells of its moves (none: every move allowed, nothing kept).
    void SetListener(TableListener* listener) { m_listener = listener ? listener : &m_noListener; }

    // ---- Deal ----------------------------------------------------------
    // Builds the table of a new deal from the current layout (TableLayout) and
    // the game number: a whole number or the text of one. A text that is not
    // a number is refused with a message before any card moves (false).
    bool Init(const QVariant& gameNo);
    QVariant GameNo() const { return m_gameNo; }
    short TotalCards() const { return m_totalCards; }
    // The rank that may start an empty foundation pile.
    short BaseCard() const { return m_baseCard; }
    // The deck index whose back face-down cards show.
    int BackPicture() const { return m_backPicture; }

    // ---- Read accessors -------------------------------------------------
    // A PicID outside the deal reads as Cell -1 and rank, suit -1.
    short Cell(short picID) const { return card(picID).Cell; }
    short Pile(short picID) const { return card(picID).Pile; }
    short Pos(short picID) const { return card(picID).Pos; }
    short FaceMode(short picID) const { return card(picID).FaceMode; }
    short Num(short picID) const { return card(picID).Num; }
    short Suit(short picID) const { return card(picID).Suit; }
    short Suitpile(short picID) const { return card(picID).Suitpile; }
    short Color(short picID) const { return (card(picID).Suit & 1) ? 1 : 0; }
    // Face picture 1..52.
    short Face(short picID) const { return card(picID).Face; }
    TablePlace CardPlace(short picID) const;

    // Top position of a pile, -1 when empty or when the game has no such pile.
    short GetTop(short cell, short pile) const
    {
        if (cell < 0 || cell >= area::Count || pile < 0 || pile >= kMaxPiles) return -1;
        return m_tops[cell][pile];
    }
    // PicID at a place, -1 when no card lies there.
    short GetPicID(short cell, short pile, short pos) const
    {
        if (cell < 0 || cell >= area::Count) return -1;
        return m_grid[cell].At(pile, pos);
    }
    // PicID of the top card; ask only for a non-empty pile.
    short GetTopPicID(short cell, short pile) const
    {
        return GetPicID(cell, pile, GetTop(cell, pile));
    }
    // Face-down cards in tableau pile `pile`.
    short ClosedCards(short pile) const;
    // Cards on the foundation piles 0 to 7.
    short CardsHome() const;

    // ---- Changing the table ----------------------------------------------
    // FMode -1 shows the face, any other value the back.
    void ChangeFaceMode(short picID, short fMode);
    // Takes the back anew from the deck setting for every face-down card.
    void ChangeDecks();
    // Empties the table: sprites and markers go, every pile is empty.
    void ClearAll();
    // Moves a card and the mCards cards lying on it to (dCell, dPile, dPos),
    // dPos being the destination's top + 1. Unless tMod is 4 (a journal
    // step) the listener may refuse it and is told of it, and an uncovered
    // tableau card turns up; then the automatic moves and the win check run. A move to a full foundation pile, or one whose source or
    // destination does not exist on this table, does nothing.
    // Returns whether the card moved.
    bool MoveCard(short picID, short dCell, short dPile, short dPos, std::int32_t tMod,
                  short speed, short mCards, short dFace);
    // Puts one card at a place with `speed` animation steps; `remove` says
    // whether it leaves the place it occupies.
    void PlaceCard(short picID, short cell, short pile, short pos, short speed, short fMode,
                   bool remove);

    // ---- Move rules ------------------------------------------------------
    // May card `upper` lie directly on card `lower` under an order code.
    bool OrderFits(short lower, short upper, int order, bool wrap) const;
    // iNum: 1 up, -1 down, 0 either; colorSuit: 1 same suit, 2 other colour,
    // 3 any, 4 different suit, 5 same colour.
    bool CheckNum(short lower, short upper, int iNum, int colorSuit, bool wrap) const;
    // Do the n cards lying on tableau card picID form a movable run.
    bool IsRun(short picID, short n) const;
    // Would tableau pile `pile` take the card (with what lies on it).
    bool TableauAccepts(short picID, short pile) const;
    // Would foundation pile `pile` take the single card.
    bool FoundationAccepts(short picID, short pile) const;
    // How many cards would travel on picID if it were picked up now;
    // -1 when it cannot be picked up (stock cards, face-down cards, covered
    // cards that are not the start of a run).
    short PickUpCarried(short picID) const;

    // ---- Pointer -----------------------------------------------------------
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

    // The steps of the gesture, for the card's current place.
    // MouseDown returns whether a drag started.
    bool MouseDown(short picID);
    void MouseMove(short picID, int x, int y);
    void MouseUp(short picID);
    bool OnTarget(short picID, short cell, short pile, short pos, bool loose) const;
    // A double-click: a face-up top card goes home when a foundation takes
    // it; on the stock it is one more press (a card dealt).
    void DoubleClick(short picID);

    bool Dragging() const { return m_dragging; }
    short MultiCount() const { return m_multiCount; }
    // Carried card i, 1..MultiCount, from the one on the dragged card upwards.
    short Carried(int i) const { return m_carried[i]; }
    QPoint PressPoint() const { return m_pressPoint; }
    QPoint Origin() const { return m_origin; }

    // ---- Stock, waste and redeal -----------------------------------------
    // The top stock card goes to the waste face up (one card per press).
    void StockDeal();
    // Returns the whole waste to the stock face down as one journal step.
    void RedealWS();
    // The half-second stock marker refresh: 15 with stock and waste empty, else 16.
    void UpdateStockMarker();

    // ---- Automatic moves and the win -------------------------------------
    void AutoMoveCheck();
    bool TryFoundation(short picID);

    // The sprite that shows a card.
    static SpriteId CardSprite(short picID) { return {SpriteKind::Card, picID}; }
    // The marker sprite of a pile: tableau and foundation piles p use element p + 1.
    static SpriteId MarkerSprite(short cell, short pile);

private:
    struct Card {
        short Num = -1;
        short Suit = -1;
        short Suitpile = -1;
        short FaceMode = 0;
        short Face = 0;
        short Cell = -1;
        short Pile = -1;
        short Pos = -1;
    };

    // PicIDs of one area, indexed (pile, position); -1 where no card lies.
    class PileGrid {
    public:
        void Reset(int piles, int positions);
        int Piles() const { return m_piles; }
        int Positions() const { return m_positions; }
        short At(int pile, int pos) const
        {
            if (pile < 0 || pile >= m_piles || pos < 0 || pos >= m_positions) return -1;
            return m_slots[std::size_t(pile) * m_positions + pos];
        }
        void Set(int pile, int pos, short picID);
        // Makes room for `pos`, keeping all contents.
        void GrowPile(int pos);
    private:
        int m_piles = 0;
        int m_positions = 0;
        std::vector<short> m_slots;
    };

    const Card& card(short picID) const
    {
        static const Card none;
        return validCard(picID) ? m_cards[picID] : none;
    }
    bool validCard(short picID) const { return picID >= 0 && picID < m_totalCards; }
    bool pileExists(short cell, short pile) const;
    bool movePossible(short picID, short dCell, short dPile, short dPos, short mCards) const;
    void recordPlace(short picID, short cell, short pile, short pos, short fMode, bool remove);
    void winCheck();

    void resetTable();
    void makeCards(const std::vector<short>& shuffled);
    void dealBaseCards();
    void showMarkers();
    void fillStock();
    void dealTableau();
    void showMarker(SpriteId sprite, short cell, short pile, short pos, int markerId);
    void destroyMarkers(SpriteKind kind, int& created);

    void returnDrag(short picID);
    bool foundationTakes(short picID, short pile, int order) const;
    static bool fits(const Card& lower, const Card& upper, int iNum, int colorSuit, bool wrap);

    std::vector<Card> m_cards;
    std::array<PileGrid, area::Count> m_grid;
    std::array<std::array<short, kMaxPiles>, area::Count> m_tops;
    short m_totalCards = 0;
    short m_baseCard = 0;
    int m_backPicture = 7;
    QVariant m_gameNo;
    std::vector<short> m_shuffled;  // entry j: the card value of PicID j

    // Marker sprites created by the deal beyond element 0.
    int m_homeMarkers = 0;
    int m_rightMarkers = 0;
    int m_resMarkers = 0;

    // The win check told the listener for this deal.
    bool m_finishOpened = false;

    NoTableListener m_noListener;
    TableListener* m_listener = &m_noListener;

    // Drag state.
    bool m_dragging = false;
    short m_multiCount = 0;
    QPoint m_pressPoint;
    QPoint m_origin;
    std::array<short, kMaxCards + 1> m_carried{};
};
