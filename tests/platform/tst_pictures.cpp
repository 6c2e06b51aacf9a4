#include "core/App.h"
#include "platform/CardArt.h"
#include "platform/SvgDeck.h"
#include "platform/cPictures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

namespace {

int distinctColors(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colors.insert(image.pixel(x, y));
    return int(colors.size());
}

bool hasWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                return true;
    return false;
}

// A drawn card: opaque in its middle, with more than a flat colour.
void verifyCard(const QImage& card)
{
    QCOMPARE(card.size(), QSize(71, 96));
    QCOMPARE(qAlpha(card.pixel(35, 48)), 255);
    QVERIFY(distinctColors(card) > 2);
}

QString userDeckFile(const QString& folder, const QString& file)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/carddecks/" + folder + "/" + file;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void init() { app::Create(Services()); }
    void cleanup() { app::Release(); }

    void largePicturesHaveTheirSizes()
    {
        const QImage splash = app::Pictures().SplashPicture();
        QCOMPARE(splash.width(), 365);
        QVERIFY(splash.height() <= 245);
        QVERIFY(distinctColors(splash) > 50);

        const QImage custom = app::Pictures().DefaultCustomImage();
        QCOMPARE(custom.size(), QSize(640, 480));
        QVERIFY(!custom.hasAlphaChannel());  // saved as a bitmap
        QVERIFY(distinctColors(custom) > 50);
    }

    void previewsFitTheirPlaces()
    {
        cPictures& pictures = app::Pictures();
        // Drawn at (0,0), (125,0) and (0,36) of a 251 x 159 picture.
        QCOMPARE(pictures.ReservePreview(0, 0).size(), QSize(125, 36));
        QCOMPARE(pictures.FoundationPreview(0, 0).size(), QSize(126, 36));
        QCOMPARE(pictures.TableauPreview(7, 2).size(), QSize(251, 123));
    }

    void previewsShowTheirParameters()
    {
        cPictures& pictures = app::Pictures();
        QVERIFY(distinctColors(pictures.ReservePreview(0, 0)) > 2);  // says there is none
        QVERIFY(hasWhite(pictures.FoundationPreview(0, 4)));          // base cards dealt
        QVERIFY(!hasWhite(pictures.FoundationPreview(0, 0)));         // only empty places
        for (int piles = 4; piles <= 9; ++piles)
            QVERIFY(hasWhite(pictures.TableauPreview(piles, 2)));

        QVERIFY(pictures.TableauPreview(4, 2) != pictures.TableauPreview(9, 2));
        QVERIFY(pictures.TableauPreview(7, 0) != pictures.TableauPreview(7, 2));
        QVERIFY(pictures.FoundationPreview(0, 4) != pictures.FoundationPreview(12, 4));
        QVERIFY(pictures.FoundationPreview(0, 1) != pictures.FoundationPreview(0, 3));
        QVERIFY(pictures.FoundationPreview(12, 0) != pictures.FoundationPreview(13, 0));
        QVERIFY(pictures.ReservePreview(0, 0) != pictures.ReservePreview(2, 3));
    }

    void previewsTakeOddValues()
    {
        cPictures& pictures = app::Pictures();
        QCOMPARE(pictures.TableauPreview(0, -1).size(), QSize(251, 123));
        QCOMPARE(pictures.TableauPreview(40, 9).size(), QSize(251, 123));
        QCOMPARE(pictures.FoundationPreview(-3, 99).size(), QSize(126, 36));
        QCOMPARE(pictures.ReservePreview(99, -5).size(), QSize(125, 36));
    }

    void facesAndBacksComeFromTheDecks()
    {
        if (SvgDeck::Locate("svg-standard", "standard.svgz").isEmpty())
            QSKIP("the desktop's card decks are not installed");
        cPictures& pictures = app::Pictures();
        for (int card = 1; card <= 52; ++card)
            verifyCard(pictures.CardFace(card));
        QVERIFY(pictures.CardFace(1) != pictures.CardFace(14));
        QVERIFY(pictures.CardFace(1) != cardart::DrawnFace(0, 0));  // the deck's own ace
        pictures.FacesDone();
        QCOMPARE(pictures.CardFace(5), pictures.CardFace(5));

        QVERIFY(pictures.DeckCount() >= 7);
        for (int deck = 1; deck <= pictures.DeckCount(); ++deck) {
            verifyCard(pictures.DeckBack(deck));
            QVERIFY(pictures.DeckGroup(deck) >= 1);
            QVERIFY(pictures.DeckGroup(deck) <= pictures.DeckGroups().first().toInt());
        }
        QCOMPARE(pictures.DeckGroups().size(), pictures.DeckGroups().first().toInt() + 1);
    }

    void unreadableDeckFallsBackToDrawnCards()
    {
        // Decks in the user's data folder come first: one garbage file and
        // one cut short.
        const QString garbage = userDeckFile("svg-standard", "standard.svgz");
        writeFile(garbage, QByteArray("this is not a card deck\x01\x02\x03", 26));
        const QString real = SvgDeck::Locate("svg-konqi-modern", "konqi.svgz");
        const QString cut = userDeckFile("svg-konqi-modern", "konqi.svgz");
        QByteArray head("\x1f\x8b\x08", 3);
        if (QFile in(real); !real.isEmpty() && in.open(QIODevice::ReadOnly))
            head = in.read(4000);
        writeFile(cut, head);

        QVERIFY(!SvgDeck(garbage).IsValid());
        QVERIFY(SvgDeck(garbage).Render("back", QSize(71, 96)).isNull());
        QVERIFY(SvgDeck(QStringLiteral("/no/such/deck.svgz")).Render("back", QSize(71, 96)).isNull());

        cPictures& pictures = app::Pictures();
        for (int card : {1, 14, 27, 52}) {
            verifyCard(pictures.CardFace(card));
            QCOMPARE(pictures.CardFace(card), cardart::DrawnFace((card - 1) % 13, (card - 1) / 13));
        }
        verifyCard(pictures.DeckBack(1));  // standard.svgz: garbage
        verifyCard(pictures.DeckBack(15)); // konqi.svgz: cut short
        verifyCard(pictures.DeckBack(0));   // outside the list
        QCOMPARE(pictures.SplashPicture().width(), 365);

        QFile::remove(garbage);
        QFile::remove(cut);
    }
};

QUORREL_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
