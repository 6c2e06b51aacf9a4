// Every setting of the catalogue: its default on a first run, its read rule,
// and that the accessors write where the readers read.
#include "appearance/AnimationSpeeds.h"
#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "settings/GeneralSettings.h"
#include "journal/FileSettings.h"
#include "library/HotGames.h"
#include "library/RecentSlots.h"
#include "library/SelectSettings.h"
#include "library/AutoSaves.h"
#include "mainwindow/FinishSettings.h"
#include "mainwindow/ToolbarButtons.h"
#include "platform/Pictures.h"
#include "settings/OptionSettings.h"
#include "settings/Settings.h"
#include "stats/PlayerSettings.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

// Checks the settings catalogue on an in-memory store: what settings read as when nothing is
// stored, which stored values their read rules turn down, and under which section and key the
// setters write. init builds the program on an emptied store for each test and data row, and the
// tests then compare the accessors with what the store holds. Some defaults are files or folders,
// so those tests also create and remove real ones below the wiped program folders. The metatype
// declaration lets an IntSetting travel through a Qt Test data column.
Q_DECLARE_METATYPE(IntSetting)

class TestSettingsCatalogue : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    // The program reaches this store through a pointer in Services. As a member it outlives the
    // program's objects, which cleanup releases after each test.
    MemorySettings memory;

    // Asks Qt for the folder rather than the program, so the fallback checks do not rest on the
    // code they test.
    static QString documents()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // Makes the parent folders first, because QFile::open does not, and returns the path so that a
    // caller can create and name a file in one expression. The content is a single "x" and no
    // picture: the getters tested with these files accept it. The file is closed when f goes out
    // of scope, before the caller uses the path.
    static QString makeFile(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }

    void expectWrittenAs(const IntSetting& s, qint16 value)
    {
        QCOMPARE(memory.Stored(s.section, s.key), SettingValue::Integer(value));
    }

private slots:
    // Runs before each data row too, so a value saved by one row cannot pass for a default in the
    // next.
    void init()
    {
        WipeProgramFolders();
        memory.Clear();
        Services services;
        services.prompts = &prompts;
        services.settings = &memory;
        app::Create(services);
    }
    void cleanup() { app::Release(); }

    void integerDefaults_data()
    {
        QTest::addColumn<IntSetting>("setting");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        auto row = [](const IntSetting& s, int expected) {
            // Section and key are taken from the setting itself. The rows therefore prove that
            // getter and setter agree on one place, not that the names have a certain spelling.
            // The row name is a temporary, which is fine because Qt Test copies it.
            QTest::newRow(QByteArray(s.section) + "/" + s.key)
                << s << QString(s.section) << QString(s.key) << expected;
        };
        row(OptionSettings::ShowTime, 1);
        row(OptionSettings::ShowScore, 1);
        row(OptionSettings::ShowMoves, 1);
        row(OptionSettings::ShowCardsLeft, 1);
        row(OptionSettings::GameSave, 1);
        row(OptionSettings::RangeIndex, 6);
        row(OptionSettings::EnableInc, 1);
        row(OptionSettings::EnableFin, 1);
        row(OptionSettings::ShowToolbar, 1);
        row(OptionSettings::AutoPlay, 1);
        row(GeneralSettings::UnFin, 0);
        row(FinishSettings::AddtoFav, 0);
        row(FinishSettings::SaveFile, 0);
        row(AutoSaves::AutoSaveTab, 0);
        row(AnimationSpeeds::CardSpeed, 5);
        row(AnimationSpeeds::UndoSpeed, 5);
        row(AnimationSpeeds::UndoallSpeed, 2);
        row(AnimationSpeeds::ReplaySpeed, 7);
        row(BackgroundSettings::BackIndex, 1);
        row(BackgroundSettings::FadeIndex, 1);
        row(BackgroundSettings::EnableTile, 1);
        row(BackgroundSettings::WPTimerValue, 4);
    }
    void integerDefaults()
    {
        QFETCH(IntSetting, setting);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, expected);
        QCOMPARE(setting.Get(), qint16(expected));
        // Reading a default must not store it.
        QCOMPARE(memory.writeCount, 0);
        // The setter writes where the getter reads.
        setting.Save(qint16(expected + 3));
        QCOMPARE(memory.Stored(section, key), SettingValue::Integer(expected + 3));
        // The saved value differs from the default, 9 instead of 6 for RangeIndex, so a getter
        // that still answered with its default would fail here.
        QCOMPARE(setting.Get(), qint16(expected + 3));
    }

    void firstRunReadsEveryOtherDefault()
    {
        GameCatalogue& data = app::catalogue();
        Pictures& pictures = app::pictures();
        QCOMPARE(GeneralSettings::LastGName.Get(), QString());
        QCOMPARE(FileSettings::GetSaveInitDir(), data.SavedFolder());
        // Slots are numbered from 1, so the loop includes MaxPlayers; the recent lists below count
        // in the same way.
        for (int slot = 1; slot <= PlayerSettings::MaxPlayers; ++slot)
            QCOMPARE(PlayerSettings::GetPlayerSlot(slot), QString());
        QCOMPARE(PlayerSettings::CurPlayer.Get(), QString());
        QCOMPARE(SelectSettings::MainKey.Get(), QString("All"));
        QCOMPARE(SelectSettings::CategoryKeys().size(), 12);
        for (const QString& category : SelectSettings::CategoryKeys())
            QCOMPARE(SelectSettings::GetCategoryEntry(category), QString());
        for (int slot = 1; slot <= RecentSlots::SlotCount; ++slot) {
            for (int type = 0; type <= 2; ++type) QCOMPARE(RecentSlots::GetMRUSlot(type, slot), QString());
            QCOMPARE(RecentSlots::GetLISTSlot(0, slot), QString());
        }
        QCOMPARE(HotGames::GetHotFlag("Klondike"), qint16(0));
        QVERIFY(!HotGames::IsHotGame("Klondike"));
        QCOMPARE(BackgroundSettings::GetTextureIndex(), qint16(1));
        // The default colour is 7 only when there are that many. With 5 colours it would be 1, so
        // the default never points past the end of the list.
        QCOMPARE(BackgroundSettings::GetColorIndex(), qint16(pictures.ColorCount() >= 7 ? 7 : 1));
        QCOMPARE(BackgroundSettings::GetImageIndex(), qint16(1));
        QCOMPARE(BackgroundSettings::GetDeckIndex(), qint16(7));
        QCOMPARE(BackgroundSettings::GetCustImageInitDir(), documents());
        // None of the reads so far has stored anything.
        QCOMPARE(memory.writeCount, 0);

        // The file defaults are created when first read.
        QCOMPARE(BackgroundSettings::GetSchemeFile(), data.DefaultSchemeFile());
        QVERIFY(QFile::exists(data.DefaultSchemeFile()));
        QCOMPARE(BackgroundSettings::GetCustImageFile(), data.DefaultCustImageFile());
        QVERIFY(QFile::exists(data.DefaultCustImageFile()));
        // The image folder file shares its default with the custom image, which the read above has
        // already created.
        QCOMPARE(BackgroundSettings::GetImageFolderFile(), data.DefaultCustImageFile());
        // Creating a default file does not store its path, so the settings stay absent and the
        // fallback is worked out again on the next read.
        QCOMPARE(memory.writeCount, 0);
    }

    void toolbarButtonDefaults()
    {
        const QStringList shown = ToolbarButtons::ButtonsShownByDefault();
        const QStringList hidden = ToolbarButtons::ButtonsHiddenByDefault();
        QCOMPARE(shown.size(), 20);  // "Hint" among them
        QCOMPARE(hidden.size(), 11);
        for (const QString& key : shown) QCOMPARE(ToolbarButtons::GetButton(key), qint16(1));
        for (const QString& key : hidden) QCOMPARE(ToolbarButtons::GetButton(key), qint16(0));
        // Stores a 0 as well as a 1, so a saved 0 has to count as a value and not as a missing
        // one.
        ToolbarButtons::SaveButton("New", 0);
        ToolbarButtons::SaveButton("Contents", 1);
        QCOMPARE(ToolbarButtons::GetButton("New"), qint16(0));
        QCOMPARE(ToolbarButtons::GetButton("Contents"), qint16(1));
        QCOMPARE(memory.Stored("Toolbar", "Contents"), SettingValue::Integer(1));
    }

    void indexReadRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");  // -100: the count itself
        // A deck index is valid from 1 to the number of decks; both 0 and 10000 fall back to 7,
        // the same value as when nothing is stored.
        QTest::newRow("deck 0") << "DeckIndex" << 0 << 7;
        QTest::newRow("deck above count") << "DeckIndex" << 10000 << 7;
        QTest::newRow("deck last") << "DeckIndex" << -100 << -100;
        // Images differ from the other three: 0 is a valid stored value and comes back unchanged.
        // Only -1 and numbers above the count fall back to 1.
        QTest::newRow("image 0 stays 0") << "ImageIndex" << 0 << 0;
        QTest::newRow("image -1") << "ImageIndex" << -1 << 1;
        QTest::newRow("image above count") << "ImageIndex" << 10000 << 1;
        QTest::newRow("texture 0") << "TextureIndex" << 0 << 1;
        QTest::newRow("texture above count") << "TextureIndex" << 10000 << 1;
        QTest::newRow("texture last") << "TextureIndex" << -100 << -100;
        QTest::newRow("colour 0") << "ColorIndex" << 0 << 1;
        // A stored colour out of range reads as 1, unlike an absent one, which reads as 7 when
        // there are enough colours. The two fallbacks must not be merged.
        QTest::newRow("colour above count") << "ColorIndex" << 10000 << 1;
        QTest::newRow("colour last") << "ColorIndex" << -100 << -100;
    }
    void indexReadRules()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, expected);
        Pictures& p = app::pictures();
        // The counts come from the pictures actually present, so the "last" rows test the upper
        // limit however many there are.
        const QHash<QString, int> counts{{"DeckIndex", p.DeckCount()},
                                         {"ImageIndex", p.LargePictureCount()},
                                         {"TextureIndex", p.TextureCount()},
                                         {"ColorIndex", p.ColorCount()}};
        // QFETCH makes local copies, so the -100 marker can be replaced here. For "deck last" both
        // numbers become DeckCount(), which means the last index has to read back as itself.
        if (stored == -100) stored = counts.value(key);
        if (expected == -100) expected = counts.value(key);
        Settings::SaveInteger("BackGround", key, qint16(stored));
        const QHash<QString, std::function<qint16()>> getters{
            {"DeckIndex", BackgroundSettings::GetDeckIndex},
            {"ImageIndex", BackgroundSettings::GetImageIndex},
            {"TextureIndex", BackgroundSettings::GetTextureIndex},
            {"ColorIndex", BackgroundSettings::GetColorIndex}};
        // A key missing from the table would give an empty std::function, and calling that throws.
        // A new key in the rows therefore needs an entry in both tables.
        QCOMPARE(getters.value(key)(), qint16(expected));
    }

    void indexSettersWriteTheirKeys()
    {
        BackgroundSettings::SaveDeckIndex(3);
        // 0 is written as it stands, in line with the read rule that accepts it for images.
        BackgroundSettings::SaveImageIndex(0);
        BackgroundSettings::SaveTextureIndex(2);
        BackgroundSettings::SaveColorIndex(4);
        QCOMPARE(memory.Stored("BackGround", "DeckIndex"), SettingValue::Integer(3));
        QCOMPARE(memory.Stored("BackGround", "ImageIndex"), SettingValue::Integer(0));
        QCOMPARE(memory.Stored("BackGround", "TextureIndex"), SettingValue::Integer(2));
        QCOMPARE(memory.Stored("BackGround", "ColorIndex"), SettingValue::Integer(4));
    }

    void schemeFileFallsBackToTheRecreatedDefault()
    {
        GameCatalogue& data = app::catalogue();
        const QString mine = makeFile(data.SchemeFolder() + "/Mine");
        BackgroundSettings::SaveSchemeFile(mine);
        QCOMPARE(BackgroundSettings::GetSchemeFile(), mine);
        // As long as the player's own scheme file exists, the default is neither used nor created.
        QVERIFY(!QFile::exists(data.DefaultSchemeFile()));
        QFile::remove(mine);
        // The setting still names the removed file. The getter notices that it is gone, creates
        // the default file and returns that path instead.
        QCOMPARE(BackgroundSettings::GetSchemeFile(), data.DefaultSchemeFile());
        QVERIFY(QFile::exists(data.DefaultSchemeFile()));
    }

    void customImageMustExistAndBeListed()
    {
        GameCatalogue& data = app::catalogue();
        const QString picture = makeFile(documents() + "/Pictures/Sea.bmp");
        BackgroundSettings::SaveCustImageFile(picture);
        // The picture exists but is not in list 0 yet, so existence alone is not enough.
        QCOMPARE(BackgroundSettings::GetCustImageFile(), data.DefaultCustImageFile());
        RecentSlots::SaveLISTSlot(0, 4, picture.toUpper());  // listed, letter case aside
        // The path comes back as it was saved, not in the upper-case spelling of the list entry.
        QCOMPARE(BackgroundSettings::GetCustImageFile(), picture);
        QFile::remove(picture);
        // The list still holds the entry, so this time the missing file alone brings the default
        // back.
        QCOMPARE(BackgroundSettings::GetCustImageFile(), data.DefaultCustImageFile());
    }

    // Needs only the file itself; unlike the custom image, it is accepted without any entry in the
    // recent list.
    void imageFolderFileMustExist()
    {
        const QString picture = makeFile(documents() + "/Pictures/Hills.jpg");
        BackgroundSettings::SaveImageFolderFile(picture);
        QCOMPARE(BackgroundSettings::GetImageFolderFile(), picture);
        QFile::remove(picture);
        QCOMPARE(BackgroundSettings::GetImageFolderFile(), app::catalogue().DefaultCustImageFile());
    }

    void customImageFolderMustExist()
    {
        const QString folder = documents() + "/Pictures";
        QDir().mkpath(folder);
        BackgroundSettings::SaveCustImageInitDir(folder);
        QCOMPARE(BackgroundSettings::GetCustImageInitDir(), folder);
        // The setting keeps naming the folder, so the fallback to the documents folder is decided
        // when it is read.
        QDir(folder).removeRecursively();
        QCOMPARE(BackgroundSettings::GetCustImageInitDir(), documents());
    }

    void hotFlagCountsOnlyWhenExactlyOne()
    {
        HotGames::SetHotGame("Klondike Reversed", 1);
        // A flag of 2 is stored and GetHotFlag returns it as it is, but IsHotGame accepts only 1.
        // Testing for non-zero instead would make Lawn a hot game.
        HotGames::SetHotGame("Lawn", 2);
        QVERIFY(HotGames::IsHotGame("Klondike Reversed"));
        // This holds for the in-memory store used here; the INI store finds keys whatever their
        // letter case, as tst_registry.cpp shows.
        QVERIFY(!HotGames::IsHotGame("klondike reversed"));
        QVERIFY(!HotGames::IsHotGame("Lawn"));
        QCOMPARE(HotGames::GetHotFlag("Lawn"), qint16(2));
        QCOMPARE(memory.Stored("HotGames", "Klondike Reversed"), SettingValue::Integer(1));
    }

    void textSettersWriteTheirKeys()
    {
        PlayerSettings::SavePlayerSlot(1, "Player1");
        PlayerSettings::CurPlayer.Save("Player1");
        SelectSettings::MainKey.Save("");
        SelectSettings::SaveCategoryEntry("rPlay", "Lawn - 12");
        // The type becomes part of the section name and the slot becomes the key, so type 2 and
        // slot 10 end up in section "MRU2" under "10".
        RecentSlots::SaveMRUSlot(2, 10, "/tmp/a.qv0");
        GeneralSettings::LastGName.Save("Excel");
        QCOMPARE(memory.Stored("Players", "1"), SettingValue::Text("Player1"));
        QCOMPARE(memory.Stored("Players", "CurPlayer"), SettingValue::Text("Player1"));
        QCOMPARE(SelectSettings::MainKey.Get(), QString());  // empty, not "All"
        QCOMPARE(memory.Stored("Select", "rPlay"), SettingValue::Text("Lawn - 12"));
        QCOMPARE(memory.Stored("MRU2", "10"), SettingValue::Text("/tmp/a.qv0"));
        QCOMPARE(memory.Stored("General", "LastGName"), SettingValue::Text("Excel"));
    }

    // The two readers differ: GetSaveInitDir returns the stored path even when the folder does not
    // exist, while DialogFolder checks it and falls back to the saved games folder.
    void dialogFolderFallsBackToSavedGames()
    {
        const QString saved = app::catalogue().SavedFolder();
        QCOMPARE(FileSettings::DialogFolder(), saved);
        const QString gone = documents() + "/Gone";
        FileSettings::SaveSaveInitDir(gone);
        // Has to come before the next call of DialogFolder, which replaces the stored path.
        QCOMPARE(FileSettings::GetSaveInitDir(), gone);
        QCOMPARE(FileSettings::DialogFolder(), saved);
        // DialogFolder has written its fallback to the store, so calling it can change a setting
        // although it looks like a plain read.
        QCOMPARE(memory.Stored("General", "SaveInitDir"), SettingValue::Text(saved));
    }
};

QUORREL_TEST_MAIN(TestSettingsCatalogue)
#include "tst_settingscatalogue.moc"
