// Automatic saves: the free-name rule, the saves of ended games and their
// options, the two lists and the emptying.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/AutoSaves.h"
#include "platform/IFileSystem.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>

using AutoSaves::Kind;

namespace {

// SaveGame() is given no game, so the tests set up the application's own session and the saves are
// taken from it.
Game& session() { return app::game(); }

QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    // Only the part after the last slash is kept. Without a slash lastIndexOf() gives -1, and
    // mid(0) returns the whole name.
    for (const QString& p : paths) names << p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
    return names;
}

// Puts a file that holds no game into the autosave folder, to see how the lists treat it. The
// folder is made first, since QFile does not create missing parents. A failing QVERIFY here leaves
// only this helper: the test is marked as failed but its caller runs on.
void touch(const QString& name)
{
    QDir().mkpath(app::catalogue().AutoSaveFolder());
    QFile f(app::catalogue().AutoSaveFolder() + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a game\r\n");
}

}  // namespace

// Each test starts from a fresh session for Player1 and works through the real autosave folder,
// apart from the name rule, which is tested without any files. Prompts are answered by the
// fixture: a test queues a reply where it wants a refusal and reads back the message afterwards.
class TestAutoSave : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
    }
    void cleanup() { m_table.reset(); }

    void theFirstFreeNameIsTaken_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none yet") << QStringList{} << "K-1.qv0";
        QTest::newRow("plain taken") << QStringList{"K-1.qv0"} << "K-1-(1).qv0";
        QTest::newRow("two taken") << QStringList{"K-1.qv0", "K-1-(1).qv0"} << "K-1-(2).qv0";
        // Numbers are tried from the lowest, so with (2) present and (1) missing the answer is
        // (1), not (3).
        QTest::newRow("a gap is filled") << QStringList{"K-1.qv0", "K-1-(2).qv0"} << "K-1-(1).qv0";
        QTest::newRow("only a numbered one") << QStringList{"K-1-(1).qv0"} << "K-1.qv0";
    }
    void theFirstFreeNameIsTaken()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        const QSet<QString> taken(existing.begin(), existing.end());
        // FreeName() asks the callback whether a path is in use, so a set can stand for the
        // folder. mid(3) cuts the three characters of "/f/", turning "/f/K-1.qv0" into "K-1.qv0"
        // for the lookup.
        const QString path = AutoSaves::FreeName(QStringLiteral("/f"), QStringLiteral("K-1"), QStringLiteral(".qv0"),
                                                 [&taken](const QString& p) { return taken.contains(p.mid(3)); });
        QCOMPARE(path, QStringLiteral("/f/") + expected);
    }

    void abandoningOneDealThreeTimesKeepsThreeSaves()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 123456));
        // Each restart abandons the running deal and saves it as incomplete. Three restarts give
        // three files, and the deal still in play afterwards adds none.
        QVERIFY(session().Restart());
        QVERIFY(session().Restart());
        QVERIFY(session().Restart());
        // The plain name comes last because '-' sorts before '.', which puts "123456-(1)" ahead of
        // "123456.qv0".
        QCOMPARE(fileNames(AutoSaves::ListSaves(Kind::Incomplete)),
                 (QStringList{"Klondike-123456-(1).qv0", "Klondike-123456-(2).qv0", "Klondike-123456.qv0"}));
        QVERIFY(AutoSaves::ListSaves(Kind::Finished).isEmpty());
    }

    void theOptionsSwitchTheirKindOff_data()
    {
        QTest::addColumn<int>("enableInc");
        QTest::addColumn<int>("enableFin");
        QTest::newRow("both on") << 1 << 1;
        QTest::newRow("incomplete off") << 0 << 1;
        QTest::newRow("finished off") << 1 << 0;
        QTest::newRow("both off") << 0 << 0;
    }
    void theOptionsSwitchTheirKindOff()
    {
        QFETCH(int, enableInc);
        QFETCH(int, enableFin);
        // The options are set before anything is saved, as they decide at that moment whether a
        // file is written.
        OptionSettings::EnableInc.Save(enableInc);
        OptionSettings::EnableFin.Save(enableFin);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 77));
        // SaveGame() returns an empty string when the option for its kind is off.
        QCOMPARE(AutoSaves::SaveGame(true).isEmpty(), enableFin == 0);
        session().EndGame(false, false);
        // Ending the game unfinished writes the incomplete save. The flags are 0 or 1, so they
        // double as the expected number of files; the finished list holds only the save made
        // explicitly above.
        QCOMPARE(AutoSaves::ListSaves(Kind::Incomplete).size(), qsizetype(enableInc));
        QCOMPARE(AutoSaves::ListSaves(Kind::Finished).size(), qsizetype(enableFin));
    }

    void theListsTellTheKindsApartAndShowTheHeaders()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Lawn"), 42));
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown below as "1:02:05".
        session().SetTime(3725);
        QVERIFY(!AutoSaves::SaveGame(false).isEmpty());
        QVERIFY(!AutoSaves::SaveGame(true).isEmpty());
        // The upper-case extension still counts, so the damaged file is listed as incomplete. The
        // text file and the name without a dot must appear in neither list.
        touch(QStringLiteral("damaged.QV0"));
        touch(QStringLiteral("notes.txt"));
        touch(QStringLiteral("qv1"));

        const QList<AutoSaves::SaveRow> inc = AutoSaves::Rows(Kind::Incomplete);
        QCOMPARE(inc.size(), 2);
        // A file whose header cannot be read keeps its row, so the player can still see it: the
        // tag falls back to the file name and the time stays empty. A readable save gets its tag,
        // "Lawn - 42", from the game and deal.
        QCOMPARE(inc[0].text, QStringLiteral("damaged"));
        QCOMPARE(inc[0].tag, QStringLiteral("damaged.QV0"));
        QCOMPARE(inc[0].time, QString());
        QCOMPARE(inc[1].text, QStringLiteral("Lawn-42"));
        QCOMPARE(inc[1].tag, QStringLiteral("Lawn - 42"));
        QCOMPARE(inc[1].time, QStringLiteral("1:02:05"));
        // The last column depends on the kind: a percentage for incomplete saves, the score for
        // finished ones.
        QCOMPARE(inc[1].last, QStringLiteral("0%"));
        QVERIFY(!inc[1].date.isEmpty());

        const QList<AutoSaves::SaveRow> fin = AutoSaves::Rows(Kind::Finished);
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fin[0].text, QStringLiteral("Lawn-42"));
        QCOMPARE(fin[0].last, QString::number(session().Score()));
    }

    void emptyingAsksFirstAndTakesOnlyItsKind()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 5));
        AutoSaves::SaveGame(false);
        AutoSaves::SaveGame(true);
        // The queued No is used up by the first call, which must leave both kinds untouched.
        // Nothing is queued for the second call, and the fixture's own reply lets it go ahead.
        m_table->prompts.answers.enqueue(MsgAnswer::No);
        QVERIFY(!AutoSaves::EmptySaves(Kind::Incomplete));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Are you sure you want to delete all Games ?"));
        QCOMPARE(m_table->prompts.messages.last().icon, MsgIcon::Error);
        QCOMPARE(AutoSaves::ListSaves(Kind::Incomplete).size(), 1);
        QCOMPARE(AutoSaves::ListSaves(Kind::Finished).size(), 1);

        QVERIFY(AutoSaves::EmptySaves(Kind::Incomplete));
        QVERIFY(AutoSaves::ListSaves(Kind::Incomplete).isEmpty());
        // The finished save lies in the same folder and must survive the emptying of the
        // incomplete ones.
        QCOMPARE(AutoSaves::ListSaves(Kind::Finished).size(), 1);
    }

    void deletingOneNamesItsDeal()
    {
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 5));
        AutoSaves::SaveGame(true);
        // value(0) gives a default row when the list is empty, so a missing save shows up as a
        // failed check instead of an out-of-range access.
        const AutoSaves::SaveRow row = AutoSaves::Rows(Kind::Finished).value(0);
        m_table->prompts.answers.enqueue(MsgAnswer::No);
        QVERIFY(!AutoSaves::DeleteSave(row));
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Are you sure you want to delete Klondike - 5 ?"));
        QVERIFY(QFile::exists(row.path));
        // With the No used up, the same row is now deleted, and the file goes with it.
        QVERIFY(AutoSaves::DeleteSave(row));
        QVERIFY(!QFile::exists(row.path));
    }
};

QUORREL_TEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
