// The settings file as people read and edit it: plain sections and
// key=value lines, letter case ignored, hand edits tolerated, and a file
// that is not a settings file kept aside rather than overwritten.
#include "core/App.h"
#include "app/Lifecycle.h"
#include "platform/IniDocument.h"
#include "platform/IniSettingsBackend.h"
#include "settings/Settings.h"
#include "support/FakePrompts.h"
#include "support/FileBytes.h"
#include "support/NamedPipes.h"
#include "support/OrdinaryUser.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Drives the settings store through the Settings calls and, for the most part, compares the result
// with the raw bytes of the ini file on disk, so both what is read and what is written are pinned
// exactly. Before each test init wipes the program folders, empties the recorded prompts and
// creates the application; cleanup releases it afterwards. Tests that need a particular file
// usually put it in place while the application is already running, and so depend on the next
// Settings call noticing it. The prompts member is handed to the application by pointer, and its
// recorded messages show what the player was told.
class TestSettingsFile : public QObject {
    Q_OBJECT

    FakePrompts prompts;

    // GenericConfigLocation adds no organisation or application folder of its own, so the
    // subfolders are spelt out here and must match the place the program uses.
    static QString iniFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Varlen Technologies/Quorrel 6.0/6.0.ini");
    }
    static void writeFile(const QByteArray& bytes)
    {
        // QFile::open does not make missing parent folders.
        QDir().mkpath(QFileInfo(iniFile()).absolutePath());
        QFile f(iniFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed when f goes out of scope, so the bytes are on disk before the caller
        // asks the program to read them.
        f.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with non-empty bytes also proves that the file is there.
    static QByteArray fileBytes(const QString& path = iniFile())
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Services lives only for this call, but the prompts it points to belong to the test object
    // and outlast the application. One test calls this a second time, after releasing the
    // application itself.
    void create()
    {
        Services services;
        services.prompts = &prompts;
        app::Create(services);
    }

private slots:
    void init()
    {
        // The wipe must come before create(), or the application could start with the settings of
        // the previous test.
        WipeProgramFolders();
        prompts = FakePrompts();
        create();
    }
    // Qt Test runs this after a failed test as well, so the next init does not meet an application
    // still standing.
    void cleanup() { app::Release(); }

    void writesOneLinePerValueUnderItsSection()
    {
        Settings::SaveString("Players", "CurPlayer", "Player1");
        Settings::SaveString("Players", "1", "Player1");
        Settings::SaveString("MRU0", "1", "Klondike - 12345");
        Settings::SaveInteger("Options", "RangeIndex", -1);
        Settings::SaveString("Sounds", "Start", "");
        // Saved last, yet it lands above [Sounds]: a new key joins the section that already
        // exists, and sections keep the order of their first write.
        Settings::SaveString("Options", "Ratio", "50%x%");
        QCOMPARE(fileBytes(), QByteArray("[Players]\nCurPlayer=Player1\n1=Player1\n\n"
                                         "[MRU0]\n1=Klondike - 12345\n\n"
                                         "[Options]\nRangeIndex=-1\nRatio=50%x%\n\n"
                                         "[Sounds]\nStart=\n"));
        // The default differs from the stored -1, so a lookup that missed because of letter case
        // would return 6 and fail.
        QCOMPARE(Settings::GetInteger("options", "rangeindex", 6), qint16(-1));
        // A stored empty value is still a value, so the default is not used.
        QCOMPARE(Settings::GetString("SOUNDS", "start", "default"), QString(""));
        QCOMPARE(Settings::GetString("Options", "Ratio", ""), QString("50%x%"));
    }

    void readsAHandEditedFile()
    {
        // Mixes a byte order mark, both comment signs, blanks around names, and CRLF with plain LF
        // line ends; all of it has to pass as one valid file.
        writeFile("\xEF\xBB\xBF; edited by hand\r\n"
                  "# another comment\r\n"
                  "\r\n"
                  "  [ options ]  \r\n"
                  "  ShowTime   =  0  \r\n"
                  "Unknown Key = whatever = really\r\n"
                  "RANGEINDEX=8\r\n"
                  "rangeindex=3\r\n"
                  "[Players]\n"
                  "CurPlayer = \"  Anne \\\"A\\\"  \"\n"
                  "2=\n"
                  "[options]\n"
                  "ShowScore=0\n");
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(0));
        QCOMPARE(Settings::GetInteger("Options", "RangeIndex", 6), qint16(8));  // the first one counts
        QCOMPARE(Settings::GetInteger("Options", "ShowScore", 1), qint16(0));   // a repeated section too
        // Only the first equals sign divides key from value; later ones belong to the value.
        QCOMPARE(Settings::GetString("Options", "Unknown Key", ""), QString("whatever = really"));
        // Quotes keep the blanks at both ends, which an unquoted value would lose, and \" inside
        // them stands for a plain quote.
        QCOMPARE(Settings::GetString("Players", "CurPlayer", ""), QString("  Anne \"A\"  "));
        // Key 2 is present but empty and gives an empty string, while the absent key 3 falls back
        // to the default.
        QCOMPARE(Settings::GetString("Players", "2", "none"), QString(""));
        QCOMPARE(Settings::GetString("Players", "3", "none"), QString("none"));
        QVERIFY(prompts.messages.isEmpty());
    }

    void aWriteChangesOnlyItsOwnLine()
    {
        // A semicolon after a value does not start a comment, so that text is part of the old
        // value and goes away when the value is replaced.
        writeFile("; my settings\n[options]\nshowtime = 1   ; not a comment here\n\n; sounds next\n"
                  "[Sounds]\nWin=a.wav\n");
        // The line is found whatever its letter case and keeps the key as the file spells it,
        // showtime, not as the caller does.
        Settings::SaveInteger("Options", "ShowTime", 0);
        // A new key goes right after the last key of its section, before the blank line and the
        // comment that lead into the next one.
        Settings::SaveInteger("OPTIONS", "ShowScore", 1);
        Settings::SaveString("General", "LastGName", "Lawn");
        QCOMPARE(fileBytes(), QByteArray("; my settings\n[options]\nshowtime=0\nShowScore=1\n\n; sounds next\n"
                                         "[Sounds]\nWin=a.wav\n\n[General]\nLastGName=Lawn\n"));
    }

    // The third column is the exact line expected in the file. Quotes appear only where the bare
    // text would be read back differently.
    void awkwardNamesAndValuesAreQuoted_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        // Backslashes are escapes only inside quotes, so a path stays readable as it is.
        QTest::newRow("plain") << "Klondike Reversed" << "C:\\x\\y.bmp" << "Klondike Reversed=C:\\x\\y.bmp";
        QTest::newRow("blanks at the ends") << " k " << "  x  " << "\" k \"=\"  x  \"";
        QTest::newRow("line break") << "k" << "one\r\ntwo\t3" << "k=\"one\\r\\ntwo\\t3\"";
        // The key needs quotes because the reader splits at the first equals sign; the value c=d
        // comes after that split and needs none.
        QTest::newRow("equals in key") << "a=b" << "c=d" << "\"a=b\"=c=d";
        // Only the start of a line can open a comment, so the key is quoted and the value is not.
        QTest::newRow("comment-like key") << ";x" << ";y" << "\";x\"=;y";
        QTest::newRow("leading quote") << "\"q" << "\"v\"" << "\"\\\"q\"=\"\\\"v\\\"\"";
        QTest::newRow("control character") << "k" << QString("a") + QChar(1) << "k=\"a\\u0001\"";
        QTest::newRow("empty key") << "" << "v" << "=v";
    }
    void awkwardNamesAndValuesAreQuoted()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, line);
        Settings::SaveString("HotGames", key, value);
        QCOMPARE(QString::fromUtf8(fileBytes()), "[HotGames]\n" + line + "\n");
        QCOMPARE(Settings::GetString("HotGames", key, "missing"), value);
    }

    void kindIsToldFromTheText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::newRow("number") << "42" << int(SettingValue::Kind::Number);
        QTest::newRow("minus one") << "-1" << int(SettingValue::Kind::Number);
        // As a number this would be 7 and lose its zeros when written back, so it has to stay
        // text; the plus sign of +5 is the same case.
        QTest::newRow("leading zero") << "007" << int(SettingValue::Kind::Text);
        QTest::newRow("plus sign") << "+5" << int(SettingValue::Kind::Text);
        // An unsigned 32-bit number ends at 4294967295, so this one is kept as text rather than
        // cut short.
        QTest::newRow("beyond 32 bits") << "99999999999" << int(SettingValue::Kind::Text);
        // It takes a pair of percent signs to make a text expandable; the single one in 50% does
        // not.
        QTest::newRow("percent pair") << "%HOME%/x" << int(SettingValue::Kind::ExpandableText);
        QTest::newRow("one percent") << "50%" << int(SettingValue::Kind::Text);
        QTest::newRow("empty") << "" << int(SettingValue::Kind::Text);
    }
    void kindIsToldFromTheText()
    {
        QFETCH(QString, stored);
        QFETCH(int, kind);
        const SettingValue v = IniSettingsBackend::ValueOf(stored);
        QCOMPARE(int(v.kind), kind);
        QCOMPARE(IniSettingsBackend::TextOf(v), stored);  // a text reads back as written
    }

    void aFileThatIsNoSettingsFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // C3 opens a two-byte UTF-8 sequence, and 28 cannot be its second byte.
        QTest::newRow("bad UTF-8") << QByteArray("[Options]\nShowTime=\xC3\x28\n");
        QTest::newRow("line without =") << QByteArray("[Options]\nShowTime 0\n");
        QTest::newRow("value before a section") << QByteArray("ShowTime=0\n[Options]\n");
        QTest::newRow("quote that does not end") << QByteArray("[Options]\nShowTime=\"0\n");
        QTest::newRow("header that does not end") << QByteArray("[Options\nShowTime=0\n");
        // A line of semicolons alone would be a valid comment, so only the size, one byte over the
        // limit, can make this file fail.
        QTest::newRow("far too large") << QByteArray(IniSettingsBackend::kMaxFileSize + 1, ';');
    }
    void aFileThatIsNoSettingsFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);
        // This read is what moves the bad file aside; the caller just gets the default.
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(1));
        QCOMPARE(fileBytes(iniFile() + ".broken"), bytes);
        QVERIFY(!QFile::exists(iniFile()));
        // The save starts a new file and must leave the one kept aside untouched.
        Settings::SaveInteger("Options", "ShowTime", 0);
        QCOMPARE(fileBytes(), QByteArray("[Options]\nShowTime=0\n"));
        QCOMPARE(fileBytes(iniFile() + ".broken"), bytes);

        // Said once, at start-up.
        Lifecycle::LoadStep();
        // The repeated step must add no second message.
        Lifecycle::LoadStep();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, Settings::SetAsideMessage(iniFile() + ".broken"));
        QCOMPARE(prompts.messages.first().icon, MsgIcon::Warning);
    }

    void aSecondBrokenFileDoesNotReplaceTheFirst()
    {
        // A line without an equals sign is enough to make the file unreadable as settings.
        writeFile("first\n");
        Settings::GetString("Options", "x", "");
        writeFile("second\n");
        // Here a save, not a read, is the first call to meet the bad file, so saving must also set
        // it aside before writing.
        Settings::SaveString("Options", "x", "y");
        QCOMPARE(fileBytes(iniFile() + ".broken"), QByteArray("first\n"));
        QCOMPARE(fileBytes(iniFile() + ".broken-2"), QByteArray("second\n"));
        QCOMPARE(Settings::GetString("Options", "x", ""), QString("y"));
    }

    // Whatever stands at the settings file's place, reading never waits on
    // it or reads without end, and nothing but a plain file is replaced.
    void aSettingsFileThatIsNoPlainFileIsNeverWaitedOnOrReplaced_data()
    {
        QTest::addColumn<QString>("what");
        // True where the settings behind the path can be used: the stored value is then read, the
        // save reaches the file and no message appears.
        QTest::addColumn<bool>("writable");
        QTest::newRow("named pipe") << "fifo" << false;
        // Reading this to its end would never finish.
        QTest::newRow("link to an endless device") << "zero" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a settings file") << "link" << true;
    }
    void aSettingsFileThatIsNoPlainFileIsNeverWaitedOnOrReplaced()
    {
        QFETCH(QString, what);
        QFETCH(bool, writable);
        QDir().mkpath(QFileInfo(iniFile()).absolutePath());
        const QString kept = QFileInfo(iniFile()).absolutePath() + QStringLiteral("/kept.ini");
        if (what == "fifo") QVERIFY(MakeFifo(iniFile()));
        if (what == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), iniFile()));
        if (what == "folder") QVERIFY(QDir().mkpath(iniFile()));
        if (what == "link") {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Options]\nShowTime=0\n");
            f.close();
            QVERIFY(QFile::link(kept, iniFile()));
        }
        // The linked file holds 0; in the other rows nothing can be read and the default 1 comes
        // back.
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(writable ? 0 : 1));
        Settings::SaveInteger("Options", "ShowScore", 0);
        QCOMPARE(prompts.messages.isEmpty(), writable);
        // The default is 1, so 0 shows that the change is remembered even where it could not be
        // written.
        QCOMPARE(Settings::GetInteger("Options", "ShowScore", 1), qint16(0));
        QCOMPARE(IsFifo(iniFile()), what == "fifo");
        // Saving must write through a link; putting a new file in its place would turn it into a
        // plain file.
        QCOMPARE(QFileInfo(iniFile()).isSymLink(), what == "zero" || what == "link");
        QCOMPARE(QFileInfo(iniFile()).isDir(), what == "folder");
        QVERIFY(!QFile::exists(iniFile() + ".broken"));
        if (what == "link") QCOMPARE(fileBytes(kept), QByteArray("[Options]\nShowTime=0\nShowScore=0\n"));
    }

    // A settings file the program cannot read or replace never ends it:
    // the settings it read (or the defaults) and every change since stay
    // in memory, the player is told once, and the file is left as it was.
    void aSettingsFileThatCannotBeKeptNeverEndsTheProgram_data()
    {
        QTest::addColumn<QString>("what");
        // Whether the settings already in the file can still be loaded, which decides between Anne
        // and the default below.
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("why");  // in the message
        QTest::newRow("read-only folder") << "read-only folder" << true << "6.0.ini";
        QTest::newRow("file nobody may read") << "mode 000" << false << "cannot be read";
        QTest::newRow("a file where its folder should be") << "blocked folder" << false << "cannot be made";
        QTest::newRow("a folder in its place") << "folder" << false << "is not a regular file";
    }
    void aSettingsFileThatCannotBeKeptNeverEndsTheProgram()
    {
        QFETCH(QString, what);
        QFETCH(bool, readable);
        QFETCH(QString, why);
        const QString folder = QFileInfo(iniFile()).absolutePath();
        const QByteArray before = "[Players]\n1=Anne\nCurPlayer=Anne\n";
        if (what == "blocked folder") {
            QVERIFY(WriteFileBytes(folder, "not a folder\n"));
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(iniFile()));
        } else {
            writeFile(before);
        }
        // The application is released before the obstacle is set up and created again after it, so
        // it meets the trouble at start-up.
        app::Release();
        // Permission bits do not hold back root, so the permission rows mean something only for an
        // ordinary user.
        OrdinaryUser user(QDir::homePath());
        // The file stays readable, but without write permission on the folder no file can be
        // created or renamed in it.
        if (what == "read-only folder") QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (what == "mode 000") QVERIFY(QFile::setPermissions(iniFile(), QFileDevice::Permissions{}));
        create();

        QCOMPARE(Settings::GetString("Players", "1", "none"), readable ? QString("Anne") : QString("none"));
        Settings::SaveString("Players", "2", "Bob");
        Settings::SaveInteger("Options", "ShowTime", 0);
        Lifecycle::LoadStep();
        QCOMPARE(Settings::GetString("Players", "2", "none"), QString("Bob"));
        QCOMPARE(Settings::GetInteger("Options", "ShowTime", 1), qint16(0));
        // Start-up, two saves and the load step together may produce only one message.
        QCOMPARE(prompts.messages.size(), 1);
        const FakePrompts::Shown told = prompts.messages.first();
        QVERIFY2(told.text.startsWith("Your settings cannot be kept.") && told.text.contains(why),
                 qPrintable(told.text));
        QCOMPARE(told.icon, MsgIcon::Warning);

        // Permissions are given back before the checks, which have to read the file and list the
        // folder themselves.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniFile(), QFile::ReadOwner | QFile::WriteOwner);
        if (what == "read-only folder" || what == "mode 000") QCOMPARE(fileBytes(), before);
        if (what == "folder") QVERIFY(QFileInfo(iniFile()).isDir());
        QVERIFY(!QFile::exists(iniFile() + ".broken"));
        // No temporary file is left behind.
        if (what != "blocked folder")
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), what == "folder" ? 0 : 1);
    }

    void documentSurvivesItsOwnOutput()
    {
        IniDocument doc;
        // Each text serves as section and as key, giving 81 pairs, among them the empty name and
        // names that look like a header, a quote or a line break.
        const QStringList texts = {"", " ", "a\\b", "\"", "x=y", "[s]", "\xC3\xA9\xE6\xBC\xA2", "\n", "%a%"};
        for (const QString& t : texts)
            for (const QString& u : texts)
                doc.SetValue(t, u, t + u);
        const std::optional<IniDocument> again = IniDocument::Parse(doc.ToBytes());
        QVERIFY(again);
        for (const QString& t : texts)
            for (const QString& u : texts)
                QCOMPARE(again->Value(t, u).value_or("missing"), t + u);
        // Writing what was parsed gives the same bytes, so repeated loading and saving does not
        // make the file drift.
        QCOMPARE(again->ToBytes(), doc.ToBytes());
    }
};

QUORREL_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
