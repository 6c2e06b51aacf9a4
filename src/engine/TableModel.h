#pragma once
// The table of a game and its rules, as a plain value: where every card
// lies and which way up, the deal, the move rules, the stock and the
// automatic moves. It is built from a layout and a game number, may be
// copied (a copy tells nobody of its moves), and moves at once. Whoever
// keeps the game listens through TableListener; whoever draws the table
// through TableDrawing.
//
// The implementation is split by job: TableModel.cpp (table model and moves),
// TableModelDeal.cpp, TableModelRules.cpp, TableModelStock.cpp and
// TableModelAuto.cpp.
#include "engine/TableAddress.h"
#include "engine/TableDrawing.h"
#include "engine/TableListener.h"

#include <QVariant>
#include <array>
#include <cstdint>
#include <vector>

class TableLayout;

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

    // A table on a layout, which it reads for every rule and place and never
    // changes. A copy reads the same layout and keeps its own cards, stock
    // mark and redeal count.
    explicit TableModel(const TableLayout& layout);
    const TableLayout& Layout() const { return *m_layout; }

    // The game the table tells of its moves (none: every move allowed, nothing kept).
    void SetListener(TableListener* listener) { m_watchers.listener = listener; }
    // Who draws the table (none: nothing drawn).
    void SetDrawing(TableDrawing* drawing) { m_watchers.drawing = drawing; }

    // ---- Deal ----------------------------------------------------------
    // Builds the table of a new deal from the current layout (TableLayout) and
    // the game number: a whole number or the text of one. A text that is not
    // a number is refused before any card moves (false).
    bool Init(const QVariant& gameNo);
    QVariant GameNo() const { return m_gameNo; }
    short TotalCards() const { return m_totalCards; }
    // The rank that may start an empty foundation pile.
    short BaseCard() const { return m_baseCard; }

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
    // Face-down cards in tableau pile `pile`, and those below position pos.
    short ClosedCards(short pile) const;
    short ClosedBelow(short pile, short pos) const;
    // Top-left corner of a place on the table in twips: the layout's, with
    // the face-down cards below it in a tableau pile.
    short GetCordX(short cell, short pile, short pos) const;
    short GetCordY(short cell, short pile, short pos) const;
    // Cards on the foundation piles 0 to 7.
    short CardsHome() const;

    // ---- Changing the table ----------------------------------------------
    // FMode -1 shows the face, any other value the back.
    void ChangeFaceMode(short picID, short fMode);
    // The drawing shows the table as it stands now, without animating what
    // it has still to show. A journal step at speed 0 asks for it itself.
    void ShowAtOnce() { drawing().ShowAtOnce(); }
    // Empties the table: every pile is empty, no card is left.
    void ClearAll();
    // Moves a card and the mCards cards lying on it to (dCell, dPile, dPos),
    // dPos being the destination's top + 1. Unless tMod is 4 (a journal
    // step) the listener may refuse it and is told of it, and an uncovered
    // tableau card turns up; then the automatic moves and the win check run.
    // A journal step at speed 0 is drawn at once, the drawing first catching
    // up with anything it has still to show. A move to a full foundation pile, or one whose source or
    // destination does not exist on this table, does nothing.
    // Returns whether the card moved.
    bool MoveCard(short picID, short dCell, short dPile, short dPos, std::int32_t tMod,
                  short speed, short mCards, short dFace);
    // Puts one card at a place, drawn with `speed` animation steps; `remove` says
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

    // ---- Stock, waste and redeal -----------------------------------------
    // The top stock card goes to the waste face up (one card per press).
    void StockDeal();
    // Returns the whole waste to the stock face down as one journal step.
    void RedealWS();
    // Whether a redeal may be made now: the layout allows it and the game
    // has redeals left.
    bool RedealAllowed() const;
    // Redeals when it may; whether it did.
    bool Redeal();
    // The stock's mark: the layout's at the deal (kRedealPossible where the
    // game has redeals), kRedealsUsedUp once the last allowed redeal is made.
    static constexpr short kRedealsUsedUp = 1;
    static constexpr short kRedealPossible = 2;
    short StockMark() const { return m_stockMark; }
    // Redeals made on this deal so far; a deal and an empty table start at
    // none. A game that goes on from where it stood sets its count.
    short RedealsMade() const { return m_redealsMade; }
    void SetRedealsMade(short count) { m_redealsMade = count; }

    // ---- Automatic moves and the win -------------------------------------
    void AutoMoveCheck();
    bool TryFoundation(short picID);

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
    void fillStock();
    void dealTableau();

    TableListener& listener() { return m_watchers.listener ? *m_watchers.listener : m_watchers.noListener; }
    const TableListener& listener() const
    {
        if (m_watchers.listener) return *m_watchers.listener;
        return m_watchers.noListener;
    }
    TableDrawing& drawing() { return m_watchers.drawing ? *m_watchers.drawing : m_watchers.noDrawing; }

    bool foundationTakes(short picID, short pile, int order) const;
    static bool fits(const Card& lower, const Card& upper, int iNum, int colorSuit, bool wrap);

    std::vector<Card> m_cards;
    std::array<PileGrid, area::Count> m_grid;
    std::array<std::array<short, kMaxPiles>, area::Count> m_tops;
    short m_totalCards = 0;
    short m_baseCard = 0;
    QVariant m_gameNo;
    std::vector<short> m_shuffled;  // entry j: the card value of PicID j

    // The win check told the listener for this deal.
    bool m_finishOpened = false;
    short m_stockMark = 0;
    short m_redealsMade = 0;

    const TableLayout* m_layout;
    // Who listens belongs to one table: a copy starts with nobody, and an
    // assignment keeps the listeners the table had.
    struct Watchers {
        TableListener* listener = nullptr;
        TableDrawing* drawing = nullptr;
        NoTableListener noListener;
        NoTableDrawing noDrawing;
        Watchers() = default;
        Watchers(const Watchers&) {}
        Watchers& operator=(const Watchers&) { return *this; }
    } m_watchers;
};
