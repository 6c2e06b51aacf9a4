#pragma once
// How big the table is drawn. The rules engine places everything in twips;
// the view draws them at one scale for the whole table: either the fixed
// 15 twips to a pixel, or the scale at which the whole layout of the game
// (with room for the longest pile it can build) fits the window, centred.
// A fitted table never gets smaller than a readable card (the window then
// scrolls) nor larger than looks right on a big screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class TableLayout;

namespace TableScale {

constexpr int kTwipsPerPixel = 15;  // the fixed size
// Card widths in pixels a fitted table keeps to (the fixed size is 71).
constexpr int kMinCardPixels = 50;
constexpr int kMaxCardPixels = 200;
// Free felt kept around the layout, twips.
constexpr int kMarginTwips = 180;

struct Scale {
    double pixelsPerTwip = 1.0 / kTwipsPerPixel;
    QPoint origin;   // where twips (0, 0) lie, pixels
    QSize minimum;   // the smallest view that shows the whole table at the
                     // smallest card; empty: any

    double Factor() const { return pixelsPerTwip * kTwipsPerPixel; }  // 1 at the fixed size
    int ToPixelsX(int xTwips) const;
    int ToPixelsY(int yTwips) const;
    int ToPixelsLength(int twips) const;
    QRect ToPixels(const QRect& twips) const;
    QPoint ToTwips(const QPoint& pixel) const;
    // The card's size in pixels: the same for every card on the table.
    QSize CardPixels() const;
    friend bool operator==(const Scale&, const Scale&) = default;
};

// 15 twips to a pixel, twips (0, 0) at the view's top-left.
Scale Fixed();

// The largest scale, in whole pixels of card width, at which `bounds`
// (twips) with its margin fits `view` (pixels), kept within the card widths
// above; centred in the view, or at the margin where it does not fit.
Scale Fit(const QRect& bounds, QSize view);

// Where the current game can put cards, in twips: stock and waste with
// their deepest stack, the foundations, and every tableau pile holding all
// the face-down cards the deal gives it plus a run of all thirteen ranks.
// Empty when the layout has no tableau (no game built yet).
QRect PlannedBounds(const TableLayout& layout);

}  // namespace TableScale
