/*
 * Checks the pictures the program draws or loads: cards, place markers, previews, textures,
 * colours, landscapes and the game-selection backgrounds. Since the exact artwork may change, the
 * tests measure properties instead: size, transparency, number of colours, difference from the
 * other pictures and smooth tiling. The helpers at the top do the measuring, and each test asks
 * the Pictures service of a newly created app. Card decks come from SVG files found on the
 * machine, with drawn cards as fallback, so one test needs the decks installed and another puts
 * broken ones in their place.
 */
#include "core/App.h"
#include "platform/CardArt.h"
#include "platform/SelectArt.h"
#include "platform/SvgDeck.h"
#include "platform/Pictures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <functional>

namespace {

// Samples every second pixel in both directions, so the result can be lower than the true number
// of colours but never higher. Callers therefore only test that it exceeds a limit.
int distinctColors(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colors.insert(image.pixel(x, y));
    return int(colors.size());
}

// Compares the whole pixel including alpha, so only fully opaque pure white counts. The previews
// use it as the sign that a card face is drawn.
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
    // These checks leave only this helper when they fail; the calling test is marked as failed but
    // carries on.
    QCOMPARE(card.size(), QSize(71, 96));
    QCOMPARE(qAlpha(card.pixel(35, 48)), 255);
    QVERIFY(distinctColors(card) > 2);
}

QString userDeckFile(const QString& folder, const QString& file)
{
    // The path has to match the user folder that the deck lookup searches first, or the files
    // planted there would never be read.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/carddecks/" + folder + "/" + file;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The largest colour step between two neighbouring columns: the step
// between the last column and the first (where tiles meet) and the largest
// step inside the picture.
struct ColumnSteps {
    int seam = 0;
    int inside = 0;
};

// Adds up the red, green and blue differences of each row and divides by the number of rows. Two
// columns that differ by 2 in every channel give 6, and black against white gives 765. The
// division drops fractions, and the image must have at least one row.
int columnStep(const QImage& image, int a, int b)
{
    int sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(a, y), q = image.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / image.height();
}

ColumnSteps columnSteps(const QImage& image)
{
    ColumnSteps steps;
    // When tiles are laid side by side, the last column of one meets the first column of the next.
    steps.seam = columnStep(image, image.width() - 1, 0);
    for (int x = 1; x < image.width(); ++x)
        steps.inside = std::max(steps.inside, columnStep(image, x - 1, x));
    return steps;
}

// The matrix swaps x and y, so the rows become columns and the column measurement can judge the
// top and bottom edges too.
QImage transposed(const QImage& image) { return image.transformed(QTransform(0, 1, 1, 0, 0, 0)); }

// Group lists run [0] count, [1..] names; every item's group is one of them
// and no group is left empty.
void verifyGroups(const QStringList& groups, int count, const std::function<int(int)>& groupOf)
{
    QVERIFY(groups.size() >= 2);
    // The first entry is the number of names after it: three names make a list of four entries
    // starting with "3".
    QCOMPARE(groups.first().toInt(), groups.size() - 1);
    QSet<int> used;
    for (int i = 1; i <= count; ++i) {
        const int g = groupOf(i);
        QVERIFY2(g >= 1 && g < groups.size(), qPrintable(QString::number(i)));
        used.insert(g);
    }
    // Every group number was checked to lie in range above, so as many different numbers as names
    // means that no group is empty.
    QCOMPARE(int(used.size()), groups.size() - 1);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void init() { app::Create(Services()); }
    void cleanup() { app::Release(); }

    void largePicturesHaveTheirSizes()
    {
        const QImage splash = app::pictures().SplashPicture();
        QCOMPARE(splash.width(), 365);
        QVERIFY(splash.height() <= 245);
        QVERIFY(distinctColors(splash) > 50);

        const QImage custom = app::pictures().DefaultCustomImage();
        QCOMPARE(custom.size(), QSize(640, 480));
        QVERIFY(!custom.hasAlphaChannel());  // saved as a bitmap
        QVERIFY(distinctColors(custom) > 50);
    }

    void previewsFitTheirPlaces()
    {
        Pictures& pictures = app::pictures();
        // Drawn at (0,0), (125,0) and (0,36) of a 251 x 159 picture.
        QCOMPARE(pictures.ReservePreview(0, 0).size(), QSize(125, 36));
        QCOMPARE(pictures.FoundationPreview(0, 0).size(), QSize(126, 36));
        QCOMPARE(pictures.TableauPreview(7, 2).size(), QSize(251, 123));
    }

    void previewsShowTheirParameters()
    {
        Pictures& pictures = app::pictures();
        QVERIFY(distinctColors(pictures.ReservePreview(0, 0)) > 2);  // says there is none
        QVERIFY(hasWhite(pictures.FoundationPreview(0, 4)));          // base cards dealt
        QVERIFY(!hasWhite(pictures.FoundationPreview(0, 0)));         // only empty places
        for (int piles = 4; piles <= 9; ++piles)
            QVERIFY(hasWhite(pictures.TableauPreview(piles, 2)));

        // In this and the next four comparisons just one argument changes, so each shows that this
        // argument alone affects the drawing.
        QVERIFY(pictures.TableauPreview(4, 2) != pictures.TableauPreview(9, 2));
        QVERIFY(pictures.TableauPreview(7, 0) != pictures.TableauPreview(7, 2));
        QVERIFY(pictures.FoundationPreview(0, 4) != pictures.FoundationPreview(12, 4));
        QVERIFY(pictures.FoundationPreview(0, 1) != pictures.FoundationPreview(0, 3));
        QVERIFY(pictures.FoundationPreview(12, 0) != pictures.FoundationPreview(13, 0));
        QVERIFY(pictures.ReservePreview(0, 0) != pictures.ReservePreview(2, 3));
    }

    void previewsTakeOddValues()
    {
        Pictures& pictures = app::pictures();
        // Values outside the usual range must neither fail nor change the size, because the caller
        // places the pictures at fixed positions.
        QCOMPARE(pictures.TableauPreview(0, -1).size(), QSize(251, 123));
        QCOMPARE(pictures.TableauPreview(40, 9).size(), QSize(251, 123));
        QCOMPARE(pictures.FoundationPreview(-3, 99).size(), QSize(126, 36));
        QCOMPARE(pictures.ReservePreview(99, -5).size(), QSize(125, 36));
    }

    void facesAndBacksComeFromTheDecks()
    {
        // Without the decks the faces would be the drawn ones, and the comparison with DrawnFace
        // below would fail for no fault of the program.
        if (SvgDeck::Locate("svg-standard", "standard.svgz").isEmpty())
            QSKIP("the desktop's card decks are not installed");
        Pictures& pictures = app::pictures();
        for (int card = 1; card <= 52; ++card)
            verifyCard(pictures.CardFace(card));
        // Cards run through 13 ranks of one suit before the next, so 1 and 14 are the same rank in
        // two suits.
        QVERIFY(pictures.CardFace(1) != pictures.CardFace(14));
        QVERIFY(pictures.CardFace(1) != cardart::DrawnFace(0, 0));  // the deck's own ace
        // After this call faces must still be available on request.
        pictures.FacesDone();
        QCOMPARE(pictures.CardFace(5), pictures.CardFace(5));

        QVERIFY(pictures.DeckCount() >= 7);
        for (int deck = 1; deck <= pictures.DeckCount(); ++deck) {
            verifyCard(pictures.DeckBack(deck));
            // Groups are counted from 1, and the first entry of the group list says how many there
            // are.
            QVERIFY(pictures.DeckGroup(deck) >= 1);
            QVERIFY(pictures.DeckGroup(deck) <= pictures.DeckGroups().first().toInt());
        }
        QCOMPARE(pictures.DeckGroups().size(), pictures.DeckGroups().first().toInt() + 1);
    }

    void markersAreReadableAndDistinct()
    {
        Pictures& pictures = app::pictures();
        QList<QImage> markers;
        for (int id = 0; id <= 16; ++id) {
            const QImage marker = pictures.PlacePicture(id);
            QCOMPARE(marker.size(), QSize(71, 96));
            QCOMPARE(qAlpha(marker.pixel(0, 0)), 0);  // rounded corners: the table shows through
            // The middle must let the table show through as well, unlike a card, which is opaque
            // there.
            QVERIFY(qAlpha(marker.pixel(35, 48)) < 255);
            QVERIFY2(distinctColors(marker) > 3, qPrintable(QString::number(id)));
            // Comparing each marker with all earlier ones makes sure that no two of the 17 look
            // the same.
            QVERIFY2(!markers.contains(marker), qPrintable(QString::number(id)));
            markers << marker;
        }
        pictures.PlacesDone();
        // Asking again after PlacesDone must give exactly the same picture as before.
        QCOMPARE(pictures.PlacePicture(16), markers.at(16));
        QCOMPARE(pictures.PlacePicture(99).size(), QSize(71, 96));  // a plain outline
    }

    void cardPicturesComeInAskedSizes()
    {
        // A screen with two pixels per point asks for twice the pixels.
        Pictures& pictures = app::pictures();
        // Twice the normal 71 by 96 in each direction.
        const QSize crisp(142, 192);
        QCOMPARE(pictures.CardFace(1, crisp).size(), crisp);
        QCOMPARE(pictures.DeckBack(7, crisp).size(), crisp);
        QCOMPARE(pictures.PlacePicture(16, crisp).size(), crisp);
        // Asked for after the large version on purpose: if the size were ignored when a picture is
        // looked up again, the large one would come back here.
        QCOMPARE(pictures.CardFace(1).size(), QSize(71, 96));  // the small one is not replaced
        QCOMPARE(pictures.DeckBack(0, crisp).size(), crisp);
        // A default QSize is invalid and stands for the normal size.
        QCOMPARE(pictures.CardFace(1, QSize()).size(), QSize(71, 96));
    }

    void texturesTileWithoutSeams()
    {
        Pictures& pictures = app::pictures();
        QVERIFY(pictures.TextureCount() >= 8);
        verifyGroups(pictures.TextureGroups(), pictures.TextureCount(), [&](int i) { return pictures.TextureGroup(i); });
        QList<QImage> seen;
        for (int i = 1; i <= pictures.TextureCount(); ++i) {
            const QImage tile = pictures.Texture(i);
            const QString which = QString::number(i);
            QVERIFY2(!tile.isNull() && !tile.hasAlphaChannel(), qPrintable(which));
            QVERIFY2(distinctColors(tile) > 2, qPrintable(which));
            QVERIFY2(!seen.contains(tile), qPrintable(which));
            seen << tile;
            // The tile as it is tests the left and right edges, the transposed one the top and
            // bottom.
            for (const QImage& image : {tile, transposed(tile)}) {
                const ColumnSteps steps = columnSteps(image);
                // The seam may exceed the strongest step inside the tile by at most 4: with 10
                // inside, 14 passes and 15 fails. A rough texture is thereby allowed a rougher
                // edge than a smooth one.
                QVERIFY2(steps.seam <= steps.inside + 4,
                         qPrintable(QString("texture %1: seam %2, inside %3").arg(i).arg(steps.seam).arg(steps.inside)));
            }
        }
        pictures.ReleaseAppearance();
        // Textures are counted from 1 and the list from 0, so texture 3 sits at index 2.
        QCOMPARE(pictures.Texture(3), seen.at(2));  // drawn again the same
    }

    void colorsAreNamedAndSevenIsGreen()
    {
        Pictures& pictures = app::pictures();
        QVERIFY(pictures.ColorCount() >= 7);
        QSet<QString> names;
        QSet<QRgb> values;
        for (int i = 1; i <= pictures.ColorCount(); ++i) {
            QVERIFY(!pictures.ColorName(i).isEmpty());
            names.insert(pictures.ColorName(i));
            values.insert(pictures.ColorValue(i).rgb());
        }
        // A set keeps equal entries once, so a repeated name or colour would make it smaller than
        // the count.
        QCOMPARE(int(names.size()), pictures.ColorCount());
        QCOMPARE(int(values.size()), pictures.ColorCount());
        const QColor green = pictures.ColorValue(7);
        // Green must be more than double each of the others: with red at 50, 101 is the least that
        // passes.
        QVERIFY(green.green() > 2 * green.red() && green.green() > 2 * green.blue());
        QVERIFY(green.green() >= 96);  // light enough to fade to black
    }

    void largePicturesAreNamedLandscapes()
    {
        Pictures& pictures = app::pictures();
        QVERIFY(pictures.LargePictureCount() >= 4);
        QSet<QString> names;
        QList<QImage> seen;
        for (int i = 1; i <= pictures.LargePictureCount(); ++i) {
            names.insert(pictures.LargePictureName(i));
            const QImage picture = pictures.LargePicture(i);
            QVERIFY(picture.width() >= 640 && picture.height() >= 480);
            QVERIFY(distinctColors(picture) > 100);
            QVERIFY(!seen.contains(picture));
            seen << picture;
        }
        QCOMPARE(int(names.size()), pictures.LargePictureCount());
        QVERIFY(!names.contains(QString()));
        // Index 0 gives the first picture, the same as index 1.
        QCOMPARE(pictures.LargePicture(0), seen.first());  // a stored index of 0
    }

    void selectBackgroundsFitTheWindow()
    {
        Pictures& pictures = app::pictures();
        const QImage full = pictures.SelectFull(), empty = pictures.SelectEmpty();
        // The sizes are compared with the layout constants of selectart, so changing the layout
        // moves both sides together.
        QCOMPARE(full.size(), selectart::kWindowSize);
        QCOMPARE(empty.size(), selectart::kWindowSize);
        QVERIFY(full != empty);
        // The Play plate is drawn only when a game is chosen.
        const QPoint play = selectart::kPlayButton.center();
        QVERIFY(full.pixel(play) != empty.pixel(play));
        QCOMPARE(pictures.SelectBlank().size(), selectart::kPanel.size());
        QCOMPARE(pictures.SelectBlankSub().size(), selectart::kTreeLower.size());
        QVERIFY(distinctColors(pictures.SelectBlank()) > 20);
        QVERIFY(distinctColors(pictures.SelectBlankSub()) > 2);
    }

    void paintingServices()
    {
        QImage target(40, 30, QImage::Format_RGB32);
        // With equal ends the whole area must be filled, right down to the last row, 29.
        Pictures::PaintGradient(target, QColor(0, 200, 0), QColor(0, 200, 0));
        QCOMPARE(target.pixel(5, 29), qRgb(0, 200, 0));
        Pictures::PaintGradient(target, QColor(0, 200, 0), Qt::black);
        // The gradient runs from top to bottom. The limits leave room for rounding at both ends
        // instead of asking for exactly 200 and 0.
        QVERIFY(qGreen(target.pixel(5, 0)) > 180);
        QVERIFY(qGreen(target.pixel(5, 29)) < 20);

        const QImage tile = app::pictures().Texture(14);
        QImage big(300, 200, QImage::Format_RGB32);
        Pictures::PaintTiled(big, tile);
        // Column 130 repeats column 2 of the tile, so the width of texture 14 must go evenly into
        // 128.
        QCOMPARE(big.pixel(130, 5), tile.pixel(2, 5));  // repeated from the top-left
        Pictures::PaintTiled(big, QImage());             // nothing to repeat: unchanged
        QCOMPARE(big.pixel(130, 5), tile.pixel(2, 5));
    }

    void unreadableDeckFallsBackToDrawnCards()
    {
        // Decks in the user's data folder come first: one garbage file and
        // one cut short.
        const QString garbage = userDeckFile("svg-standard", "standard.svgz");
        writeFile(garbage, QByteArray("this is not a card deck\x01\x02\x03", 26));
        // Looked up before the cut copy is written; afterwards the user's folder would win and the
        // search would find the broken file itself.
        const QString real = SvgDeck::Locate("svg-konqi-modern", "konqi.svgz");
        const QString cut = userDeckFile("svg-konqi-modern", "konqi.svgz");
        // The first bytes of a gzip file, used when the real deck is not installed. Otherwise the
        // first 4000 bytes of it are taken, which start properly and then break off.
        QByteArray head("\x1f\x8b\x08", 3);
        if (QFile in(real); !real.isEmpty() && in.open(QIODevice::ReadOnly))
            head = in.read(4000);
        writeFile(cut, head);

        // A deck that cannot be read, or is not there at all, yields a null image; replacing it
        // with a drawn card is left to Pictures.
        QVERIFY(!SvgDeck(garbage).IsValid());
        QVERIFY(SvgDeck(garbage).Render("back", QSize(71, 96)).isNull());
        QVERIFY(SvgDeck(QStringLiteral("/no/such/deck.svgz")).Render("back", QSize(71, 96)).isNull());

        Pictures& pictures = app::pictures();
        for (int card : {1, 14, 27, 52}) {
            verifyCard(pictures.CardFace(card));
            // Turns the card number into rank and suit, both from 0: card 14 gives 13 % 13 = 0 and
            // 13 / 13 = 1, and card 52 gives 12 and 3.
            QCOMPARE(pictures.CardFace(card), cardart::DrawnFace((card - 1) % 13, (card - 1) / 13));
        }
        verifyCard(pictures.DeckBack(1));  // standard.svgz: garbage
        verifyCard(pictures.DeckBack(15)); // konqi.svgz: cut short
        verifyCard(pictures.DeckBack(0));   // outside the list
        QCOMPARE(pictures.SplashPicture().width(), 365);

        // The planted files lie outside any temporary folder of this test and would be found
        // before the installed decks the next time.
        QFile::remove(garbage);
        QFile::remove(cut);
    }
};

QUORREL_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
