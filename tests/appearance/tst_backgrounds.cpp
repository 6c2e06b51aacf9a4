// The table's background: each mode painted from its settings, the
// fallbacks for schemes and pictures that cannot be shown, the random
// change and its timer, scheme files, and the custom images list.
#include "appearance/BackgroundActions.h"
#include "core/WindowRequests.h"
#include "appearance/BackgroundChoice.h"
#include "appearance/BackgroundPicture.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/ColorScheme.h"
#include "appearance/CustomImageList.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "text/TextForms.h"
#include "library/RecentSlots.h"
#include "platform/Pictures.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace BackgroundSettings;

// One plain colour without alpha, so a single pixel is enough to tell which picture was shown.
QImage picture(QColor color, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The suffix of the path decides the file format, as QImage::save is given none. The folder is
// made first because save does not create it.
QString savePicture(const QString& path, QColor color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    picture(color).save(path);
    return path;
}

// Replaces the whole content, so a test can write the same path several times with different
// bytes.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Without a picture the result is an invalid QColor, which equals none of the colours the tests
// expect; a gradient therefore cannot pass for a picture.
QColor pixelOf(const TableBackground& bg) { return bg.picture.isNull() ? QColor() : bg.picture.pixelColor(1, 1); }

}  // namespace

// The tests share one pattern: store settings, call the code that paints, then compare
// ShownBackground with the expected value. Session and recorded timer requests start anew for each
// test, while the picture directory lasts as long as the test object.
class TestBackgrounds : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;
    // Files stay here from one test to the next, so a later test may find pictures an earlier one
    // saved under the same folder.
    QTemporaryDir pictures;
    // The milliseconds of each timer request since the last clear, in order; 0 stands for no
    // running timer.
    QList<int> timerRuns;

    QString pictureFile(const QString& name) const { return pictures.filePath(name); }

private slots:
    // The connection is made after the new session exists and is never undone by hand. Exact lists
    // such as {0} need one live connection, so the sender has to end with its session.
    void init()
    {
        fixture = TableFixture::FreshSession();
        timerRuns.clear();
        QObject::connect(&app::windowRequests(), &WindowRequests::WallPaperTimerWanted,
                         [this](int ms) { timerRuns << ms; });
        // A known start value, so that a background painted later can be told from none.
        app::windowRequests().ShowBackground(TableBackground::Cleared());
    }
    void cleanup()
    {
        fixture.reset();
    }

    void freshInstallationFadesColourSevenToBlack()
    {
        // One call both paints and requests the timer, hence the single entry expected below.
        ApplyBackground();
        QCOMPARE(app::windowRequests().ShownBackground(),
                 TableBackground::Gradient(app::pictures().ColorValue(7), QColor(Qt::black)));
        QCOMPARE(timerRuns, QList<int>{0});  // "Game": the timer does not run
    }

    void eachModeIsPaintedFromItsSettings()
    {
        Pictures& pics = app::pictures();
        const QString scheme = colorschemes::PathOf("Dusk");
        // The first three numbers are the red, green and blue of the starting colour, the last
        // three those of the end colour.
        QVERIFY(colorschemes::Write(scheme, ColorScheme{{10, 20, 30, 200, 210, 220}}));
        const QString own = savePicture(pictureFile("own.png"), Qt::red);
        QVERIFY(CustomImageList::Add(own));
        const QString inFolder = savePicture(pictureFile("folder/b.bmp"), Qt::blue);

        // The name is printed on failure, and store writes the settings just before painting. The
        // expected value is computed while the list is built, before any store runs, so the
        // picture files must be saved above.
        struct Case {
            const char* name;
            std::function<void()> store;
            TableBackground expected;
        };
        // BackIndex selects the source: 0 texture, 1 colour, 2 supplied picture, 3 scheme, 4
        // custom image, 5 image folder. Settings are not reset between cases, so each store also
        // writes the tile or fade switch its result depends on. Texture 999 does not exist and
        // gives texture 1.
        const QList<Case> cases = {
            {"texture", [] { BackIndex.Save(0); SaveTextureIndex(3); }, TableBackground::Tiled(pics.Texture(3))},
            {"texture out of range", [] { BackIndex.Save(0); SaveTextureIndex(999); }, TableBackground::Tiled(pics.Texture(1))},
            {"plain colour", [] { BackIndex.Save(1); SaveColorIndex(2); FadeIndex.Save(0); },
             TableBackground::Gradient(pics.ColorValue(2), pics.ColorValue(2))},
            {"fading colour", [] { BackIndex.Save(1); SaveColorIndex(2); FadeIndex.Save(1); },
             TableBackground::Gradient(pics.ColorValue(2), Qt::black)},
            {"picture tiled", [] { BackIndex.Save(2); SaveImageIndex(2); EnableTile.Save(1); },
             TableBackground::Tiled(pics.LargePicture(2))},
            {"picture centred", [] { BackIndex.Save(2); SaveImageIndex(2); EnableTile.Save(0); },
             TableBackground::Centered(pics.LargePicture(2))},
            {"scheme", [&] { BackIndex.Save(3); SaveSchemeFile(scheme); },
             TableBackground::Gradient(QColor(10, 20, 30), QColor(200, 210, 220))},
            {"custom image", [&] { BackIndex.Save(4); SaveCustImageFile(own); EnableTile.Save(1); },
             TableBackground::Tiled(backgroundpicture::Load(own))},
            {"image folder", [&] { BackIndex.Save(5); SaveImageFolderFile(inFolder); EnableTile.Save(0); },
             TableBackground::Centered(backgroundpicture::Load(inFolder))},
        };
        for (const Case& c : cases) {
            c.store();
            ApplyBackground();
            QVERIFY2(app::windowRequests().ShownBackground() == c.expected, c.name);
        }
        // Depends on the image folder case being last. Comparing two loaded pictures would also
        // succeed if both had failed to load; the blue pixel shows that a real picture arrived.
        QCOMPARE(pixelOf(app::windowRequests().ShownBackground()), QColor(Qt::blue));
    }

    void whatCannotBeShownFallsBackToTheDefault_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("scheme with five numbers") << 3 << QByteArray(" 1  2  3  4  5 \r\n");
        // One step past the highest colour value, 255, while the count of six numbers is right;
        // the row above has valid values but only five of them.
        QTest::newRow("scheme out of range") << 3 << QByteArray("0 0 0 0 0 256\r\n");
        QTest::newRow("scheme of words") << 3 << QByteArray("red green blue\r\n");
        QTest::newRow("picture of garbage") << 4 << QByteArray("BM garbage, not a picture");
        QTest::newRow("empty picture") << 5 << QByteArray();
        // A bitmap header announcing 20000 x 20000 pixels.
        QByteArray huge("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x20\x4e\0\0\x20\x4e\0\0\x01\0\x18\0\0\0\0\0"
                        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                        54);
        // The length 54 is passed explicitly because the bytes contain zeros, and a plain C string
        // would end at the first of them.
        QTest::newRow("huge picture") << 5 << huge;
    }
    void whatCannotBeShownFallsBackToTheDefault()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, bytes);
        // A scheme has to lie in the scheme folder, while modes 4 and 5 read a picture file.
        const QString file = mode == 3 ? colorschemes::PathOf("Broken") : pictureFile("broken.bmp");
        writeBytes(file, bytes);
        BackIndex.Save(qint16(mode));
        // The file goes into the scheme, folder and custom image settings whatever the row, so
        // BackIndex alone decides which of them is read.
        SaveSchemeFile(file);
        SaveImageFolderFile(file);
        CustomImageList::Add(file);
        SaveCustImageFile(file);
        ApplyBackground();
        QCOMPARE(app::windowRequests().ShownBackground(), backgrounds::DefaultBackground());
        QCOMPARE(QFile(file).size(), qint64(bytes.size()));  // left as it was
        // Falling back does not drop the unreadable picture from the custom list. The scheme row
        // is exempt, as the list plays no part there.
        QVERIFY(CustomImageList::Holds(file) || mode == 3);
    }

    void changeIntervalRunsTheTimer()
    {
        // Indexed by the stored value: 1, 2 and 3 mean 5, 15 and 60 seconds. The others still send
        // one request, of 0, which keeps a timer from running.
        const QList<int> expected = {0, 5000, 15000, 60000, 0, 0, 0};
        for (int value = 0; value <= 6; ++value) {
            timerRuns.clear();
            WPTimerValue.Save(qint16(value));
            StartBackgroundTimer();
            QCOMPARE(timerRuns, QList<int>{expected.at(value)});
        }
        // Of these values only 4 changes the background with a new game. Clearing before each call
        // makes the change visible, since the previous result would otherwise still be shown.
        for (int value : {0, 1, 4, 5}) {
            WPTimerValue.Save(qint16(value));
            app::windowRequests().ShowBackground(TableBackground::Cleared());
            ChangeBackgroundForNewGame();
            QCOMPARE(app::windowRequests().ShownBackground() != TableBackground::Cleared(), value == 4);
        }
    }

    void randomChangePicksFromTheStoredMode()
    {
        Pictures& pics = app::pictures();
        BackIndex.Save(0);
        // The argument takes the place of the random number, from 0 up to but not including 1, so
        // the choice can be predicted: 0.0 gives the first texture and 0.999 the last.
        backgrounds::ChangeBackgroundWith(0.0);
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Tiled(pics.Texture(1)));
        backgrounds::ChangeBackgroundWith(0.999);
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Tiled(pics.Texture(pics.TextureCount())));
        // Checked after the last texture was shown, so a change that stored its choice would be
        // noticed.
        QCOMPARE(GetTextureIndex(), qint16(1));  // nothing stored

        BackIndex.Save(1);
        FadeIndex.Save(1);
        // The expected index is floor(0.5 x count + 1) in whole numbers: with 7 colours, 7 / 2 + 1
        // = 4, and floor(4.5) is 4 too.
        backgrounds::ChangeBackgroundWith(0.5);
        QCOMPARE(app::windowRequests().ShownBackground(),
                 TableBackground::Gradient(pics.ColorValue(pics.ColorCount() / 2 + 1), Qt::black));

        // Schemes: any file of the scheme folder.
        BackIndex.Save(3);
        QVERIFY(colorschemes::Write(colorschemes::PathOf("A"), ColorScheme{{1, 1, 1, 2, 2, 2}}));
        backgrounds::ChangeBackgroundWith(0.0);  // "A" sorts first
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Gradient(QColor(1, 1, 1), QColor(2, 2, 2)));

        // Custom images: entry floor(r x count + 1) of the list.
        BackIndex.Save(4);
        const QString red = savePicture(pictureFile("r.png"), Qt::red);
        const QString green = savePicture(pictureFile("g.png"), Qt::green);
        CustomImageList::Add(red);
        CustomImageList::Add(green);
        // Two entries: floor(0.7 x 2 + 1) = floor(2.4) = 2, the green one.
        backgrounds::ChangeBackgroundWith(0.7);
        QCOMPARE(pixelOf(app::windowRequests().ShownBackground()), QColor(Qt::green));

        // Image folder: a picture of the folder of the stored file; a file
        // that is not a picture leaves the background as it was.
        BackIndex.Save(5);
        savePicture(pictureFile("folder/a.png"), Qt::yellow);
        writeBytes(pictureFile("folder/b.jpg"), "not a picture");
        SaveImageFolderFile(pictureFile("folder/a.png"));
        backgrounds::ChangeBackgroundWith(0.0);
        QCOMPARE(pixelOf(app::windowRequests().ShownBackground()), QColor(Qt::yellow));
        // The file b.jpg cannot be decoded, so drawing it must leave yellow in place. A blue b.bmp
        // from the earlier mode test may still lie in this folder; it sorts between the two and
        // would show up as blue.
        backgrounds::ChangeBackgroundWith(0.9);
        QCOMPARE(pixelOf(app::windowRequests().ShownBackground()), QColor(Qt::yellow));
        QCOMPARE(GetImageFolderFile(), pictureFile("folder/a.png"));
    }

    void aFolderWithoutPicturesChangesNothing()
    {
        BackIndex.Save(5);
        writeBytes(pictureFile("empty/readme.txt"), "no pictures here");
        // The stored path only tells which folder to search; the text file itself is no candidate.
        SaveImageFolderFile(pictureFile("empty/readme.txt"));
        // A gradient set by hand, so any repaint, even the default background, would differ from
        // it.
        app::windowRequests().ShowBackground(TableBackground::Gradient(Qt::red, Qt::red));
        backgrounds::ChangeBackgroundWith(0.3);
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Gradient(Qt::red, Qt::red));
    }

    void schemeFilesAreWrittenInPrintZones()
    {
        const QString path = colorschemes::PathOf("Zones");
        // Each number is written with a space on both sides and filled up to 14 characters: " 0 "
        // takes 3 and 11 blanks, " 128 " takes 5 and 9. The last number gets no filling, just the
        // line end.
        QVERIFY(colorschemes::Write(path, ColorScheme{{0, 128, 0, 255, 7, 99}}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each number starts a print zone of 14 characters.
        const QByteArray expected = " 0 " + QByteArray(11, ' ') + " 128 " + QByteArray(9, ' ') + " 0 "
            + QByteArray(11, ' ') + " 255 " + QByteArray(9, ' ') + " 7 " + QByteArray(11, ' ') + " 99 \r\n";
        QCOMPARE(f.readAll(), expected);
        QCOMPARE(colorschemes::Read(path), std::optional<ColorScheme>(ColorScheme{{0, 128, 0, 255, 7, 99}}));
        // Reading is looser than writing: commas, tabs and blanks all separate numbers, also when
        // mixed.
        writeBytes(path, "1,2,3 , 4\t5 6");
        QCOMPARE(colorschemes::Read(path), std::optional<ColorScheme>(ColorScheme{{1, 2, 3, 4, 5, 6}}));
        // The six numbers are valid, but the blanks alone exceed the size limit by one byte, so
        // the file must be refused for its length.
        writeBytes(path, QByteArray(colorschemes::kMaxFileSize + 1, ' ') + "1 2 3 4 5 6");
        QVERIFY(!colorschemes::Read(path));
        QVERIFY(!colorschemes::Read(colorschemes::PathOf("Missing")));
    }

    void defaultSchemeIsCreatedWhenNeeded()
    {
        const QString fallback = app::catalogue().DefaultSchemeFile();
        QFile::remove(fallback);
        SaveSchemeFile(colorschemes::PathOf("Gone"));
        // Asking for the scheme file is what creates the default again, so this has to come before
        // the file is read below.
        QCOMPARE(GetSchemeFile(), fallback);
        QCOMPARE(colorschemes::Read(fallback), std::optional<ColorScheme>(ColorScheme{}));
    }

    void customImagesListKeepsItsGaps()
    {
        // The paths name no real files; Add stores them without looking, and ten fill the list.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(CustomImageList::Add(QString("/p/%1.bmp").arg(i)));
        QVERIFY(!CustomImageList::Add("/p/11.bmp"));  // full
        QVERIFY(!CustomImageList::Add("/p/3.bmp"));   // there already
        QVERIFY(CustomImageList::Holds("/P/3.BMP"));
        // Matching ignores case. The entry is blanked and the later ones keep their slots, so slot
        // 3 is empty, nine entries remain, and the next Add lands in slot 3.
        CustomImageList::Remove("/P/3.BMP");
        QCOMPARE(RecentSlots::GetLISTSlot(0, 3), QString());
        QCOMPARE(CustomImageList::Entries().size(), 9);
        QVERIFY(CustomImageList::Add("/p/new.bmp"));
        QCOMPARE(RecentSlots::GetLISTSlot(0, 3), QString("/p/new.bmp"));
    }

    void saveSchemeAsAsksForAValidName()
    {
        FakePrompts& prompts = fixture->prompts;
        const ColorScheme scheme{{9, 8, 7, 6, 5, 4}};
        prompts.inputs.clear();
        // The scripted answers are taken in order: the first holds a forbidden character and costs
        // one message, then the question is asked again and gets "Evening".
        prompts.inputs << "bad/name" << "Evening";
        QCOMPARE(BackgroundActions::SaveSchemeAs(scheme), std::optional<QString>(colorschemes::PathOf("Evening")));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.lastMessage(), QString("Name should not contain these characters : /\\:*?\"<>|"));
        QCOMPARE(colorschemes::Read(colorschemes::PathOf("Evening")), std::optional<ColorScheme>(scheme));

        // The same name again, and No: nothing is written.
        prompts.messages.clear();
        prompts.inputs.clear();
        prompts.inputs << "Evening";
        prompts.answers.clear();
        prompts.answers << MsgAnswer::No;
        // A different scheme is passed on purpose, so an overwrite despite the No would show in
        // the file read below.
        QVERIFY(!BackgroundActions::SaveSchemeAs(ColorScheme{}));
        QCOMPARE(prompts.lastMessage(), QString("A scheme already exists with the name \"Evening\". Do you want to overwrite ?"));
        QCOMPARE(colorschemes::Read(colorschemes::PathOf("Evening")), std::optional<ColorScheme>(scheme));

        prompts.inputs.clear();
        prompts.inputs << "";
        QVERIFY(!BackgroundActions::SaveSchemeAs(scheme));
    }

    void defaultsCannotBeDeleted()
    {
        FakePrompts& prompts = fixture->prompts;
        // A fresh session need not have the file yet; without it the check that it survives would
        // prove nothing.
        app::catalogue().CreateDefaultSchemeFile();
        QVERIFY(!BackgroundActions::DeleteScheme(app::catalogue().DefaultSchemeFile()));
        QCOMPARE(prompts.lastMessage(), QString("Default Scheme cannot be deleted."));
        QVERIFY(QFile::exists(app::catalogue().DefaultSchemeFile()));

        const QString fallback = app::catalogue().DefaultCustImageFile();
        CustomImageList::Add(fallback);
        QVERIFY(!BackgroundActions::RemoveCustomImage(fallback));
        QCOMPARE(prompts.lastMessage(), QString("Default Picture cannot be deleted."));

        const QString own = savePicture(pictureFile("mine.png"), Qt::red);
        CustomImageList::Add(own);
        // Making the picture the chosen one first means that its removal must also turn the
        // setting back to the default.
        SaveCustImageFile(own);
        QVERIFY(BackgroundActions::RemoveCustomImage(own));
        QVERIFY(!CustomImageList::Holds(own));
        QVERIFY(QFile::exists(own));  // the picture itself stays
        QCOMPARE(GetCustImageFile(), fallback);
        QVERIFY(CustomImageList::Holds(fallback));
    }

    void addingACustomImageRemembersItsFolder()
    {
        FakePrompts& prompts = fixture->prompts;
        const QString own = savePicture(pictureFile("sub/mine.png"), Qt::red);
        prompts.openFiles.clear();
        prompts.openFiles << own;
        QCOMPARE(BackgroundActions::AddCustomImage(), std::optional<QString>(own));
        QVERIFY(CustomImageList::Holds(own));
        QCOMPARE(GetCustImageInitDir(), pictureFile("sub"));
        prompts.openFiles.clear();
        // The list itself takes any path, as the gap test shows, so it is AddCustomImage that has
        // to refuse a missing file and leave the entries as they were.
        prompts.openFiles << pictureFile("sub/missing.png");
        QVERIFY(!BackgroundActions::AddCustomImage());
        QCOMPARE(CustomImageList::Entries(), QStringList{own});
    }
};

QUORREL_TEST_MAIN(TestBackgrounds)
#include "tst_backgrounds.moc"
