// The stock: dealing to the waste and the redeal.
#include "engine/TableModel.h"

#include "engine/TableLayout.h"

void TableModel::StockDeal()
{
    if (GetTop(area::Stock, 0) < 0) return;
    MoveCard(GetTopPicID(area::Stock, 0), area::Waste, 0, GetTop(area::Waste, 0) + 1, StockDealt,
             1, 0, -1);
}

bool TableModel::RedealAllowed() const
{
    return m_stockMark == kRedealPossible
           && (m_layout->Redeals() == -1 || m_redealsMade < m_layout->Redeals());
}

bool TableModel::Redeal()
{
    if (!RedealAllowed()) return false;
    RedealWS();
    return true;
}

void TableModel::RedealWS()
{
    const short count = GetTop(area::Waste, 0) + 1;
    // The whole redeal is one step: it is made completely or not at all.
    if (!listener().MayMove(count)) return;
    ++m_redealsMade;
    listener().GroupStarted();
    for (short i = 0; i < count; ++i) {
        if (GetTop(area::Waste, 0) < 0) break;
        MoveCard(GetTopPicID(area::Waste, 0), area::Stock, 0, GetTop(area::Stock, 0) + 1,
                 RedealReturned, 2, 0, 0);
    }
    listener().GroupEnded();
    if (m_redealsMade == m_layout->Redeals()) {
        m_stockMark = kRedealsUsedUp;
        drawing().RedealsUsedUp();
    }
}
