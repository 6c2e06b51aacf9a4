// Every setting of the catalogue: its default on a first run, its read rule,
// and that the accessors write where the readers read.
#include "appearance/mAnimation.h"
#include "appearance/mCustomize.h"
#include "core/App.h"
#include "core/cData.h"
#include "core/mGeneral.h"
#include "journal/mFileSettings.h"
#include "library/mHotGames.h"
#include "library/mRecent.h"
#include "library/mSelect.h"
#include "mainwindow/mAutoSave.h"
#include "mainwindow/mFinishSettings.h"
#include "mainwindow/mToolbar.h"
#include "platform/cPictures.h"
#include "settings/mOptions.h"
#include "settings/mRegistry.h"
#include "stats/mPlayers.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

Q_DECLARE_METATYPE(IntSetting)

class TestSettingsCatalogue : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    MemorySettings memory;

    static QString documents()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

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
            QTest::newRow(QByteArray(s.section) + "/" + s.key)
                << s << QString(s.section) << QString(s.key) << expected;
        };
        row(mOptions::ShowTime, 1);
        row(mOptions::ShowScore, 1);
        row(mOptions::ShowMoves, 1);
        row(mOptions::ShowCardsLeft, 1);
        row(mOptions::GameSave, 1);
        row(mOptions::RangeIndex, 6);
        row(mOptions::EnableInc, 1);
        row(mOptions::EnableFin, 1);
        row(mOptions::ShowToolbar, 1);
        row(mOptions::AutoPlay, 1);
        row(mGeneral::UnFin, 0);
        row(mFinishSettings::AddtoFav, 0);
        row(mFinishSettings::SaveFile, 0);
        row(mAutoSave::AutoSaveTab, 0);
        row(mAnimation::CardSpeed, 5);
        row(mAnimation::UndoSpeed, 5);
        row(mAnimation::UndoallSpeed, 2);
        row(mAnimation::ReplaySpeed, 7);
        row(mCustomize::BackIndex, 1);
        row(mCustomize::FadeIndex, 1);
        row(mCustomize::EnableTile, 1);
        row(mCustomize::WPTimerValue, 4);
    }
    void integerDefaults()
    {
        QFETCH(IntSetting, setting);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, expected);
        QCOMPARE(setting.Get(), qint16(expected));
        QCOMPARE(memory.writeCount, 0);
        // The setter writes where the getter reads.
        setting.Save(qint16(expected + 3));
        QCOMPARE(memory.Stored(section, key), SettingValue::Integer(expected + 3));
        QCOMPARE(setting.Get(), qint16(expected + 3));
    }

    void firstRunReadsEveryOtherDefault()
    {
        cData& data = app::Data();
        cPictures& pictures = app::Pictures();
        QCOMPARE(mGeneral::LastGName.Get(), QString());
        QCOMPARE(mFileSettings::GetSaveInitDir(), data.SavedFolder());
        for (int slot = 1; slot <= mPlayers::MaxPlayers; ++slot)
            QCOMPARE(mPlayers::GetPlayerSlot(slot), QString());
        QCOMPARE(mPlayers::CurPlayer.Get(), QString());
        QCOMPARE(mSelect::MainKey.Get(), QString("All"));
        QCOMPARE(mSelect::CategoryKeys().size(), 12);
        for (const QString& category : mSelect::CategoryKeys())
            QCOMPARE(mSelect::GetCategoryEntry(category), QString());
        for (int slot = 1; slot <= mRecent::SlotCount; ++slot) {
            for (int type = 0; type <= 2; ++type) QCOMPARE(mRecent::GetMRUSlot(type, slot), QString());
            QCOMPARE(mRecent::GetLISTSlot(0, slot), QString());
        }
        QCOMPARE(mHotGames::GetHotFlag("Klondike"), qint16(0));
        QVERIFY(!mHotGames::IsHotGame("Klondike"));
        QCOMPARE(mCustomize::GetTextureIndex(), qint16(1));
        QCOMPARE(mCustomize::GetColorIndex(), qint16(pictures.ColorCount() >= 7 ? 7 : 1));
        QCOMPARE(mCustomize::GetImageIndex(), qint16(1));
        QCOMPARE(mCustomize::GetDeckIndex(), qint16(7));
        QCOMPARE(mCustomize::GetCustImageInitDir(), documents());
        QCOMPARE(memory.writeCount, 0);

        // The file defaults are created when first read.
        QCOMPARE(mCustomize::GetSchemeFile(), data.DefaultSchemeFile());
        QVERIFY(QFile::exists(data.DefaultSchemeFile()));
        QCOMPARE(mCustomize::GetCustImageFile(), data.DefaultCustImageFile());
        QVERIFY(QFile::exists(data.DefaultCustImageFile()));
        QCOMPARE(mCustomize::GetImageFolderFile(), data.DefaultCustImageFile());
        QCOMPARE(memory.writeCount, 0);
    }

    void toolbarButtonDefaults()
    {
        const QStringList shown = mToolbar::ButtonsShownByDefault();
        const QStringList hidden = mToolbar::ButtonsHiddenByDefault();
        QCOMPARE(shown.size(), 19);
        QCOMPARE(hidden.size(), 11);
        for (const QString& key : shown) QCOMPARE(mToolbar::GetButton(key), qint16(1));
        for (const QString& key : hidden) QCOMPARE(mToolbar::GetButton(key), qint16(0));
        mToolbar::SaveButton("New", 0);
        mToolbar::SaveButton("Contents", 1);
        QCOMPARE(mToolbar::GetButton("New"), qint16(0));
        QCOMPARE(mToolbar::GetButton("Contents"), qint16(1));
        QCOMPARE(memory.Stored("Toolbar", "Contents"), SettingValue::Integer(1));
    }

    void indexReadRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");  // -100: the count itself
        QTest::newRow("deck 0") << "DeckIndex" << 0 << 7;
        QTest::newRow("deck above count") << "DeckIndex" << 10000 << 7;
        QTest::newRow("deck last") << "DeckIndex" << -100 << -100;
        QTest::newRow("image 0 stays 0") << "ImageIndex" << 0 << 0;
        QTest::newRow("image -1") << "ImageIndex" << -1 << 1;
        QTest::newRow("image above count") << "ImageIndex" << 10000 << 1;
        QTest::newRow("texture 0") << "TextureIndex" << 0 << 1;
        QTest::newRow("texture above count") << "TextureIndex" << 10000 << 1;
        QTest::newRow("texture last") << "TextureIndex" << -100 << -100;
        QTest::newRow("colour 0") << "ColorIndex" << 0 << 1;
        QTest::newRow("colour above count") << "ColorIndex" << 10000 << 1;
        QTest::newRow("colour last") << "ColorIndex" << -100 << -100;
    }
    void indexReadRules()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, expected);
        cPictures& p = app::Pictures();
        const QHash<QString, int> counts{{"DeckIndex", p.DeckCount()},
                                         {"ImageIndex", p.LargePictureCount()},
                                         {"TextureIndex", p.TextureCount()},
                                         {"ColorIndex", p.ColorCount()}};
        if (stored == -100) stored = counts.value(key);
        if (expected == -100) expected = counts.value(key);
        mRegistry::SaveInteger("BackGround", key, qint16(stored));
        const QHash<QString, std::function<qint16()>> getters{
            {"DeckIndex", mCustomize::GetDeckIndex},
            {"ImageIndex", mCustomize::GetImageIndex},
            {"TextureIndex", mCustomize::GetTextureIndex},
            {"ColorIndex", mCustomize::GetColorIndex}};
        QCOMPARE(getters.value(key)(), qint16(expected));
    }

    void indexSettersWriteTheirKeys()
    {
        mCustomize::SaveDeckIndex(3);
        mCustomize::SaveImageIndex(0);
        mCustomize::SaveTextureIndex(2);
        mCustomize::SaveColorIndex(4);
        QCOMPARE(memory.Stored("BackGround", "DeckIndex"), SettingValue::Integer(3));
        QCOMPARE(memory.Stored("BackGround", "ImageIndex"), SettingValue::Integer(0));
        QCOMPARE(memory.Stored("BackGround", "TextureIndex"), SettingValue::Integer(2));
        QCOMPARE(memory.Stored("BackGround", "ColorIndex"), SettingValue::Integer(4));
    }

    void schemeFileFallsBackToTheRecreatedDefault()
    {
        cData& data = app::Data();
        const QString mine = makeFile(data.SchemeFolder() + "/Mine");
        mCustomize::SaveSchemeFile(mine);
        QCOMPARE(mCustomize::GetSchemeFile(), mine);
        QVERIFY(!QFile::exists(data.DefaultSchemeFile()));
        QFile::remove(mine);
        QCOMPARE(mCustomize::GetSchemeFile(), data.DefaultSchemeFile());
        QVERIFY(QFile::exists(data.DefaultSchemeFile()));
    }

    void customImageMustExistAndBeListed()
    {
        cData& data = app::Data();
        const QString picture = makeFile(documents() + "/Pictures/Sea.bmp");
        mCustomize::SaveCustImageFile(picture);
        QCOMPARE(mCustomize::GetCustImageFile(), data.DefaultCustImageFile());
        mRecent::SaveLISTSlot(0, 4, picture.toUpper());  // listed, letter case aside
        QCOMPARE(mCustomize::GetCustImageFile(), picture);
        QFile::remove(picture);
        QCOMPARE(mCustomize::GetCustImageFile(), data.DefaultCustImageFile());
    }

    void imageFolderFileMustExist()
    {
        const QString picture = makeFile(documents() + "/Pictures/Hills.jpg");
        mCustomize::SaveImageFolderFile(picture);
        QCOMPARE(mCustomize::GetImageFolderFile(), picture);
        QFile::remove(picture);
        QCOMPARE(mCustomize::GetImageFolderFile(), app::Data().DefaultCustImageFile());
    }

    void customImageFolderMustExist()
    {
        const QString folder = documents() + "/Pictures";
        QDir().mkpath(folder);
        mCustomize::SaveCustImageInitDir(folder);
        QCOMPARE(mCustomize::GetCustImageInitDir(), folder);
        QDir(folder).removeRecursively();
        QCOMPARE(mCustomize::GetCustImageInitDir(), documents());
    }

    void hotFlagCountsOnlyWhenExactlyOne()
    {
        mHotGames::SetHotGame("Klondike Reversed", 1);
        mHotGames::SetHotGame("Lawn", 2);
        QVERIFY(mHotGames::IsHotGame("Klondike Reversed"));
        QVERIFY(!mHotGames::IsHotGame("klondike reversed"));
        QVERIFY(!mHotGames::IsHotGame("Lawn"));
        QCOMPARE(mHotGames::GetHotFlag("Lawn"), qint16(2));
        QCOMPARE(memory.Stored("HotGames", "Klondike Reversed"), SettingValue::Integer(1));
    }

    void textSettersWriteTheirKeys()
    {
        mPlayers::SavePlayerSlot(1, "Player1");
        mPlayers::CurPlayer.Save("Player1");
        mSelect::MainKey.Save("");
        mSelect::SaveCategoryEntry("rPlay", "Lawn - 12");
        mRecent::SaveMRUSlot(2, 10, "/tmp/a.qv0");
        mGeneral::LastGName.Save("Excel");
        QCOMPARE(memory.Stored("Players", "1"), SettingValue::Text("Player1"));
        QCOMPARE(memory.Stored("Players", "CurPlayer"), SettingValue::Text("Player1"));
        QCOMPARE(mSelect::MainKey.Get(), QString());  // empty, not "All"
        QCOMPARE(memory.Stored("Select", "rPlay"), SettingValue::Text("Lawn - 12"));
        QCOMPARE(memory.Stored("MRU2", "10"), SettingValue::Text("/tmp/a.qv0"));
        QCOMPARE(memory.Stored("General", "LastGName"), SettingValue::Text("Excel"));
    }

    void dialogFolderFallsBackToSavedGames()
    {
        const QString saved = app::Data().SavedFolder();
        QCOMPARE(mFileSettings::DialogFolder(), saved);
        const QString gone = documents() + "/Gone";
        mFileSettings::SaveSaveInitDir(gone);
        QCOMPARE(mFileSettings::GetSaveInitDir(), gone);
        QCOMPARE(mFileSettings::DialogFolder(), saved);
        QCOMPARE(memory.Stored("General", "SaveInitDir"), SettingValue::Text(saved));
    }
};

QUORREL_TEST_MAIN(TestSettingsCatalogue)
#include "tst_settingscatalogue.moc"
