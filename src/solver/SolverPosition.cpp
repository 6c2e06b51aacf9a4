// The solver's position: comparison and text.
#include "solver/SolverPosition.h"

#include <algorithm>

namespace solver {

// Compares positions and writes them out as text, going by the face-down counts as well as the
// cards. Piles are equal when their sizes and that many lowest cards agree; bytes above the size,
// which pop leaves behind, do not count.
bool operator==(const Pile& a, const Pile& b)
{
    return a.size == b.size && std::equal(a.cards.begin(), a.cards.begin() + a.size, b.cards.begin());
}

int Position::CardsHome() const
{
    int n = 0;
    for (int f = 0; f < kFoundations; ++f) n += piles[kFirstFoundation + f].size;
    return n;
}

bool Position::FaceUp(int p, int pos) const
{
    if (p == kStock) return false;
    // With down[p] at 2, places 0 and 1 are face down and place 2 is the lowest face-up card.
    return !IsTableau(p) || pos >= down[p];
}

bool Position::SameTable(const Position& other, int tableauPiles) const
{
    for (int p = 0; p < kPileCount; ++p) {
        // Skips rather than stops, since the stock, waste and foundations are numbered after the
        // unused tableau piles.
        if (IsTableau(p) && p >= tableauPiles) continue;
        if (!(piles[p] == other.piles[p])) return false;
        if (IsTableau(p) && down[p] != other.down[p]) return false;
    }
    return true;
}

// Card 15 has rank 15 % 13 = 2 and suit 15 / 13 = 1, so it reads "31".
QString CardText(CardCode c)
{
    return QStringLiteral("A23456789TJQK").at(Rank(c)) + QString::number(SuitOf(c));
}

QString Position::Text(int tableauPiles) const
{
    QString text;
    const auto line = [&](const QString& name, int p) {
        text += name + QLatin1Char(':');
        for (int i = 0; i < piles[p].size; ++i)
            text += QLatin1Char(' ') + (FaceUp(p, i) ? QString() : QStringLiteral("#"))
                    + CardText(piles[p].cards[i]);
        text += QLatin1Char('\n');
    };
    for (int p = 0; p < tableauPiles; ++p) line(QStringLiteral("tableau %1").arg(p), p);
    line(QStringLiteral("stock 0"), kStock);
    line(QStringLiteral("waste 0"), kWaste);
    for (int f = 0; f < kFoundations; ++f)
        line(QStringLiteral("foundation %1").arg(f), kFirstFoundation + f);
    return text;
}

}  // namespace solver
