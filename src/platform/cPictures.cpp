#include "platform/cPictures.h"

#include <QPainter>

// The picture component is filled in step by step; until a picture is drawn
// here it comes back as a plain image of its final size.
namespace {
QImage plain(int w, int h, QColor c = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(c);
    return image;
}
}  // namespace

cPictures::cPictures() = default;
cPictures::~cPictures() = default;

void cPictures::ReleaseAppearance() {}
QImage cPictures::SplashPicture() { return plain(365, 245); }
QImage cPictures::SelectFull() { return plain(200, 150); }
QImage cPictures::SelectEmpty() { return plain(200, 150); }
QImage cPictures::CardFace(int) { return plain(71, 96); }
void cPictures::FacesDone() {}
QImage cPictures::PlacePicture(int) { return plain(71, 96, Qt::transparent); }
void cPictures::PlacesDone() {}
QImage cPictures::ReservePreview(int, int) { return plain(120, 36); }
QImage cPictures::FoundationPreview(int, int) { return plain(120, 36); }
QImage cPictures::TableauPreview(int, int) { return plain(245, 90); }
QImage cPictures::SelectBlank() { return plain(200, 150); }
QImage cPictures::SelectBlankSub() { return plain(200, 150); }
void cPictures::ReleasePreviews() {}
void cPictures::PreparePreviews() {}
QImage cPictures::Texture(int) { return plain(64, 64, QColor(0, 64, 0)); }
int cPictures::TextureGroup(int) { return 1; }
QStringList cPictures::TextureGroups() { return {QStringLiteral("1"), QStringLiteral("Textures")}; }
int cPictures::TextureCount() { return 1; }
QImage cPictures::DeckBack(int) { return plain(71, 96, QColor(0, 0, 128)); }
int cPictures::DeckGroup(int) { return 1; }
QStringList cPictures::DeckGroups() { return {QStringLiteral("1"), QStringLiteral("Decks")}; }
int cPictures::DeckCount() { return 1; }
QImage cPictures::LargePicture(int) { return plain(640, 480, QColor(0, 64, 0)); }
QString cPictures::LargePictureName(int) { return QStringLiteral("Picture"); }
int cPictures::LargePictureCount() { return 1; }
QString cPictures::ColorName(int) { return QStringLiteral("Green"); }
QColor cPictures::ColorValue(int) { return QColor(0, 64, 0); }
int cPictures::ColorCount() { return 1; }
QImage cPictures::DefaultCustomImage() { return plain(640, 480, QColor(0, 64, 0)); }

void cPictures::PaintGradient(QImage& target, QColor top, QColor bottom)
{
    QPainter p(&target);
    if (top == bottom) {
        p.fillRect(target.rect(), top);
        return;
    }
    QLinearGradient g(0, 0, 0, target.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(target.rect(), g);
}

void cPictures::PaintTiled(QImage& target, const QImage& picture)
{
    QPainter p(&target);
    p.fillRect(target.rect(), QBrush(picture));
}
