#pragma once
// One card deck drawn in SVG (the "carddecks" collection of the desktop):
// renders its cards and its back into pictures of any size. A file that is
// missing or cannot be read makes an invalid deck whose pictures are null.
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

class SvgDeck {
public:
    explicit SvgDeck(const QString& file);
    ~SvgDeck();
    SvgDeck(const SvgDeck&) = delete;
    SvgDeck& operator=(const SvgDeck&) = delete;

    bool IsValid() const;
    // The element stretched over a picture of that size; null when the deck
    // is invalid or has no such element.
    QImage Render(const QString& elementId, QSize size) const;

    // Element ids of the collection: "1_spade" ... "10_heart", "jack_club",
    // "queen_diamond", "king_spade", and "back".
    static QString CardElement(int rank, int suit);
    static QString BackElement();

    // The deck file inside the collection, looked for in every data folder
    // of the desktop (for example /usr/share/carddecks/svg-standard/...);
    // empty when it is nowhere.
    static QString Locate(const QString& deckFolder, const QString& fileName);

private:
    std::unique_ptr<QSvgRenderer> m_renderer;
};
