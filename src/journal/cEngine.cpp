/*
 * Records card moves in a journal counted from 1, reading each source from the table.
 */
#include "journal/cEngine.h"

#include "core/App.h"
#include "engine/TableAddress.h"
#include "engine/cPlay.h"

namespace {
constexpr std::size_t kGrowBy = 100;
}

cEngine::cEngine()
{
    ClearTRANS();
}

void cEngine::SaveTrans(short picID, short dCell, short dPile, short dPos, short mCards,
                        std::int32_t tMod)
{
    // One more would overflow the short, so the move goes unrecorded.
    if (m_transID == 32767) return;  // a 16-bit journal is full
    m_transID += 1;
    m_transTop = m_transID;
    if (m_trans.size() <= std::size_t(m_transID)) m_trans.resize(m_trans.size() + kGrowBy);
    const cPlay& play = app::Play();
    Transaction& t = m_trans[m_transID];
    t.PicID = picID;
    // The card must not have moved yet, or its destination would be stored as its source.
    t.SCell = play.Cell(picID);
    t.SPile = play.Pile(picID);
    t.SPos = play.Pos(picID);
    t.DCell = dCell;
    t.DPile = dPile;
    t.DPos = dPos;
    t.mCards = mCards;
    t.tMod = tMod;
    t.Multi = m_multiFlag ? 1 : 0;
}

void cEngine::EndMulti()
{
    // An unmarked last move closes the group; in an empty journal this only rewrites the zero at
    // index 0.
    m_trans[m_transID].Multi = 0;
    m_multiFlag = false;
}

void cEngine::ClearTRANS()
{
    m_trans.assign(kGrowBy + 1, Transaction{});
    m_transID = 0;
    m_transTop = 0;
    m_multiFlag = false;
}

short cEngine::TotalGoalCards() const
{
    const cPlay& play = app::Play();
    short total = 0;
    // Positions count from 0, so a top at 12 means 13 cards.
    for (short pile = 0; pile < 8; ++pile) total += play.GetTop(area::Foundation, pile) + 1;
    return total;
}
