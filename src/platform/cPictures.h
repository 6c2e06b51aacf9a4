#pragma once
// Every built-in picture of the program, as images usable without a window,
// and two painting services. Indexes of textures, decks, colours and large
// pictures count from 1.
//
// Card faces and backs come from the SVG card decks of the desktop; a deck
// that is missing or cannot be read is replaced by cards the program draws
// itself. Card numbers run 1 to 52: rank + 13 x suit + 1, ranks 0 Ace to
// 12 King, suits 0 spades, 1 hearts, 2 clubs, 3 diamonds.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class SvgDeck;

class cPictures {
public:
    cPictures();
    ~cPictures();

    void ReleaseAppearance();

    QImage SplashPicture();
    QImage SelectFull();
    QImage SelectEmpty();

    QImage CardFace(int card);  // 1..52, a picture of 71 x 96 pixels
    void FacesDone();
    QImage PlacePicture(int id);  // 0..16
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

    QImage DeckBack(int deck);  // 71 x 96 pixels
    int DeckGroup(int deck);
    QStringList DeckGroups();
    int DeckCount();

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

    std::unique_ptr<SvgDeck> m_faceDeck;
    QHash<int, QImage> m_faces;  // by card number
    QHash<int, QImage> m_backs;  // by deck
};
