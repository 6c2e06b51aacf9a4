#pragma once
// Every built-in picture of the program, as images usable without a window,
// and two painting services. Indexes of textures, decks, colours and large
// pictures count from 1.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class cPictures {
public:
    cPictures();
    ~cPictures();

    void ReleaseAppearance();

    QImage SplashPicture();
    QImage SelectFull();
    QImage SelectEmpty();

    QImage CardFace(int card);  // 1..52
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

    QImage DeckBack(int deck);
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
};
