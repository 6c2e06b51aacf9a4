// The journal: recording moves, groups, clearing, accessors.
#include "journal/Journal.h"

#include "core/App.h"
#include "engine/TableAddress.h"
#include "engine/TableModel.h"
#include "platform/IPrompts.h"

namespace {
constexpr std::size_t kGrowBy = 100;
}

Journal::Journal()
{
    ClearTRANS();
}

bool Journal::RoomForMoves(int count)
{
    if (int(m_transID) + count <= kMaxTransactions) return true;
    if (!m_limitTold) {
        m_limitTold = true;
        app::prompts().Message(
            QStringLiteral("This game has reached the limit of %1 moves, so no further move can be "
                           "made. Undo some moves to go on, or start a new game.")
                .arg(kMaxTransactions),
            MsgIcon::Information, MsgButtons::Ok);
    }
    return false;
}

bool Journal::SaveTrans(short picID, short dCell, short dPile, short dPos, short mCards,
                        std::int32_t tMod)
{
    if (m_transID >= kMaxTransactions) return false;
    m_transID += 1;
    m_transTop = m_transID;
    ++m_revision;
    if (m_trans.size() <= std::size_t(m_transID)) m_trans.resize(m_trans.size() + kGrowBy);
    const TableModel& play = app::table();
    Transaction& t = m_trans[m_transID];
    t.PicID = picID;
    t.SCell = play.Cell(picID);
    t.SPile = play.Pile(picID);
    t.SPos = play.Pos(picID);
    t.DCell = dCell;
    t.DPile = dPile;
    t.DPos = dPos;
    t.mCards = mCards;
    t.tMod = tMod;
    t.Multi = m_multiFlag ? 1 : 0;
    return true;
}

void Journal::StartMulti()
{
    m_multiFlag = true;
}

void Journal::EndMulti()
{
    if (m_transID > 0) m_trans[m_transID].Multi = 0;
    ++m_revision;
    m_multiFlag = false;
}

void Journal::ClearTRANS()
{
    m_trans.assign(kGrowBy + 1, Transaction{});
    m_transID = 0;
    m_transTop = 0;
    m_multiFlag = false;
    m_damaged = false;
    m_brokeRules = false;
    m_limitTold = false;
    ++m_revision;
}

void Journal::Load(const QList<Transaction>& transactions)
{
    ClearTRANS();
    const qsizetype n = std::min<qsizetype>(transactions.size(), kMaxTransactions);
    const std::size_t blocks = (std::size_t(n) + kGrowBy) / kGrowBy;
    m_trans.assign(blocks * kGrowBy + 1, Transaction{});
    for (qsizetype i = 0; i < n; ++i) m_trans[std::size_t(i) + 1] = transactions.at(i);
    m_transTop = short(n);
}

const Transaction& Journal::Trans(short index) const
{
    if (index < 1 || index > m_transTop) return m_trans[0];
    return m_trans[index];
}

short Journal::TotalGoalCards() const
{
    const TableModel& play = app::table();
    short total = 0;
    for (short pile = 0; pile < 8; ++pile) total += play.GetTop(area::Foundation, pile) + 1;
    return total;
}
