#pragma once
// Every built-in picture of the program, as images usable without a window,
// and two painting services. Indexes of textures, decks, colours and large
// pictures count from 1.
//
// Card faces and backs come from the SVG card decks of the desktop; a deck
// that is missing or cannot be read is replaced by cards the program draws
// itself. Everything else (place markers, textures, colours, landscapes,
// the select window's backgrounds) is drawn by the program. Card numbers run
// 1 to 52: rank + 13 x suit + 1, ranks 0 Ace to 12 King, suits 0 spades,
// 1 hearts, 2 clubs, 3 diamonds.
//
// Card-sized pictures are 71 x 96 pixels (1065 x 1440 twips at 15 twips a
// pixel) unless a size is asked for, so that a screen with more pixels per
// point gets them drawn sharp at its own resolution.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class SvgDeck;

class Pictures {
public:
    static constexpr QSize kCardSize{71, 96};

    Pictures();
    ~Pictures();

    // Lets go of the cached textures and large pictures.
    void ReleaseAppearance();

    QImage SplashPicture();
    QImage SelectFull();
    QImage SelectEmpty();

    QImage CardFace(int card, QSize size = kCardSize);  // card 1..52
    void FacesDone();
    QImage PlacePicture(int id, QSize size = kCardSize);  // 0..16, see MarkerArt.h
    void PlacesDone();

    // Studio previews, drawn at (0,0), (125,0) and (0,36) pixels of a preview.
    QImage ReservePreview(int reservePiles, int reserveCards);
    QImage FoundationPreview(int baseCard, int initialCards);
    QImage TableauPreview(int piles, int suits);
    QImage SelectBlank();
    QImage SelectBlankSub();
    void ReleasePreviews();
    void PreparePreviews();

    QImage Texture(int index);
    int TextureGroup(int index);
    QStringList TextureGroups();  // [0] count, [1..] group names
    int TextureCount();

    QImage DeckBack(int deck, QSize size = kCardSize);
    int DeckGroup(int deck);
    QStringList DeckGroups();
    int DeckCount();

    // Index 0, or one outside the range, gives picture 1.
    QImage LargePicture(int index);
    QString LargePictureName(int index);
    int LargePictureCount();

    QString ColorName(int index);
    QColor ColorValue(int index);
    int ColorCount();

    QImage DefaultCustomImage();

    // Fills the target top to bottom; equal colours give a plain fill.
    static void PaintGradient(QImage& target, QColor top, QColor bottom);
    // Covers the target with the picture repeated from the top-left.
    static void PaintTiled(QImage& target, const QImage& picture);

private:
    QImage face(int rank, int suit, QSize size);
    SvgDeck& faceDeck();
    SvgDeck& backDeck(int deck);
    static quint64 sizedKey(int id, QSize size);
    template <typename Make>
    static QImage cachedSized(QHash<quint64, QImage>& cache, int id, QSize size, Make make);

    std::unique_ptr<SvgDeck> m_faceDeck;
    // The deck whose back was drawn last, kept for drawing it at other sizes.
    std::unique_ptr<SvgDeck> m_backDeck;
    int m_backDeckIndex = 0;
    QHash<quint64, QImage> m_faces;    // by card and size
    QHash<quint64, QImage> m_backs;    // by deck and size
    QHash<quint64, QImage> m_markers;  // by id and size
    QHash<int, QImage> m_textures;
    QHash<int, QImage> m_large;
};
