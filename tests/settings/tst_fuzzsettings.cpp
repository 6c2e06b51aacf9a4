// Thousands of damaged settings files, made by mutating a file the program
// and a person wrote together: reading never crashes or hangs and never
// changes the file; a file that is no settings file is kept aside whole,
// told once, and reads as the defaults; any other file keeps every value
// it holds through the program's own writes.
#include "core/App.h"
#include "platform/IniDocument.h"
#include "settings/OptionSettings.h"
#include "settings/Settings.h"
#include "support/FakePrompts.h"
#include "support/FileBytes.h"
#include "support/Mutations.h"
#include "support/ProgramFolders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

QString iniFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Varlen Technologies/Quorrel 6.0/6.0.ini");
}

// Comments, a byte-order mark, both line ends, quoted names and values with
// every escape, blanks around "=", texts beyond ASCII, an expandable text.
const QByteArray kGood = "\xEF\xBB\xBF; Quorrel settings, edited by hand\r\n"
                         "[Players]\r\n"
                         "CurPlayer=Ann\r\n"
                         "1=Ann\r\n"
                         "2 = \"  Bob  \"\r\n"
                         "[Options]\n"
                         "AutoPlay=1\n"
                         "  ShowTime   =  0  \n"
                         "RangeIndex=-1\n"
                         "Ratio=50%x%\n"
                         "# the recent games\n"
                         "\n"
                         "[MRU0]\n"
                         "1=Klondike - 12345\n"
                         "2=\"Lawn, Easy - 7\"\n"
                         "\"a=b\"=c=d\n"
                         "[Sounds]\n"
                         "Start=%HOME%/sounds/start.wav\n"
                         "Win=\"tab\\there \\\"quoted\\\" \\\\ back\\u00e9\\r\\n\"\n"
                         "[Games\\Lawn]\n"
                         "Best=32767\n"
                         "Name=Caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97\n";

struct Probe {
    const char* section;
    const char* key;
};

// Every value of the good file, spelled as the program and as a person
// might, and two that are not there.
const QList<Probe> kProbes = {
    {"Players", "CurPlayer"}, {"players", "1"},      {"Players", "2"},         {"Options", "AutoPlay"},
    {"OPTIONS", "showtime"},  {"Options", "RangeIndex"}, {"Options", "Ratio"}, {"MRU0", "1"},
    {"MRU0", "2"},            {"MRU0", "a=b"},       {"Sounds", "Start"},      {"Sounds", "Win"},
    {"Games\\Lawn", "Best"},  {"games\\lawn", "Name"}, {"Options", "Missing"}, {"Nowhere", "1"},
};

const QString kDefault = QStringLiteral("(default)");
const QString kLost = QStringLiteral("(lost)");

QStringList readAll()
{
    QStringList values;
    for (const Probe& p : kProbes) values << Settings::GetString(p.section, p.key, kDefault);
    // The typed reads of the catalogue take whatever text they find.
    OptionSettings::AutoPlay.Get();
    Settings::GetInteger("Options", "RangeIndex", 6);
    Settings::GetInteger("Sounds", "Win", 6);
    return values;
}

// Damage only a settings file can take: a line of the forms that are
// almost right, or a character that means something in the file.
QByteArray mutateIni(const QByteArray& good, QRandomGenerator& random)
{
    static const QList<QByteArray> lines = {
        "[", "[]", "[ ]", "]", "=", "=x", "key", "\"unended", "\"a\"=\"b", "k=\"v\" tail", "\"k\" x = v",
        "k=\"\\ud800\"", "\"\\udc00\"=v", "k=\"\\u12\"", "k=\"\\u12345\"", "k=\"\\q\"", "k=\\", "k=\"\\\"",
        "[\"q\"]", "[\"q\" x]", "[\"\\u0000\"]", "[OPTIONS]", "AutoPlay=7", "AutoPlay=\"\"", "  [Options]  ",
        "k=" + QByteArray(70000, 'x'), "; " + QByteArray(3000, ';'), "k=v\r\r", "\t", "\xEF\xBB\xBF[Sounds]"};
    static const QList<QByteArray> marks = {"[", "]", "\"", "\\", "=", "\\u", "\\ud800", "\r", "\n",
                                            ";", "#", "\xC3", "\xFF", "\xEF\xBB\xBF", QByteArray(1, '\0')};
    QList<QByteArray> split = good.split('\n');
    const int at = int(random.bounded(int(split.size())));
    switch (random.bounded(3)) {
    case 0:
        split[at] = lines.at(random.bounded(int(lines.size())));
        return split.join('\n');
    case 1:
        split.insert(at, lines.at(random.bounded(int(lines.size()))));
        return split.join('\n');
    default: {
        QByteArray bytes = good;
        return bytes.insert(random.bounded(bytes.size() + 1), marks.at(random.bounded(int(marks.size()))));
    }
    }
}

}  // namespace

class TestFuzzSettings : public QObject {
    Q_OBJECT
    FakePrompts prompts;

private slots:
    // The objects of a fresh start, which reads the settings file again.
    void start()
    {
        app::Release();
        Services services;
        services.prompts = &prompts;
        app::Create(services);
    }
    void init()
    {
        WipeProgramFolders();
        prompts = FakePrompts();
        start();
    }
    void cleanup() { app::Release(); }

    void theGoodFileReadsAsWritten()
    {
        QVERIFY(WriteFileBytes(iniFile(), kGood));
        start();
        const QStringList values = readAll();
        const QStringList expected = {"Ann", "Ann", "  Bob  ", "1", "0", "-1", "50%x%", "Klondike - 12345",
                                      "Lawn, Easy - 7", "c=d", "%HOME%/sounds/start.wav",
                                      QString::fromUtf8("tab\there \"quoted\" \\ back\xC3\xA9\r\n"), "32767",
                                      QString::fromUtf8("Caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97"), kDefault, kDefault};
        QCOMPARE(values, expected);
    }

    void mutatedSettingsFilesReadAsValuesOrDefaults()
    {
        QRandomGenerator random(20261215);
        const QString broken = iniFile() + QStringLiteral(".broken");
        QStringList defaults;
        for (qsizetype i = 0; i < kProbes.size(); ++i) defaults << kDefault;
        int keptAside = 0;
        for (int round = 0; round < 1500; ++round) {
            const QByteArray bytes = random.bounded(2) ? mutateIni(kGood, random) : MutateText(kGood, random);
            QVERIFY(WriteFileBytes(iniFile(), bytes));
            QFile::remove(broken);
            prompts.messages.clear();
            start();

            const QStringList before = readAll();
            const bool setAside = !QFile::exists(iniFile());
            Settings::ReportSetAsideStore();
            Settings::ReportSetAsideStore();
            if (setAside) {
                // Kept whole, told once, and the defaults in its place.
                ++keptAside;
                QCOMPARE(ReadFileBytes(broken), bytes);
                QCOMPARE(prompts.messages.size(), 1);
                QCOMPARE(prompts.messages.first().text, Settings::SetAsideMessage(broken));
                QCOMPARE(before, defaults);
                QVERIFY(!IniDocument::Parse(bytes));
            } else {
                // Reading never changes the file or says anything.
                QCOMPARE(ReadFileBytes(iniFile()), bytes);
                QVERIFY(!QFile::exists(broken));
                QCOMPARE(prompts.messages.size(), 0);
                QVERIFY(IniDocument::Parse(bytes));
            }

            // The program's own write keeps every other value and makes a
            // file that reads again.
            Settings::SaveString("Fuzz", "Round", QString::number(round));
            QCOMPARE(Settings::GetString("Fuzz", "Round", kDefault), QString::number(round));
            QCOMPARE(readAll(), before);
            QVERIFY(IniDocument::Parse(ReadFileBytes(iniFile())));
            if (setAside) QCOMPARE(ReadFileBytes(broken), bytes);

            // Every value read, written back as a value and as a name,
            // reads back unchanged.
            std::optional<IniDocument> copy = IniDocument::Parse(ReadFileBytes(iniFile()));
            for (qsizetype i = 0; i < kProbes.size(); ++i) {
                copy->SetValue(QStringLiteral("Values"), QString::number(i), before[i]);
                copy->SetValue(QStringLiteral("Names"), before[i], before[i]);
            }
            const std::optional<IniDocument> again = IniDocument::Parse(copy->ToBytes());
            QVERIFY(again);
            for (qsizetype i = 0; i < kProbes.size(); ++i) {
                QCOMPARE(again->Value(QStringLiteral("Values"), QString::number(i)).value_or(kLost), before[i]);
                // Names are one when they differ only in letter case; the
                // first one written holds the value.
                qsizetype first = 0;
                while (before[first].compare(before[i], Qt::CaseInsensitive) != 0) ++first;
                QCOMPARE(again->Value(QStringLiteral("Names"), before[i]).value_or(kLost), before[first]);
            }
        }
        // Both ways were taken many times.
        QVERIFY2(keptAside > 150 && keptAside < 1350, qPrintable(QString::number(keptAside)));
    }
};

QUORREL_TEST_MAIN(TestFuzzSettings)
#include "tst_fuzzsettings.moc"
