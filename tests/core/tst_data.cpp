// Product profile, game catalogue, data folders and the two help actions.
#include "core/App.h"
#include "library/RulesAndHelp.h"
#include "core/WindowRequests.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "appearance/SoundEvents.h"
#include "platform/IHelpViewer.h"
#include "platform/ISoundPlayer.h"
#include "platform/Pictures.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

namespace {
// Stands in for the help window and keeps the topics in the order they were asked for.
class RecordingHelp : public IHelpViewer {
public:
    QStringList topics;
    void ShowTopic(const QString& topic) override { topics << topic; }
    void CloseAll() override {}
};

// Plays nothing; the recorded paths show which sound event was raised.
class RecordingPlayer : public ISoundPlayer {
public:
    QStringList played;
    void PlayWave(const QString& path) override { played << path; }
};

// The quoted first line is the file name without its four-character ending, so "Zeta.gam" holds
// "Zeta". The rule lines are the same for each file. The file is closed when the function returns,
// so a refresh afterwards reads it complete.
void writeGam(const QString& name)
{
    QFile f(app::catalogue().GamesFolder() + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write("\"" + name.left(name.size() - 4).toUtf8() + "\"\r\n7,6,12,0,1,2,0\r\n0,0,0\r\n");
}
}  // namespace

// Every test gets a newly created application on wiped folders. The services are passed as plain
// pointers to the members below, which therefore have to outlive each Create and Release pair.
class TestData : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    // The same object serves all tests and init does not clear it, so a test should set the values
    // it depends on.
    MemorySettings memory;
    RecordingHelp help;
    RecordingPlayer player;

    // Assigns an existing wave file to a sound event.
    QString assignSound(const QString& key)
    {
        // An empty file is enough, as the recording player never opens it. The returned path is
        // what the player should have been given.
        const QString wave = app::catalogue().AppDir() + "/" + key + ".wav";
        QFile f(wave);
        f.open(QIODevice::WriteOnly);
        app::sounds().SetSound(key, wave);
        return wave;
    }

    // Both roots come straight from Qt, so the expected paths do not depend on the catalogue under
    // test.
    static QString dataRoot() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
    static QString docs() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

private slots:
    void init()
    {
        WipeProgramFolders();
        Services services;
        services.prompts = &prompts;
        services.settings = &memory;
        services.help = &help;
        services.sound = &player;
        app::Create(services);
        // Cleared after Create, so anything recorded while starting up does not count towards a
        // test.
        help.topics.clear();
        player.played.clear();
    }
    void cleanup()
    {
        app::Release();
    }

    void profile()
    {
        GameCatalogue& d = app::catalogue();
        // The other texts are built from these: name and version joined by a space, and the
        // extension with a dot before it and 0 or 1 after it, giving .qv0 and .qv1. The count of
        // five holds at once, while the names stay empty until the games are set.
        d.InitCD("Quorrel", "6.0", 5, "quorrel.chm", "qv");
        QCOMPARE(d.ProdNameX(), QString("Quorrel"));
        QCOMPARE(d.Version(), QString("6.0"));
        QCOMPARE(d.ProdName(), QString("Quorrel 6.0"));
        QCOMPARE(d.HelpFile(), QString("quorrel.chm"));
        QCOMPARE(d.Ext(), QString("qv"));
        QCOMPARE(d.IncExt(), QString(".qv0"));
        QCOMPARE(d.FinExt(), QString(".qv1"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Quorrel 6.0"));
        QCOMPARE(d.TotalGames(), qint16(5));
        QCOMPARE(d.GetGName(1), QString());
        d.SetSesStartTime("1/2/2024 10:00:00");
        QCOMPARE(d.SesStartTime(), QString("1/2/2024 10:00:00"));
    }

    void standardCatalogue()
    {
        SetupCatalogue();
        GameCatalogue& d = app::catalogue();
        QCOMPARE(d.TotalGames(), qint16(5));
        QCOMPARE(d.GetGName(1), QString("Klondike"));
        QCOMPARE(d.GetGName(5), QString("Impact"));
        // Game numbers run from 1 to TotalGames; the numbers just outside give an empty name, not
        // an error.
        QCOMPARE(d.GetGName(0), QString());
        QCOMPARE(d.GetGName(6), QString());
        QCOMPARE(d.GetGameID("Excel"), qint16(4));
        QVERIFY(!d.IsOriginal("Klondike"));
        QCOMPARE(d.GetDeck("Lawn"), QString("One (52 Cards)"));
    }

    void unknownAndMiscasedNames()
    {
        SetupCatalogue();
        GameCatalogue& d = app::catalogue();
        // Names match exactly, including case and trailing spaces. The number 0 means not found,
        // which is why no game may have it.
        for (const QString& name : {QString("Nope"), QString("klondike"), QString(""), QString("Klondike ")}) {
            QCOMPARE(d.GetGameID(name), qint16(0));
            QVERIFY(!d.GameExists(name));
            QVERIFY(!d.IsOriginal(name));
            QCOMPARE(d.GetDeck(name), QString());
        }
    }

    void createdGamesFollowTheStandardOnes()
    {
        SetupCatalogue();
        // Written in reverse order to show that the list is sorted by name and does not follow
        // creation.
        writeGam("Zeta.gam");
        writeGam("Alpha.gam");
        GameCatalogue& d = app::catalogue();
        QCOMPARE(d.TotalGames(), qint16(5));  // not listed before a refresh
        d.Refresh_NewGames();
        QCOMPARE(d.TotalGames(), qint16(7));
        QCOMPARE(d.GetGName(6), QString("Alpha"));
        QCOMPARE(d.GetGName(7), QString("Zeta"));
        QCOMPARE(d.GetGameID("Zeta"), qint16(7));
        QVERIFY(d.IsOriginal("Zeta"));
        QCOMPARE(d.GetDeck("Zeta"), QString("One (52 Cards)"));
        QCOMPARE(d.GetGName(5), QString("Impact"));

        QFile::remove(d.GamesFolder() + "/Alpha.gam");
        QCOMPARE(d.TotalGames(), qint16(7));  // stays listed until the next refresh
        d.Refresh_NewGames();
        QCOMPARE(d.TotalGames(), qint16(6));
        // Zeta moves from 7 to 6 once Alpha is gone. The number of a created game is thus valid
        // only until the next refresh, while its name still finds it.
        QCOMPARE(d.GetGName(6), QString("Zeta"));
        QCOMPARE(d.GetGName(7), QString());
    }

    void createdGameWithAStandardNameIsListedTwice()
    {
        SetupCatalogue();
        writeGam("Klondike.gam");
        GameCatalogue& d = app::catalogue();
        d.Refresh_NewGames();
        QCOMPARE(d.TotalGames(), qint16(6));
        QCOMPARE(d.GetGName(6), QString("Klondike"));
        // A lookup by name stops at the standard entry, so IsOriginal answers for that one too.
        // The created game can be told apart only by its number, 6.
        QCOMPARE(d.GetGameID("Klondike"), qint16(1));
        QVERIFY(!d.IsOriginal("Klondike"));
    }

    void deckTexts()
    {
        GameCatalogue& d = app::catalogue();
        // The last argument selects the deck text, 0 for half a deck and 2 for two decks; the one
        // before it is what IsOriginal returns.
        d.SetGame(1, "Half", false, 0);
        d.SetGame(2, "Two", true, 2);
        QCOMPARE(d.GetDeck("Half"), QString("Half (26 Cards)"));
        QCOMPARE(d.GetDeck("Two"), QString("Two (104 Cards)"));
        QVERIFY(d.IsOriginal("Two"));
    }

    void folderPaths()
    {
        GameCatalogue& d = app::catalogue();
        // InitCD is not called here, so the product name and version in these paths must already
        // be in place after init.
        const QString appDir = dataRoot() + "/Varlen Technologies/Quorrel 6.0";
        const QString saved = docs() + "/My Games/Quorrel 6.0";
        QCOMPARE(d.AppDir(), appDir);
        QCOMPARE(d.FavFolder(), appDir + "/Favorites");
        QCOMPARE(d.GamesFolder(), appDir + "/Custom Games");
        QCOMPARE(d.SchemeFolder(), appDir + "/Color Schemes");
        QCOMPARE(d.PendingFolder(), appDir + "/Pending List");
        QCOMPARE(d.SavedFolder(), saved);
        QCOMPARE(d.AutoSaveFolder(), saved + "/AutoSave Files");
        QCOMPARE(d.ProgramFolder(), QCoreApplication::applicationDirPath());
        QCOMPARE(d.UnFinFile(), appDir + "/Unfin.qv0");
        QCOMPARE(d.DefaultSchemeFile(), appDir + "/Color Schemes/Default Color Scheme");
        QCOMPARE(d.DefaultCustImageFile(), saved + "/CustomImage.bmp");
        QCOMPARE(d.DocumentsFolder(), docs());
    }

    void foldersAreCreatedWithTheirParents()
    {
        GameCatalogue& d = app::catalogue();
        // These checks have to come first: merely asking the catalogue for one of its folders
        // creates it.
        QVERIFY(!QDir(dataRoot() + "/Varlen Technologies").exists());
        QVERIFY(!QDir(docs() + "/My Games").exists());
        QVERIFY(QDir(d.PendingFolder()).exists());
        QVERIFY(QDir(d.AutoSaveFolder()).exists());
        // Removing the tree halfway shows that the folders are made again on a later request, not
        // just on the first one.
        QDir(dataRoot() + "/Varlen Technologies").removeRecursively();
        QVERIFY(QDir(d.FavFolder()).exists());
        QVERIFY(QDir(d.GamesFolder()).exists());
        QVERIFY(QDir(d.SchemeFolder()).exists());
        QVERIFY(QDir(d.AppDir()).exists());
        QVERIFY(QDir(d.SavedFolder()).exists());
        // The unfinished-game file's folder exists; the file itself is not made.
        QVERIFY(QDir(QFileInfo(d.UnFinFile()).absolutePath()).exists());
        QVERIFY(!QFile::exists(d.UnFinFile()));
    }

    void defaultSchemeFileIsWrittenOnceInPrintZones()
    {
        GameCatalogue& d = app::catalogue();
        // Asking for this path does not write the file; only CreateDefaultSchemeFile does.
        QVERIFY(!QFile::exists(d.DefaultSchemeFile()));
        QVERIFY(d.CreateDefaultSchemeFile());
        QFile f(d.DefaultSchemeFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each number starts a 14-character zone: columns 1, 15, 29, 43, 57, 71.
        QByteArray expected;
        // Padding fills each of the first five numbers to 14 characters, so " 128 " gets nine
        // spaces and the sixth number starts at column 71. That last one is not padded and is
        // followed directly by the line end.
        for (const char* n : {" 0 ", " 128 ", " 0 ", " 128 ", " 0 "}) expected += QByteArray(n).leftJustified(14);
        expected += " 0 \r\n";
        QCOMPARE(f.readAll(), expected);
        f.close();
        // An existing scheme is left as it is.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1 2 3 4 5 6\r\n");
        f.close();
        // Success is also reported when the file was already there and nothing had to be written.
        QVERIFY(d.CreateDefaultSchemeFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("1 2 3 4 5 6\r\n"));
    }

    void defaultCustomImageIsWrittenWhenMissing()
    {
        GameCatalogue& d = app::catalogue();
        // Unlike the scheme file, the image is written by the very call that returns its path.
        const QString path = d.DefaultCustImageFile();
        QVERIFY(QFile::exists(path));
        QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), app::pictures().DefaultCustomImage().size());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A bitmap file starts with these two letters, so this checks the format on disk, which
        // loading the image alone would not prove.
        QCOMPARE(f.read(2), QByteArray("BM"));
        f.close();
        // Not rewritten while it exists.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four bytes that are no bitmap: the size of 4 afterwards shows that the file's existence
        // alone decides, whatever it contains.
        f.write("mine");
        f.close();
        QCOMPARE(d.DefaultCustImageFile(), path);
        QCOMPARE(QFileInfo(path).size(), qint64(4));
    }

    void showContentsOpensTheHelpContents()
    {
        const QString wave = assignSound("Contents");
        RulesAndHelp::ShowContents();
        // Exactly one request, with no topic named, stands for the contents page.
        QCOMPARE(help.topics, QStringList{QString()});
        QCOMPARE(player.played, QStringList{wave});
    }

    void showRulesLoadsTheDefinitionAndOpensTheWindow()
    {
        SetupCatalogue();
        QStringList calls;
        // The definition's name is read while the signal is being delivered, so "open Lawn 1 Lawn"
        // proves that the rules were loaded before the window was asked for. The 1 is the modal
        // flag.
        QObject::connect(&app::windowRequests(), &WindowRequests::RulesWanted, [&](const QString& name, bool modal) {
            calls << QString("open %1 %2 %3").arg(name).arg(modal).arg(app::definitions().GameName());
        });
        QObject::connect(&app::windowRequests(), &WindowRequests::RulesClosing, [&] { calls << "close"; });
        const QString wave = assignSound("Rules");
        RulesAndHelp::ShowRules("Lawn", true);
        // Compared before the second call, which may add another sound to the list.
        QCOMPARE(player.played, QStringList{wave});
        RulesAndHelp::ShowRules("Excel", false);
        // Each call first asks an open rules window to close, even when none was opened before.
        QCOMPARE(calls, (QStringList{"close", "open Lawn 1 Lawn", "close", "open Excel 0 Excel"}));
        QCOMPARE(app::definitions().HSpace(), qint16(12));
    }
};

QUORREL_TEST_MAIN(TestData)
#include "tst_data.moc"
