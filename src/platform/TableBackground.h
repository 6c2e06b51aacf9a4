#pragma once
// What lies behind the cards, and its drawing.
//
// A background is one of: nothing (the window's own colour), a gradient
// from a top to a bottom colour (equal colours: a plain fill), a picture
// repeated from the top-left, or a picture drawn once, unscaled, in the
// middle with the window's colour around it. The painter draws it in its
// cheapest form: a plain colour or a tile straight onto the screen, a
// gradient or a centred picture from a pixmap of the whole table drawn once
// per size.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

struct TableBackground {
    enum class Kind { Cleared, Gradient, Tiled, Centered };
    Kind kind = Kind::Cleared;
    QColor top;      // Gradient
    QColor bottom;   // Gradient
    QImage picture;  // Tiled, Centered

    static TableBackground Cleared() { return {}; }
    static TableBackground Gradient(QColor top, QColor bottom) { return {Kind::Gradient, top, bottom, {}}; }
    static TableBackground Tiled(const QImage& picture) { return {Kind::Tiled, {}, {}, picture}; }
    static TableBackground Centered(const QImage& picture) { return {Kind::Centered, {}, {}, picture}; }
    friend bool operator==(const TableBackground&, const TableBackground&) = default;
};

// The background drawn on an image of the given size, around which (and
// where there is nothing) the window colour shows.
QImage RenderBackground(const TableBackground& background, QSize size, QColor windowColor);

class BackgroundPainter {
public:
    void Set(const TableBackground& background);
    const TableBackground& Current() const { return m_background; }

    // Paints the part `dirty` of a table of `size` logical pixels.
    void Paint(QPainter& painter, const QRect& dirty, QSize size, QColor windowColor, qreal pixelRatio);

    // How many times the whole table was drawn (for tests and benchmarks).
    int WholeDrawings() const { return m_wholeDrawings; }

private:
    TableBackground m_background;
    QPixmap m_tile;
    QPixmap m_whole;  // the whole table, for gradients and centred pictures
    QSize m_wholeSize;
    QColor m_wholeColor;
    int m_wholeDrawings = 0;
};
