/*
 * Converts between twips and view pixels and works out the scale at which a game's layout fits a
 * view. PlannedBounds() gives the rectangle the game can fill, Fit() turns it and the view size
 * into a Scale, and the methods of Scale map points, lengths and rectangles. Nothing is kept
 * between calls, so a changed layout or view size needs a new Fit().
 */
#include "mainwindow/TableScale.h"

#include "engine/TableAddress.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"

#include <algorithm>
#include <cmath>

namespace TableScale {

namespace {

constexpr int kCardWidth = TableModel::kCardWidth;
constexpr int kCardHeight = TableModel::kCardHeight;
constexpr int kRanks = 13;

int rounded(double value) { return int(std::lround(value)); }

}  // namespace

int Scale::ToPixelsX(int xTwips) const { return origin.x() + rounded(xTwips * pixelsPerTwip); }
int Scale::ToPixelsY(int yTwips) const { return origin.y() + rounded(yTwips * pixelsPerTwip); }
int Scale::ToPixelsLength(int twips) const { return rounded(twips * pixelsPerTwip); }

// Position and size are rounded apart, so rectangles of equal size stay equal wherever they lie.
QRect Scale::ToPixels(const QRect& twips) const
{
    return QRect(ToPixelsX(twips.x()), ToPixelsY(twips.y()), ToPixelsLength(twips.width()),
                 ToPixelsLength(twips.height()));
}

// Not an exact inverse of the conversion to pixels: at the fixed size, 20 twips become pixel 1,
// which comes back as 15 twips.
QPoint Scale::ToTwips(const QPoint& pixel) const
{
    return QPoint(rounded((pixel.x() - origin.x()) / pixelsPerTwip),
                  rounded((pixel.y() - origin.y()) / pixelsPerTwip));
}

QSize Scale::CardPixels() const
{
    return QSize(ToPixelsLength(kCardWidth), ToPixelsLength(kCardHeight));
}

Scale Fixed() { return Scale{}; }

// The tighter of the two directions decides. Rounding the card width down can only shrink the
// table, so it still fits with its margin unless the lower limit of the card width takes over.
Scale Fit(const QRect& bounds, QSize view)
{
    if (bounds.isEmpty())
        return Fixed();
    const QRect framed = bounds.adjusted(-kMarginTwips, -kMarginTwips, kMarginTwips, kMarginTwips);
    // A view without width or height counts as one pixel, which ends at the smallest card.
    const double across = double(std::max(view.width(), 1)) / framed.width();
    const double down = double(std::max(view.height(), 1)) / framed.height();
    // Whole pixels of card width, so that every card has one size.
    const int cardPixels = std::clamp(int(std::floor(std::min(across, down) * kCardWidth)),
                                      kMinCardPixels, kMaxCardPixels);
    Scale scale;
    scale.pixelsPerTwip = double(cardPixels) / kCardWidth;
    // Whatever the scale now, the view may shrink down to the smallest one.
    const double smallest = double(kMinCardPixels) / kCardWidth;
    // Rounded up, so the minimum is never a fraction of a pixel short.
    scale.minimum = QSize(int(std::ceil(framed.width() * smallest)), int(std::ceil(framed.height() * smallest)));
    // Gives the origin for one direction. With a view of 1000 pixels and 800 drawn, the bounds
    // start at pixel 100; subtracting their own scaled start gives the place of twip 0. Each
    // direction decides for itself between centring and the margin.
    const auto place = [&](int viewLength, int minimum, int boundsStart, int boundsLength) {
        const double drawn = boundsLength * scale.pixelsPerTwip;
        const double start = viewLength >= minimum ? (viewLength - drawn) / 2.0
                                                   : kMarginTwips * scale.pixelsPerTwip;
        return rounded(start - boundsStart * scale.pixelsPerTwip);
    };
    scale.origin = QPoint(place(view.width(), scale.minimum.width(), bounds.x(), bounds.width()),
                          place(view.height(), scale.minimum.height(), bounds.y(), bounds.height()));
    return scale;
}

QRect PlannedBounds(const TableLayout& layout)
{
    const int piles = layout.Piles(area::Tableau);
    if (piles <= 0)
        return {};
    QRect bounds;
    const auto take = [&](int x, int y) { bounds |= QRect(x, y, kCardWidth, kCardHeight); };
    // A full stock or waste steps furthest up and to the left.
    const int deepest = std::max<int>(layout.TotalCards() - 1, 0);
    for (const int cell : {area::Stock, area::Waste}) {
        if (layout.Piles(cell) <= 0)
            continue;
        take(layout.GetCordX(cell, 0, 0), layout.GetCordY(cell, 0, 0, 0));
        take(layout.GetCordX(cell, 0, deepest), layout.GetCordY(cell, 0, deepest, 0));
    }
    for (int p = 0; p < layout.Piles(area::Foundation); ++p)
        take(layout.GetCordX(area::Foundation, p, 0), layout.GetCordY(area::Foundation, p, 0, 0));
    // The deal leaves pile p with p face-down cards; a run of every rank may
    // lie on them. The tableau's first row starts where the foundation's
    // local y 0 lies, moved by the tableau's own start.
    const int tableauTop = layout.GetCordY(area::Foundation, 0, 0, 0) - layout.StartY(area::Foundation)
                           + layout.StartY(area::Tableau);
    // Measured on the last pile, the deepest, and used for all: seven piles give 6 face-down steps
    // and 12 steps for a run of 13 cards. This is the top of the last card; take() adds its
    // height.
    const int longest = (piles - 1) * TableLayout::kClosedCardStep
                        + (kRanks - 1) * layout.PosWidth(area::Tableau);
    for (int p = 0; p < piles; ++p) {
        take(layout.GetCordX(area::Tableau, p, 0), tableauTop);
        take(layout.GetCordX(area::Tableau, p, 0), tableauTop + longest);
    }
    return bounds;
}

}  // namespace TableScale
