// The card order test of the solver.
#include "solver/SolverRules.h"

namespace solver {

namespace {

// Decides whether one card may lie on another: the order code picks a table row holding a rank
// step and a suit rule, and both must hold. RulesOf fills the Rules that carry these codes from a
// game definition.
struct OrderRule {
    int step;       // 1 up, -1 down, 0 either
    int suitRule;   // 1 same suit, 2 other colour, 3 any, 4 different suit, 5 same colour
};

// Answered before the table is read, so row 10 only keeps the later codes at their index.
constexpr int kAnyCardOrder = 10;
constexpr OrderRule kOrderRules[16] = {
    {1, 1},  {1, 2},  {1, 5},  {1, 4},  {1, 3},
    {-1, 1}, {-1, 2}, {-1, 5}, {-1, 4}, {-1, 3},
    {0, 0},
    {0, 1},  {0, 2},  {0, 5},  {0, 4},  {0, 3},
};

// With step -1, rank 4 takes rank 3; with wrap, an ace (0) also takes a king (12).
bool stepFits(int l, int u, int step, bool wrap)
{
    switch (step) {
    case -1: return u == l - 1 || (wrap && l == 0 && u == 12);
    case 1: return u == l + 1 || (wrap && l == 12 && u == 0);
    default:
        return u == l + 1 || l == u + 1 || (wrap && ((l == 12 && u == 0) || (l == 0 && u == 12)));
    }
}

// Colour is the low bit: suits 0 and 2 differ by 2, an even number, so they match under rule 5.
bool suitFits(int lowerSuit, int upperSuit, int rule)
{
    switch (rule) {
    case 1: return upperSuit == lowerSuit;
    case 2: return ((upperSuit ^ lowerSuit) & 1) != 0;
    case 4: return upperSuit != lowerSuit;
    case 5: return ((upperSuit ^ lowerSuit) & 1) == 0;
    default: return true;
    }
}

}  // namespace

bool Rules::OrderFits(CardCode lower, CardCode upper, int order, bool wrap)
{
    if (order == kAnyCardOrder) return true;
    if (order < 0 || order > 15) return false;
    const OrderRule& rule = kOrderRules[order];
    return stepFits(Rank(lower), Rank(upper), rule.step, wrap)
           && suitFits(SuitOf(lower), SuitOf(upper), rule.suitRule);
}

bool Rules::PilesInterchangeable() const
{
    // These codes are the table's same-suit rows, so reordering the table means changing them too.
    return !autoplay || foundationOrder == 0 || foundationOrder == 5 || foundationOrder == 11;
}

Rules RulesOf(const GameDefinition& def, bool autoplay)
{
    Rules r;
    r.piles = def.HPiles;
    r.tableauOrder = def.HOrder;
    r.space = def.HSpace;
    r.wrap = def.HAK != 0;
    r.multi = def.HMulti != 0;
    r.foundationOrder = def.GOrder;
    // A base outside 0..12 falls back to the ace.
    r.baseRank = def.GBase >= 0 && def.GBase <= 12 ? def.GBase : 0;
    r.autoplay = autoplay;
    return r;
}

}  // namespace solver
