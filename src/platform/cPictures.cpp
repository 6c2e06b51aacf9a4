#include "platform/cPictures.h"

#include "platform/CardArt.h"
#include "platform/DeckList.h"
#include "platform/LandscapeArt.h"
#include "platform/MarkerArt.h"
#include "platform/NamedColors.h"
#include "platform/PreviewArt.h"
#include "platform/SelectArt.h"
#include "platform/SplashArt.h"
#include "platform/SvgDeck.h"
#include "platform/TextureArt.h"

#include <QPainter>

namespace {

// The deck whose faces every game shows: clear and drawn at any size.
const char* const kFaceFolder = "svg-standard";
const char* const kFaceFile = "standard.svgz";

// A tree of groups as the customise dialogs take it: [0] count, [1..] names.
QStringList groupList(const QStringList& names)
{
    return QStringList{QString::number(names.size())} + names;
}

// The picture kept under the key, made and kept first when missing.
template <typename Key, typename Make>
QImage cached(QHash<Key, QImage>& cache, Key key, Make make)
{
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QImage image = make();
    cache.insert(key, image);
    return image;
}

QSize usable(QSize size) { return size.isValid() && !size.isEmpty() ? size : cPictures::kCardSize; }

}  // namespace

cPictures::cPictures() = default;
cPictures::~cPictures() = default;

quint64 cPictures::sizedKey(int id, QSize size)
{
    return (quint64(quint32(id)) << 32) | (quint64(size.width() & 0xFFFF) << 16) | quint64(size.height() & 0xFFFF);
}

// Card backs are small and slow to draw (a whole deck file is read for
// each), so they stay; the background pictures are large and go.
void cPictures::ReleaseAppearance()
{
    m_textures.clear();
    m_large.clear();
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

QImage cPictures::SelectFull() { return selectart::Full(); }
QImage cPictures::SelectEmpty() { return selectart::Empty(); }

QImage cPictures::CardFace(int card, QSize size)
{
    size = usable(size);
    if (card < 1 || card > cardart::kSuits * cardart::kRanks)
        return cardart::DrawnFace(-1, 0, size);
    return cached(m_faces, sizedKey(card, size), [&] {
        return face((card - 1) % cardart::kRanks, (card - 1) / cardart::kRanks, size);
    });
}

// The faces stay cached; only the deck's drawing is let go.
void cPictures::FacesDone() { m_faceDeck.reset(); }

QImage cPictures::PlacePicture(int id, QSize size)
{
    size = usable(size);
    return cached(m_markers, sizedKey(id, size), [&] { return markerart::Marker(id, size); });
}

// Markers are small and asked for at every deal; they stay cached.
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

QImage cPictures::SelectBlank() { return selectart::Blank(); }
QImage cPictures::SelectBlankSub() { return selectart::BlankSub(); }

// Previews are drawn when asked for and not kept, so there is nothing to
// prepare or let go.
void cPictures::ReleasePreviews() {}
void cPictures::PreparePreviews() {}

QImage cPictures::Texture(int index)
{
    return cached(m_textures, index, [&] { return textureart::Draw(index); });
}

int cPictures::TextureGroup(int index) { return textureart::Group(index); }
QStringList cPictures::TextureGroups() { return groupList(textureart::GroupNames()); }
int cPictures::TextureCount() { return textureart::Count(); }

QImage cPictures::DeckBack(int deck, QSize size)
{
    size = usable(size);
    if (deck < 1 || deck > decklist::Count())
        return cardart::DrawnBack(deck, size);
    return cached(m_backs, sizedKey(deck, size), [&] {
        const QImage image = SvgDeck(decklist::File(deck)).Render(SvgDeck::BackElement(), size);
        return image.isNull() ? cardart::DrawnBack(deck, size) : image;
    });
}

int cPictures::DeckGroup(int deck) { return decklist::Group(deck); }
QStringList cPictures::DeckGroups() { return groupList(decklist::GroupNames()); }
int cPictures::DeckCount() { return decklist::Count(); }

QImage cPictures::LargePicture(int index)
{
    if (index < 1 || index > landscapeart::Count())
        index = 1;
    return cached(m_large, index, [&] { return landscapeart::Draw(index); });
}

QString cPictures::LargePictureName(int index) { return landscapeart::Name(index); }
int cPictures::LargePictureCount() { return landscapeart::Count(); }

QString cPictures::ColorName(int index) { return namedcolors::Name(index); }
QColor cPictures::ColorValue(int index) { return namedcolors::Value(index); }
int cPictures::ColorCount() { return namedcolors::Count(); }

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
    if (picture.isNull())
        return;  // nothing to repeat: the target keeps what it shows
    QPainter p(&target);
    p.fillRect(target.rect(), QBrush(picture));
}
