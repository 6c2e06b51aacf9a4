#include "platform/cPictures.h"

#include "platform/CardArt.h"
#include "platform/PreviewArt.h"
#include "platform/SplashArt.h"
#include "platform/SvgDeck.h"

#include <QPainter>

#include <iterator>

namespace {

// The deck whose faces every game shows: clear and drawn at the card size.
const char* const kFaceFolder = "svg-standard";
const char* const kFaceFile = "standard.svgz";

struct DeckEntry {
    const char* folder;
    const char* file;
    int group;  // 1 Classic, 2 Modern, 3 Pictures
};

// The decks offered for the card backs, by index from 1. Deck 7 is the
// default choice.
const DeckEntry kDecks[] = {
    {"svg-standard", "standard.svgz", 1},
    {"svg-gm-paris", "paris.svgz", 1},
    {"svg-xskat-french", "french.svgz", 1},
    {"svg-dondorf", "dondorf.svgz", 1},
    {"svg-jolly-royal", "jolly-royal.svgz", 1},
    {"svg-nicu-ornamental", "ornamental.svgz", 1},
    {"svg-nicu-white", "white.svgz", 1},
    {"svg-oxygen", "oxygen.svgz", 2},
    {"svg-oxygen-air", "oxygen-air.svgz", 2},
    {"svg-oxygen-white", "oxygen-white.svgz", 2},
    {"svg-future", "future.svgz", 2},
    {"svg-tigullio-international", "tigullio-international.svgz", 2},
    {"svg-xskat-german", "german.svgz", 2},
    {"svg-ancient-egyptians", "Ancient_Egyptians.svgz", 3},
    {"svg-konqi-modern", "konqi.svgz", 3},
    {"svg-penguins", "penguins.svgz", 3},
};
const int kDeckCount = int(std::size(kDecks));
const char* const kDeckGroups[] = {"Classic", "Modern", "Pictures"};

QImage plain(int w, int h, QColor c = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(c);
    return image;
}

}  // namespace

cPictures::cPictures() = default;
cPictures::~cPictures() = default;

void cPictures::ReleaseAppearance()
{
    m_backs.clear();
}

SvgDeck& cPictures::faceDeck()
{
    if (!m_faceDeck)
        m_faceDeck = std::make_unique<SvgDeck>(SvgDeck::Locate(QString::fromLatin1(kFaceFolder), QString::fromLatin1(kFaceFile)));
    return *m_faceDeck;
}

QImage cPictures::face(int rank, int suit, QSize size)
{
    QImage image = faceDeck().Render(SvgDeck::CardElement(rank, suit), size);
    return image.isNull() ? cardart::DrawnFace(rank, suit, size) : image;
}

QImage cPictures::SplashPicture()
{
    // Ace of spades, king of hearts, queen of clubs, jack of diamonds.
    QList<QImage> cards;
    for (int suit = 0; suit < cardart::kSuits; ++suit)
        cards.append(face(suit == 0 ? 0 : 13 - suit, suit, splashart::kSplashCardSize));
    m_faceDeck.reset();
    return splashart::Splash(cards);
}

QImage cPictures::SelectFull() { return plain(200, 150); }
QImage cPictures::SelectEmpty() { return plain(200, 150); }

QImage cPictures::CardFace(int card)
{
    if (card < 1 || card > cardart::kSuits * cardart::kRanks)
        return cardart::DrawnFace(-1, 0);
    auto cached = m_faces.constFind(card);
    if (cached != m_faces.constEnd())
        return *cached;
    const QImage image = face((card - 1) % cardart::kRanks, (card - 1) / cardart::kRanks, cardart::kCardSize);
    m_faces.insert(card, image);
    return image;
}

// The faces stay cached; only the deck's drawing is let go.
void cPictures::FacesDone() { m_faceDeck.reset(); }

QImage cPictures::PlacePicture(int) { return plain(71, 96, Qt::transparent); }
void cPictures::PlacesDone() {}

QImage cPictures::ReservePreview(int reservePiles, int reserveCards)
{
    return previewart::Reserve(reservePiles, reserveCards);
}

QImage cPictures::FoundationPreview(int baseCard, int initialCards)
{
    return previewart::Foundation(baseCard, initialCards);
}

QImage cPictures::TableauPreview(int piles, int suits)
{
    return previewart::Tableau(piles, suits);
}

QImage cPictures::SelectBlank() { return plain(200, 150); }
QImage cPictures::SelectBlankSub() { return plain(200, 150); }
void cPictures::ReleasePreviews() {}
void cPictures::PreparePreviews() {}
QImage cPictures::Texture(int) { return plain(64, 64, QColor(0, 64, 0)); }
int cPictures::TextureGroup(int) { return 1; }
QStringList cPictures::TextureGroups() { return {QStringLiteral("1"), QStringLiteral("Textures")}; }
int cPictures::TextureCount() { return 1; }

QImage cPictures::DeckBack(int deck)
{
    if (deck < 1 || deck > kDeckCount)
        return cardart::DrawnBack(deck);
    auto cached = m_backs.constFind(deck);
    if (cached != m_backs.constEnd())
        return *cached;
    const DeckEntry& entry = kDecks[deck - 1];
    const SvgDeck svg(SvgDeck::Locate(QString::fromLatin1(entry.folder), QString::fromLatin1(entry.file)));
    QImage image = svg.Render(SvgDeck::BackElement(), cardart::kCardSize);
    if (image.isNull())
        image = cardart::DrawnBack(deck);
    m_backs.insert(deck, image);
    return image;
}

int cPictures::DeckGroup(int deck)
{
    return deck >= 1 && deck <= kDeckCount ? kDecks[deck - 1].group : 1;
}

QStringList cPictures::DeckGroups()
{
    QStringList groups{QString::number(int(std::size(kDeckGroups)))};
    for (const char* name : kDeckGroups)
        groups.append(QString::fromLatin1(name));
    return groups;
}

int cPictures::DeckCount() { return kDeckCount; }

QImage cPictures::LargePicture(int) { return plain(640, 480, QColor(0, 64, 0)); }
QString cPictures::LargePictureName(int) { return QStringLiteral("Picture"); }
int cPictures::LargePictureCount() { return 1; }
QString cPictures::ColorName(int) { return QStringLiteral("Green"); }
QColor cPictures::ColorValue(int) { return QColor(0, 64, 0); }
int cPictures::ColorCount() { return 1; }

QImage cPictures::DefaultCustomImage() { return splashart::CustomImage(); }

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
