// The settings store: read-with-default, value kinds, names, failed
// writes, and the per-user INI file seen by a second instance.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/IniSettingsBackend.h"
#include "storage/RegistryError.h"
#include "storage/SettingsStore.h"
#include "settings/OptionSettings.h"
#include "settings/Settings.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <optional>

// Checks the settings path from the typed calls down to the stored value. Settings calls pass
// through the store that app::Create sets up and end either in an in-memory backend, whose content
// and failures the tests control, or in the per-user INI file. init only wipes the folders and
// resets the fakes, so a test must call createWith before it touches any setting. The file tests
// then open a second IniSettingsBackend to see what reached the disk rather than what the first
// one remembers.
class TestRegistry : public QObject {
    Q_OBJECT

    FakePrompts prompts;
    // Qt Test runs all the slots on one object, so this store is shared between tests and init has
    // to empty it.
    MemorySettings memory;
    // Stays empty until a test builds it with the recheck interval it needs.
    std::optional<IniSettingsBackend> ini;  // outlives the objects made on it

    // With nullptr the program picks its own backend, and the tests that pass it then find their
    // values in the INI file. A backend that is given is used through the pointer, so it has to
    // stay alive until app::Release has run.
    void createWith(ISettingsBackend* backend)
    {
        Services services;
        services.prompts = &prompts;
        services.settings = backend;
        app::Create(services);
    }

    // The folders and the file name spell the root that rootFollowsTheProductProfile expects,
    // without its leading Software part. If the default product name or version changes, this path
    // has to change with it.
    static QString iniFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Varlen Technologies/Quorrel 6.0/6.0.ini");
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the files, values or messages of the row before it. Replacing prompts as a whole brings the
    // message count back to zero, which the told-once tests rely on.
    void init()
    {
        WipeProgramFolders();
        prompts = FakePrompts();
        memory.Clear();
        memory.failWrites = false;
    }
    // Runs after a failed check as well. The order matters: the objects made by app::Create may
    // still use the backend held in ini, so they have to go before it does.
    void cleanup()
    {
        app::Release();
        ini.reset();
    }

    void missingValuesReadAsTheDefault()
    {
        createWith(&memory);
        QCOMPARE(Settings::GetString("Nowhere", "Nothing", "fallback"), QString("fallback"));
        QCOMPARE(Settings::GetInteger("Nowhere", "Nothing", 7), qint16(7));
        // Brings the section into being, so that the next read lacks only the key; in the reads
        // above the section is missing too.
        Settings::SaveString("Options", "Other", "x");
        QCOMPARE(Settings::GetInteger("Options", "Missing", -3), qint16(-3));
    }

    void emptyTextReadsAsEmptyNotDefault()
    {
        createWith(&memory);
        Settings::SaveString("General", "LastGName", "");
        QCOMPARE(Settings::GetString("General", "LastGName", "default"), QString(""));
        // Needed beside the comparison above, because Qt treats a null QString and an empty one as
        // equal.
        QVERIFY(!Settings::GetString("General", "LastGName", "default").isNull());
    }

    // The 16-bit -1 has to be sign-extended when it is stored: 0xFFFFFFFF reads back as -1.
    // Widened without the sign it would be 65535, which no qint16 can hold, and the read would
    // give the default 6.
    void minusOneIsStoredWidenedAndReadBack()
    {
        createWith(&memory);
        Settings::SaveInteger("Options", "RangeIndex", -1);
        QCOMPARE(memory.Stored("Options", "RangeIndex"), SettingValue::Integer(-1));
        QCOMPARE(quint32(memory.Stored("Options", "RangeIndex").number), 0xFFFFFFFFu);
        QCOMPARE(Settings::GetInteger("Options", "RangeIndex", 6), qint16(-1));
        // The lowest 16-bit value is a valid setting as well and must not be taken for out of
        // range.
        Settings::SaveInteger("Options", "RangeIndex", -32768);
        QCOMPARE(Settings::GetInteger("Options", "RangeIndex", 6), qint16(-32768));
    }

    // A text with "%...%" is kept as an expandable string, but nothing in
    // it is ever taken from the environment: it reads back as written.
    void textKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expandable");
        QTest::newRow("variable") << "50%QUORREL_TEST_X%" << true;
        QTest::newRow("two variables") << "%QUORREL_TEST_X%/%QUORREL_TEST_X%" << true;
        QTest::newRow("home") << "%HOME%" << true;
        QTest::newRow("unknown variable") << "a%QUORREL_NO_SUCH%b" << true;
        // A text counts as expandable when a second percent sign follows the first with at least
        // one character between them. "50%" has no second sign and "a%%b" has nothing between the
        // two, so both stay plain, while "%x%" is the shortest form that qualifies.
        QTest::newRow("one percent") << "50%" << false;
        QTest::newRow("double percent") << "a%%b" << false;
        QTest::newRow("second percent two later") << "%x%" << true;
        QTest::newRow("plain") << "Klondike" << false;
    }
    void textKinds()
    {
        QFETCH(QString, text);
        QFETCH(bool, expandable);
        // The variable really exists, so an expansion would show: "50%QUORREL_TEST_X%" would come
        // back as "50abc".
        qputenv("QUORREL_TEST_X", "abc");
        createWith(&memory);
        Settings::SaveString("Sounds", "Start", text);
        const SettingValue stored = memory.Stored("Sounds", "Start");
        QCOMPARE(stored.kind == SettingValue::Kind::ExpandableText, expandable);
        QCOMPARE(stored.text, text);
        QCOMPARE(Settings::GetString("Sounds", "Start", "d"), text);
        SettingsStore& reg = app::settingsStore();
        // The store still points at the section and key of the Settings calls above, so only the
        // type is set here. It is set to the plain kind on purpose: when ValueType later says
        // TypeExpandString, the read itself must have changed it.
        reg.SetValueType(SettingsStore::TypeString);
        QCOMPARE(reg.Value().toString(), text);
        QCOMPARE(reg.ValueType(), expandable ? SettingsStore::TypeExpandString : SettingsStore::TypeString);
    }

    void integerFromStoredText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << "12" << 12;
        QTest::newRow("blanks") << "  7 " << 7;
        QTest::newRow("negative") << "-5" << -5;
        // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2.
        // Rounding halves away from zero would fail the first and the last of these rows.
        QTest::newRow("half down to even") << "2.5" << 2;
        QTest::newRow("half up to even") << "3.5" << 4;
        QTest::newRow("negative half") << "-2.5" << -2;
        QTest::newRow("fraction") << "2.6" << 3;
        // 99 is the default that the test passes in. It comes back for text that is no number, for
        // empty text, and for 40000, which is above the 16-bit limit of 32767.
        QTest::newRow("not a number") << "abc" << 99;
        QTest::newRow("empty") << "" << 99;
        QTest::newRow("too large") << "40000" << 99;
    }
    void integerFromStoredText()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        createWith(&memory);
        Settings::SaveString("Options", "ShowTime", stored);
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 99), qint16(expected));
    }

    void numberOutside16BitsReadsAsDefault()
    {
        createWith(&memory);
        // Cut down to 16 bits, 70000 would become 4464. Getting the default 1 shows that the
        // number is refused as a whole.
        memory.Put("Options", "ShowTime", SettingValue::Integer(70000));
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(1));
    }

    void storedNumberReadsAsText()
    {
        createWith(&memory);
        Settings::SaveInteger("Players", "1", 42);
        QCOMPARE(Settings::GetString("Players", "1", ""), QString("42"));
    }

    // Works on the store directly, because the Settings calls do not let the error through;
    // failedWritesAreToldOnceAndGoOn covers those.
    void failedWriteRaises26001InTheStore()
    {
        createWith(&memory);
        memory.failWrites = true;
        SettingsStore& reg = app::settingsStore();
        // Root, section, value name and type are state of the store, so all of them are set before
        // SetValue, which takes nothing but the value.
        Settings::SetRoot();
        reg.SetSectionKey(Settings::Root() + "\\Options");
        reg.SetValueKey("ShowTime");
        reg.SetValueType(SettingsStore::TypeNumber);
        try {
            reg.SetValue(QVariant(0));
            // Reached only when SetValue returns normally; without it a missing exception would
            // pass unnoticed.
            QFAIL("no error raised");
        } catch (const RegistryError& e) {
            QCOMPARE(e.Number(), 26001);
            QCOMPARE(e.Source(), QString("tst_registry.SettingsStore"));
            QCOMPARE(e.Description(),
                     QString("Failed to set registry value Key: '-2147483646',Section: "
                             "'Software\\Varlen Technologies\\Quorrel 6.0\\6.0\\Options',"
                             "Key: 'ShowTime' to value: '0'"));
        }
        // The failure is counted although it left the store as an exception.
        QCOMPARE(reg.FailedWrites(), 1);
    }

    // The program never ends on a write the store refuses: the player is
    // told once, whatever the number of failed writes after it.
    void failedWritesAreToldOnceAndGoOn()
    {
        createWith(&memory);
        memory.failWrites = true;
        // Three kinds of call fail in turn: an integer, a text and a catalogue setting. The store
        // counts 3 failures while the player gets one message.
        Settings::SaveInteger("Options", "ShowTime", 0);
        Settings::SaveString("General", "LastGName", "Lawn");
        OptionSettings::AutoPlay.Save(0);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages.first().text.startsWith("Your settings cannot be kept."));
        QCOMPARE(app::settingsStore().FailedWrites(), 3);
        memory.failWrites = false;
        // This backend drops a refused value, so the default comes back. The INI backend differs:
        // it keeps such values in memory, as unwritableStoreKeepsValuesInMemoryAndTellsOnce shows.
        QCOMPARE(Settings::GetString("General", "LastGName", "none"), QString("none"));
        Settings::SaveString("General", "LastGName", "Lawn");
        QCOMPARE(Settings::GetString("General", "LastGName", "none"), QString("Lawn"));
        QCOMPARE(prompts.messages.size(), 1);
    }

    void rootFollowsTheProductProfile()
    {
        createWith(&memory);
        QCOMPARE(Settings::Root(), QString("Software\\Varlen Technologies\\Quorrel 6.0\\6.0"));
        Settings::SaveInteger("Options", "ShowTime", 0);
        // The root is worked out from the catalogue again, not fixed at creation. Under the new
        // names ShowTime is absent and reads as the default 1; with the old names back, the stored
        // 0 is found again.
        app::catalogue().SetProdName("Quorrel 7.0");
        app::catalogue().SetVersion("7.0");
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(1));
        app::catalogue().SetProdName("Quorrel 6.0");
        app::catalogue().SetVersion("6.0");
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(0));
    }

    void unsupportedValuesAreNotStored()
    {
        createWith(&memory);
        SettingsStore& reg = app::settingsStore();
        Settings::SetRoot();
        reg.SetSectionKey(Settings::Root() + "\\Options");
        reg.SetValueKey("ShowTime");
        reg.SetValueType(SettingsStore::TypeNumber);
        // The store goes by the type held in the QVariant, not by what it could be converted to.
        // With TypeNumber set, the text "12" and the double 3.5 are passed over without an
        // exception, while a qint16 is written.
        reg.SetValue(QVariant(QString("12")));
        reg.SetValue(QVariant(3.5));
        QCOMPARE(memory.writeCount, 0);
        reg.SetValue(QVariant(qint16(3)));
        QCOMPARE(memory.Stored("Options", "ShowTime"), SettingValue::Integer(3));
    }

    // ---- the per-user INI file ----

    void trickyNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("slot 1") << "Players" << "1" << "Player1";
        QTest::newRow("slot 20") << "Players" << "20" << "Last";
        QTest::newRow("blank in key") << "HotGames" << "Klondike Reversed" << "v";
        QTest::newRow("punctuation") << "HotGames" << "A/B: x?" << "v2";
        QTest::newRow("backslash") << "HotGames" << "a\\b" << "v3";
        // Nearly all of these characters have a meaning in an INI file or in Qt's own settings
        // format, so the name survives only if it is quoted or escaped on writing and undone on
        // reading.
        QTest::newRow("special characters") << "HotGames" << "=;#[]\"%,@" << "v4";
        QTest::newRow("non-ASCII") << "HotGames" << "Jeu é ü 漢" << "é";
        QTest::newRow("General section") << "General" << "LastGName" << "Lawn";
        // An empty key is a name of its own and must not be taken for a missing one.
        QTest::newRow("empty key") << "Odd" << "" << "default value";
        QTest::newRow("section with slash") << "A/B" << "k" << "v";
        QTest::newRow("value with separators") << "Sounds" << "Win" << "a, b; c = d";
        QTest::newRow("value with leading blanks") << "Sounds" << "Move" << "  x  ";
        QTest::newRow("value starting with @") << "Sounds" << "Undo" << "@Variant(x)";
        QTest::newRow("value with line break") << "Sounds" << "Redo" << "one\r\ntwo";
    }
    void trickyNamesRoundTrip()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        createWith(nullptr);
        Settings::SaveString(section, key, value);
        QCOMPARE(Settings::GetString(section, key, "missing"), value);
        QVERIFY(QFile::exists(iniFile()));
        // A second store on the same file sees it.
        IniSettingsBackend other;
        // The backend takes a section as a list of parts, cut at the backslashes. A slash does not
        // cut, so "A/B" stays one part; a backslash in the key does no harm, because the key is
        // passed separately.
        const QStringList path = (Settings::Root() + "\\" + section).split('\\');
        // No value in the rows is a plain number or a "%...%" text, so each comes back as the
        // plain text kind.
        QCOMPARE(other.Read(path, key), SettingValue::Text(value));
    }

    void keysIgnoreCaseAndKeepTheirFirstSpelling()
    {
        createWith(nullptr);
        Settings::SaveInteger("HotGames", "Lawn", 1);
        Settings::SaveInteger("HotGames", "lawn", 0);
        Settings::SaveInteger("hotgames", "LAWN", 5);
        QCOMPARE(Settings::GetInteger("HotGames", "Lawn", 9), qint16(5));
        QCOMPARE(Settings::GetInteger("HOTGAMES", "lawn", 9), qint16(5));
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the whole file shows that there is one section and one key. Both keep the
        // spelling of the first write, and the value is that of the last, 5.
        QCOMPARE(file.readAll(), QByteArray("[HotGames]\nLawn=5\n"));
    }

    void kindsSurviveInTheFile()
    {
        qputenv("QUORREL_TEST_X", "abc");
        createWith(nullptr);
        Settings::SaveInteger("Options", "RangeIndex", -1);
        Settings::SaveString("Options", "Text", "-1");
        Settings::SaveString("Sounds", "Start", "%QUORREL_TEST_X%.wav");
        Settings::SaveString("General", "LastGName", "");
        // Made after the writes, so what it knows can only come from the file.
        IniSettingsBackend other;
        const QString root = Settings::Root() + "\\";
        QCOMPARE(other.Read((root + "Options").split('\\'), "RangeIndex"), SettingValue::Integer(-1));
        // Texts and numbers are written alike: a text that is a plain number reads as one.
        QCOMPARE(other.Read((root + "Options").split('\\'), "Text"), SettingValue::Integer(-1));
        QCOMPARE(Settings::GetString("Options", "Text", ""), QString("-1"));
        QCOMPARE(other.Read((root + "Sounds").split('\\'), "Start"),
                 SettingValue::Expandable("%QUORREL_TEST_X%.wav"));
        QCOMPARE(Settings::GetString("Sounds", "Start", ""), QString("%QUORREL_TEST_X%.wav"));
        QCOMPARE(Settings::GetString("General", "LastGName", "d"), QString(""));
        QCOMPARE(Settings::GetInteger("Options", "RangeIndex", 6), qint16(-1));
    }

    // Both backends use interval 0 and look at the file on each read, so writes are seen in both
    // directions without any wait.
    void writesOfAnotherInstanceAreSeen()
    {
        // Looking at the file before every read.
        ini.emplace(QString(), 0);
        // The program now holds a pointer into the optional, so ini must not be emplaced or reset
        // again before app::Release.
        createWith(&*ini);
        QCOMPARE(Settings::GetString("Players", "CurPlayer", "none"), QString("none"));
        IniSettingsBackend other(QString(), 0);
        const QStringList path = (Settings::Root() + "\\Players").split('\\');
        QVERIFY(other.Write(path, "CurPlayer", SettingValue::Text("Anne")));
        QCOMPARE(Settings::GetString("Players", "CurPlayer", "none"), QString("Anne"));
        // This name is longer than the one before it, so the file changes in size even when both
        // writes carry the same timestamp.
        QVERIFY(other.Write(path, "CurPlayer", SettingValue::Text("Bartholomew")));
        QCOMPARE(Settings::GetString("Players", "CurPlayer", "none"), QString("Bartholomew"));
        Settings::SaveString("Players", "CurPlayer", "Cy");
        QCOMPARE(other.Read(path, "CurPlayer"), SettingValue::Text("Cy"));
    }

    // The file is read once: reads are answered from memory until the
    // recheck interval has passed, even when the file is changed or
    // removed meanwhile; a write looks at the file first, so the value of
    // another instance is kept beside this one's.
    void readsComeFromMemoryAndWritesKeepOtherInstancesValues()
    {
        // The interval is far longer than the test takes, so no read in it triggers a recheck.
        ini.emplace(QString(), 3600 * 1000);
        createWith(&*ini);
        Settings::SaveString("Players", "1", "Anne");
        QCOMPARE(Settings::GetString("Players", "1", "none"), QString("Anne"));
        IniSettingsBackend other(QString(), 0);
        const QStringList path = (Settings::Root() + "\\Players").split('\\');
        QVERIFY(other.Write(path, "2", SettingValue::Text("Bob")));
        QCOMPARE(Settings::GetString("Players", "2", "none"), QString("none"));
        // Writing takes in the file as it is now before adding CurPlayer. That is why slot 2,
        // which read as "none" a moment ago, now gives "Bob" from memory.
        Settings::SaveString("Players", "CurPlayer", "Anne");
        QCOMPARE(Settings::GetString("Players", "2", "none"), QString("Bob"));
        QCOMPARE(other.Read(path, "CurPlayer"), SettingValue::Text("Anne"));

        QVERIFY(QFile::remove(iniFile()));
        QCOMPARE(Settings::GetString("Players", "1", "none"), QString("Anne"));
        QVERIFY(prompts.messages.isEmpty());
    }

    // Every value is kept as it was typed and read back so from the file,
    // however many percent signs it holds.
    void percentSignsRoundTripThroughTheFile()
    {
        qputenv("QUORREL_TEST_X", "abc");
        createWith(nullptr);
        const QStringList texts = {"%HOME%", "%USER%", "%QUORREL_TEST_X%.wav", "50%x%", "%%", "a%b"};
        for (int i = 0; i < texts.size(); ++i) Settings::SaveString("Players", QString::number(i + 1), texts.at(i));
        // A fresh start drops what the first backend had in memory, so the loop below reads the
        // texts from the file.
        app::Release();
        createWith(nullptr);
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(Settings::GetString("Players", QString::number(i + 1), "none"), texts.at(i));
    }

    void unwritableStoreKeepsValuesInMemoryAndTellsOnce()
    {
        createWith(nullptr);
        // A file where the maker folder should be: the section cannot be created.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // init has wiped the folders, and opening a file for writing does not create its parent
        // folder.
        QDir().mkpath(config);
        QFile blocker(config + "/Varlen Technologies");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Settings::SaveString("Options", "x", "y");
        Settings::SaveString("Options", "z", "w");
        QCOMPARE(Settings::GetString("Options", "x", "d"), QString("y"));
        QCOMPARE(prompts.messages.size(), 1);
        // The message has to name the path that stands in the way, so that the player can act on
        // it.
        QVERIFY2(prompts.messages.first().text.contains(config + "/Varlen Technologies"),
                 qPrintable(prompts.messages.first().text));
        // The backend keeps the reason of the failure until a write succeeds; the last check of
        // this test sees it cleared.
        QVERIFY(!app::settingsStore().Backend().WriteFailure().isEmpty());
        QVERIFY(QFile::remove(config + "/Varlen Technologies"));
        // Once the folder can be made, the next write keeps them all.
        Settings::SaveString("Options", "v", "u");
        // Reads from disk, so finding "x" and "z" there proves that the write of "v" also carried
        // out the two that had failed before.
        IniSettingsBackend other;
        const QStringList path = (Settings::Root() + "\\Options").split('\\');
        QCOMPARE(other.Read(path, "x"), SettingValue::Text("y"));
        QCOMPARE(other.Read(path, "z"), SettingValue::Text("w"));
        QVERIFY(app::settingsStore().Backend().WriteFailure().isEmpty());
    }
};

QUORREL_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
