#pragma once
// Layout and rule parameters of the game being dealt: one record per table
// area and a set of game-wide values, built from the current game definition
// at the start of every game, and the screen position of every table place.
#include "engine/GameDefinition.h"
#include "engine/TableAddress.h"

#include <QString>
#include <array>
#include <cstdint>

class TableLayout {
public:
    static constexpr int kAreaCount = 6;  // area records 0..5; 5 is never filled
    static constexpr int kClosedCardStep = 60;  // spacing of face-down cards in a tableau pile

    TableLayout() = default;

    // Fills every value from a game definition, the table being centred on
    // a screen screenWidthTwips wide.
    void BuildLayout(const GameDefinition& def, int screenWidthTwips);

    // Setters, in the order the layout builder calls them.
    void Home(short piles, int order, short cards, short ak, short emptyNum, short multiMove,
              short startX, short startY, short pileWidth, short posWidth, short div,
              short divWidth, int pileOrder, int cHomeType, int cMultiOrder, int suitType,
              short cCardsOpen);
    void Stock(short piles, int stockMove, short startX, short startY, short posWidth,
               short stockNum, int stockType);
    void Waste(short piles, short startX, short startY, short pileWidth, short cards,
               short posWidth);
    void Goal(short piles, int order, short cards, int goalType, short ak, short startX,
              short startY, short pileWidth, short posWidth, short div, short divWidth,
              int pileOrder);
    void Res(short piles, short cards, short startX, short startY, short pileWidth,
             short posWidth, short div, short divWidth, int pileOrder, short cResNum);
    void Ext(short baseX, short baseY, short cards, short cRedeals, const QString& tag,
             short cDisAutoPlay, short goalDiv);

    // Getters. Cells outside 0..5 read as an empty area.
    short Piles(int cell) const { return record(cell).piles; }
    short Cards(int cell) const { return record(cell).cards; }
    short AK(int cell) const { return record(cell).ak; }
    int Order(int cell, int pile = 0) const { return record(cell).order; }
    int MultiOrder() const { return m_multiOrder != 0 ? m_multiOrder : m_areas[area::Tableau].order; }
    bool MultiMove() const { return m_multiMove != 0; }
    int HomeType() const { return m_homeType; }
    int HomePileOrder() const { return m_areas[area::Tableau].pileOrder; }
    int SuitType() const { return m_suitType; }
    int StockType() const { return m_stockType; }
    int StockMove() const { return m_stockMove; }
    int GoalType() const { return m_goalType; }
    QString Tag() const { return m_tag; }
    short TotalCards() const { return m_totalCards; }
    short BaseX() const { return m_baseX; }
    short BaseY() const { return m_baseY; }
    short DisAutoPlay() const { return m_disAutoPlay; }
    short CardsOpen() const { return m_cardsOpen; }
    short GoalDiv() const { return m_goalDiv; }
    short ResNum() const { return m_resNum; }
    short Redeals() const { return m_redeals; }
    short EmptyNum() const { return m_emptyNum; }
    void SetEmptyNum(short value) { m_emptyNum = value; }
    // The stock's mark a deal starts with (TableModel::StockMark).
    short StockNum() const { return m_stockNum; }

    // Top-left corner of the card at (cell, pile, pos), in twips on the table
    // view. A tableau pile's spacing depends on how many face-down cards it
    // holds (closedCards; ignored elsewhere): TableModel::GetCordY asks the
    // table for them.
    short GetCordX(int cell, int pile, int pos) const;
    short GetCordY(int cell, int pile, int pos, int closedCards) const;
    // Where an area's pile 0 starts (local twips) and its step from card to card.
    short StartY(int cell) const { return record(cell).startY; }
    short PosWidth(int cell) const { return record(cell).posWidth; }

    // Width of the screen in twips, as BuildLayout was given it.
    int ScreenWidth() const { return m_screenWidth; }
    void SetScreenWidth(int twips) { m_screenWidth = twips; }

private:
    struct AreaRecord {
        short piles = 0;
        short cards = 0;
        int order = 0;
        short ak = 0;
        short startX = 0;
        short startY = 0;
        short pileWidth = 0;
        short posWidth = 0;
        short div = 0;
        short divWidth = 0;
        int pileOrder = 0;
    };

    // Where an area's piles stand and how their cards fan out.
    static void placePiles(AreaRecord& a, short startX, short startY, short pileWidth,
                           short posWidth, short div, short divWidth, int pileOrder);
    const AreaRecord& record(int cell) const
    {
        static const AreaRecord none;
        return cell >= 0 && cell < kAreaCount ? m_areas[cell] : none;
    }
    int localX(int cell, int pile, int pos) const;
    int localY(int cell, int pile, int pos, int closed) const;

    std::array<AreaRecord, kAreaCount> m_areas{};
    short m_emptyNum = 0;
    short m_resNum = 0;
    short m_multiMove = 0;
    short m_redeals = 0;
    int m_homeType = 0;
    int m_multiOrder = 0;
    int m_suitType = 0;
    int m_stockMove = 0;
    int m_stockType = 0;
    int m_goalType = 0;
    QString m_tag;
    short m_cardsOpen = 0;
    short m_totalCards = 0;
    short m_baseX = 0;
    short m_baseY = 0;
    short m_disAutoPlay = 0;
    short m_stockNum = 0;
    short m_goalDiv = 0;
    int m_screenWidth = 11550;
};
