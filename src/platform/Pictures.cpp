#include "platform/Pictures.h"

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

QSize usable(QSize size) { return size.isValid() && !size.isEmpty() ? size : Pictures::kCardSize; }

}  // namespace

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

quint64 Pictures::sizedKey(int id, QSize size)
{
    return (quint64(quint32(id)) << 32) | (quint64(size.width() & 0xFFFF) << 16) | quint64(size.height() & 0xFFFF);
}

// Card-sized pictures are kept at the standard size and at one other, the
// one asked for last: a window resized again and again asks for many sizes.
template <typename Make>
QImage Pictures::cachedSized(QHash<quint64, QImage>& cache, int id, QSize size, Make make)
{
    const quint64 key = sizedKey(id, size);
    const quint64 sizeBits = key & 0xFFFFFFFFu;
    const quint64 standardBits = sizedKey(0, kCardSize);
    if (sizeBits != standardBits && !cache.contains(key)) {
        for (auto it = cache.begin(); it != cache.end();) {
            const quint64 bits = it.key() & 0xFFFFFFFFu;
            it = bits == sizeBits || bits == standardBits ? std::next(it) : cache.erase(it);
        }
    }
    return cached(cache, key, make);
}

// Card backs are small and slow to draw (a whole deck file is read for
// each), so they stay; the background pictures are large and go.
void Pictures::ReleaseAppearance()
{
    m_textures.clear();
    m_large.clear();
    m_backDeck.reset();
}

SvgDeck& Pictures::backDeck(int deck)
{
    if (!m_backDeck || m_backDeckIndex != deck) {
        m_backDeck = std::make_unique<SvgDeck>(decklist::File(deck));
        m_backDeckIndex = deck;
    }
    return *m_backDeck;
}

SvgDeck& Pictures::faceDeck()
{
    if (!m_faceDeck)
        m_faceDeck = std::make_unique<SvgDeck>(SvgDeck::Locate(QString::fromLatin1(kFaceFolder), QString::fromLatin1(kFaceFile)));
    return *m_faceDeck;
}

QImage Pictures::face(int rank, int suit, QSize size)
{
    QImage image = faceDeck().Render(SvgDeck::CardElement(rank, suit), size);
    return image.isNull() ? cardart::DrawnFace(rank, suit, size) : image;
}

QImage Pictures::SplashPicture()
{
    // Ace of spades, king of hearts, queen of clubs, jack of diamonds.
    QList<QImage> cards;
    for (int suit = 0; suit < cardart::kSuits; ++suit)
        cards.append(face(suit == 0 ? 0 : 13 - suit, suit, splashart::kSplashCardSize));
    m_faceDeck.reset();
    return splashart::Splash(cards);
}

QImage Pictures::SelectFull() { return selectart::Full(); }
QImage Pictures::SelectEmpty() { return selectart::Empty(); }

QImage Pictures::CardFace(int card, QSize size)
{
    size = usable(size);
    if (card < 1 || card > cardart::kSuits * cardart::kRanks)
        return cardart::DrawnFace(-1, 0, size);
    return cachedSized(m_faces, card, size, [&] {
        return face((card - 1) % cardart::kRanks, (card - 1) / cardart::kRanks, size);
    });
}

// The faces stay cached; only the deck's drawing is let go.
void Pictures::FacesDone() { m_faceDeck.reset(); }

QImage Pictures::PlacePicture(int id, QSize size)
{
    size = usable(size);
    return cachedSized(m_markers, id, size, [&] { return markerart::Marker(id, size); });
}

// Markers are small and asked for at every deal; they stay cached.
void Pictures::PlacesDone() {}

QImage Pictures::ReservePreview(int reservePiles, int reserveCards)
{
    return previewart::Reserve(reservePiles, reserveCards);
}

QImage Pictures::FoundationPreview(int baseCard, int initialCards)
{
    return previewart::Foundation(baseCard, initialCards);
}

QImage Pictures::TableauPreview(int piles, int suits)
{
    return previewart::Tableau(piles, suits);
}

QImage Pictures::SelectBlank() { return selectart::Blank(); }
QImage Pictures::SelectBlankSub() { return selectart::BlankSub(); }

// Previews are drawn when asked for and not kept, so there is nothing to
// prepare or let go.
void Pictures::ReleasePreviews() {}
void Pictures::PreparePreviews() {}

QImage Pictures::Texture(int index)
{
    return cached(m_textures, index, [&] { return textureart::Draw(index); });
}

int Pictures::TextureGroup(int index) { return textureart::Group(index); }
QStringList Pictures::TextureGroups() { return groupList(textureart::GroupNames()); }
int Pictures::TextureCount() { return textureart::Count(); }

QImage Pictures::DeckBack(int deck, QSize size)
{
    size = usable(size);
    if (deck < 1 || deck > decklist::Count())
        return cardart::DrawnBack(deck, size);
    return cachedSized(m_backs, deck, size, [&] {
        const QImage image = backDeck(deck).Render(SvgDeck::BackElement(), size);
        return image.isNull() ? cardart::DrawnBack(deck, size) : image;
    });
}

int Pictures::DeckGroup(int deck) { return decklist::Group(deck); }
QStringList Pictures::DeckGroups() { return groupList(decklist::GroupNames()); }
int Pictures::DeckCount() { return decklist::Count(); }

QImage Pictures::LargePicture(int index)
{
    if (index < 1 || index > landscapeart::Count())
        index = 1;
    return cached(m_large, index, [&] { return landscapeart::Draw(index); });
}

QString Pictures::LargePictureName(int index) { return landscapeart::Name(index); }
int Pictures::LargePictureCount() { return landscapeart::Count(); }

QString Pictures::ColorName(int index) { return namedcolors::Name(index); }
QColor Pictures::ColorValue(int index) { return namedcolors::Value(index); }
int Pictures::ColorCount() { return namedcolors::Count(); }

QImage Pictures::DefaultCustomImage() { return splashart::CustomImage(); }

void Pictures::PaintGradient(QImage& target, QColor top, QColor bottom)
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

void Pictures::PaintTiled(QImage& target, const QImage& picture)
{
    if (picture.isNull())
        return;  // nothing to repeat: the target keeps what it shows
    QPainter p(&target);
    p.fillRect(target.rect(), QBrush(picture));
}
