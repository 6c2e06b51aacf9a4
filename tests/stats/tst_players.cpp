// The players: the names a player can take, the slots they live in, and
// the score files that follow them.
#include "core/App.h"
#include "platform/FileSystem.h"
#include "stats/NameInput.h"
#include "stats/PlayerList.h"
#include "stats/PlayerRoster.h"
#include "stats/ScoreStore.h"
#include "support/ScoreFixture.h"
#include "support/TestMain.h"

#include <QFile>

namespace {

// Checks how player names are added, changed, removed and chosen, and how the score files follow
// them. The tests act through NameInput and PlayerRoster, then look at the slots, the files on
// disk and the messages the fixture's prompts recorded. StubbornFiles sits under the fixture so
// that a delete or rename can be made to fail for a chosen name. Each test begins by setting its
// own players, and the tests count on the first of them being the current one.
QStringList usedSlots()
{
    QStringList names;
    // Slots are numbered from 1. Only empty names at the end are cut off, so a gap between two
    // players stays in the list and fails a comparison.
    for (int slot = 1; slot <= PlayerSettings::MaxPlayers; ++slot) names << PlayerSettings::GetPlayerSlot(slot);
    while (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
}

bool hasFile(const QString& player)
{
    // The name goes into the path exactly as given, which lets the percent sign test see that the
    // file was named as typed.
    return QFile::exists(ScoreFixture::MakerFolder() + "/Quorrel 6.0" + player + ".sre");
}

// The real file system, but the files of one player cannot be deleted or renamed.
class StubbornFiles : public FileSystem {
public:
    // Text that marks a path as stuck wherever it occurs in it. An empty text is contained in
    // every path and would block all files, so init sets a word that no player here has.
    QString stuck;
    bool DeleteFile(const QString& path) override { return !path.contains(stuck) && FileSystem::DeleteFile(path); }
    bool Rename(const QString& from, const QString& to) override
    {
        // Only the old path is checked; a rename from another name to the stuck one still reaches
        // the real file system.
        return !from.contains(stuck) && FileSystem::Rename(from, to);
    }
};

}  // namespace

class TestPlayers : public QObject {
    Q_OBJECT
    ScoreFixture f;
    // The fixture gets a pointer to this object, so it has to live until cleanup has run.
    StubbornFiles files;

private slots:
    // The object is shared by all tests, so stuck is set back each time; otherwise a test that
    // blocks Bob would spoil the next.
    void init() { f.SetUp(&files); files.stuck = "never"; }
    void cleanup() { f.TearDown(); }

    void namesAreCheckedBeforeTheyReachASlot_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString invalid = "Please Enter a Valid Name";
        QTest::newRow("empty") << "" << invalid;
        // A name becomes part of a file name, so separators and the special folder names are
        // refused.
        QTest::newRow("slash") << "a/b" << invalid;
        QTest::newRow("backslash") << "a\\b" << invalid;
        QTest::newRow("dot") << "." << invalid;
        QTest::newRow("dot dot") << ".." << invalid;
        QTest::newRow("climbs out") << "../x" << invalid;
        QTest::newRow("tab inside") << "a\tb" << invalid;
        QTest::newRow("leading blank") << " Ann" << invalid;
        QTest::newRow("trailing blank") << "Ann " << invalid;
        // The limit is tested from both sides: 26 characters are refused here, 25 are taken below.
        QTest::newRow("26 characters") << QString(26, 'x') << invalid;
        QTest::newRow("same name") << "Bob" << "Player Exists !";
        QTest::newRow("another case is a new player") << "bob" << "";
        QTest::newRow("25 characters") << QString(25, 'x') << "";
        QTest::newRow("blank inside") << "Ann Lee" << "";
    }
    void namesAreCheckedBeforeTheyReachASlot()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        f.SetPlayers({"Ann", "Bob"});
        // An empty old name asks for a new player; the rename tests pass the present name instead.
        const bool stored = NameInput::Confirm(QString(), typed);
        QCOMPARE(stored, message.isEmpty());
        QCOMPARE(f.prompts.lastMessage(), message);
        if (!message.isEmpty()) QCOMPARE(f.prompts.messages.last().icon, MsgIcon::Error);
        // A new player takes the slot after the last one, and a refused name leaves the slots as
        // they were.
        QCOMPARE(usedSlots(), stored ? QStringList({"Ann", "Bob", typed}) : QStringList({"Ann", "Bob"}));
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Ann"));  // a new player is not made current
    }

    void renamingToTheSameNameIsRefused()
    {
        f.SetPlayers({"Ann"});
        // The check for existing names does not leave out the player being renamed.
        QVERIFY(!NameInput::Confirm("Ann", "Ann"));
        QCOMPARE(f.prompts.lastMessage(), QString("Player Exists !"));
    }

    void twentyPlayersAreTheMost()
    {
        QStringList names;
        // Nineteen players are one short of the limit, so a single addition reaches it.
        for (int i = 1; i <= 19; ++i) names << QString("P%1").arg(i);
        f.SetPlayers(names);
        QVERIFY(PlayerRoster::CanAdd());
        QVERIFY(NameInput::Confirm(QString(), "Last"));
        QVERIFY(!PlayerRoster::CanAdd());
        QCOMPARE(f.prompts.lastMessage(), QString("Maximum 20 Players Only!"));
        QCOMPARE(f.prompts.messages.last().icon, MsgIcon::Information);
        // Add keeps the limit by itself, so a caller that skips CanAdd still cannot make a
        // twenty-first player.
        QVERIFY(!PlayerRoster::Add("More"));
        QCOMPARE(PlayerSettings::PlayerCount(), 20);
    }

    void renameKeepsTheCurrentPlayerAndMovesItsRecords()
    {
        f.SetPlayers({"Ann", "Bob"});
        const QByteArray line = ScoreFixture::Line("Klondike", "1", 10, 20, 30, 1);
        ScoreFixture::WriteFile("Ann", line);
        QVERIFY(NameInput::Confirm("Ann", "Anna"));
        QCOMPARE(usedSlots(), QStringList({"Anna", "Bob"}));
        // The current player is known by name, so a rename has to change that setting along with
        // the slot.
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Anna"));
        QVERIFY(!hasFile("Ann"));
        QCOMPARE(ScoreFixture::ReadFile("Anna"), line);

        // Bob has no records: only his slot changes, and he stays not current.
        QVERIFY(NameInput::Confirm("Bob", "Rob"));
        QCOMPARE(usedSlots(), QStringList({"Anna", "Rob"}));
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Anna"));
        // A rename without records must not leave an empty file behind.
        QVERIFY(!hasFile("Rob"));
    }

    void renameNeverOverwritesRecordsOfTheNewName()
    {
        f.SetPlayers({"Ann", "Bob"});
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "1", 10, 20, 30, 1));
        // Cy is in no slot, so the refusal below can come only from the file and not from the
        // check for existing players.
        ScoreFixture::WriteFile("Cy", ScoreFixture::Line("Lawn", "2", 10, 20, 99, 1));  // left by an earlier player
        QVERIFY(!NameInput::Confirm("Bob", "Cy"));
        QVERIFY(f.prompts.lastMessage().contains("already Statistics under the name Cy"));
        QCOMPARE(usedSlots(), QStringList({"Ann", "Bob"}));
        // The score 99 occurs only in Cy's old line; finding it shows that Bob's records did not
        // replace that file.
        QVERIFY(ScoreFixture::ReadFile("Cy").contains(",99,"));
        QVERIFY(hasFile("Bob"));

        // Dee has neither a slot nor a file, so the blocked file is the only thing that can stop
        // this rename. The slot must keep the old name, or Bob would be parted from his records.
        files.stuck = "Bob";  // a rename that fails changes nothing
        QVERIFY(!NameInput::Confirm("Bob", "Dee"));
        QVERIFY(f.prompts.lastMessage().contains("could not be Renamed"));
        QCOMPARE(usedSlots(), QStringList({"Ann", "Bob"}));
    }

    void deleteAsksClosesTheGapAndRemovesOnlyThatFile()
    {
        f.SetPlayers({"Ann", "Bob", "Cy"});
        for (const char* name : {"Ann", "Bob", "Cy"}) ScoreFixture::WriteFile(name, ScoreFixture::Line("Lawn", "1", 1, 2, 3, 1));
        // Only this one answer is queued. The second Delete finds the queue empty and still goes
        // ahead, so the test relies on the prompts agreeing by default.
        f.prompts.answers.enqueue(MsgAnswer::No);
        QVERIFY(!PlayerRoster::Delete("Bob"));
        QCOMPARE(f.prompts.lastMessage(), QString("Are you sure you want to delete this player"));
        QCOMPARE(f.prompts.messages.last().buttons, MsgButtons::YesNo);
        QCOMPARE(usedSlots(), QStringList({"Ann", "Bob", "Cy"}));

        QVERIFY(PlayerRoster::Delete("Bob"));
        // Cy moves up from slot 3 to slot 2; a gap would show here as an empty name between the
        // two.
        QCOMPARE(usedSlots(), QStringList({"Ann", "Cy"}));
        QVERIFY(!hasFile("Bob"));
        QVERIFY(hasFile("Ann"));
        QVERIFY(hasFile("Cy"));

        // The number of messages is kept to show that the refusal comes without asking anything.
        const int asked = f.prompts.messages.size();
        QVERIFY(!PlayerRoster::Delete("Ann"));  // the current player stays
        QCOMPARE(f.prompts.messages.size(), asked);
        QCOMPARE(usedSlots(), QStringList({"Ann", "Cy"}));
    }

    void aFileThatCannotBeDeletedIsReported()
    {
        f.SetPlayers({"Ann", "Bob"});
        ScoreFixture::WriteFile("Bob", ScoreFixture::Line("Lawn", "1", 1, 2, 3, 1));
        files.stuck = "Bob";
        // False here does not mean that nothing happened: the player has left the slots and only
        // the file remains.
        QVERIFY(!PlayerRoster::Delete("Bob"));
        QCOMPARE(f.prompts.lastMessage(), QString("The Statistics of Bob could not be Deleted."));
        QCOMPARE(usedSlots(), QStringList({"Ann"}));
    }

    // A name is a name: nothing in it is taken from the environment, so a
    // player typed as "%HOME%" keeps that name, is chosen under it and has
    // their games recorded in a file of that name.
    void namesWithPercentSignsStayAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("home") << "%HOME%";
        QTest::newRow("user") << "%USER%";
        QTest::newRow("a variable inside") << "Ann %PATH% Lee";
        QTest::newRow("percent pair") << "50%x%";
    }
    void namesWithPercentSignsStayAsTyped()
    {
        QFETCH(QString, typed);
        // With x set, an expanded "50%x%" would turn into "50expanded" and no longer match the
        // typed name.
        qputenv("x", "expanded");
        f.SetPlayers({"Ann"});
        QVERIFY(NameInput::Confirm(QString(), typed));
        QCOMPARE(usedSlots(), QStringList({"Ann", typed}));
        PlayerRoster::Choose(typed);
        QCOMPARE(PlayerSettings::CurrentPlayer(), typed);
        // The game is recorded for the current player, so Choose has to come first.
        QVERIFY(app::scores().AddScore(EndedGame{"Klondike", 1, 2, 3, 4}, 1));
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(hasFile(typed));
        app::scores().OpenAllScore();
        QCOMPARE(app::scores().ScoreTop(), 1);
        // The name also has to come back unchanged when the scores are read from disk.
        QCOMPARE(app::scores().GetScore(1).Player, typed);
    }

    void everyPlayerIsOfferedAndChosen()
    {
        f.SetPlayers({"Ann", "Bob", "Cy"});
        QCOMPARE(PlayerRoster::Names(), QStringList({"Ann", "Bob", "Cy"}));
        PlayerRoster::Choose("Cy");
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Cy"));
        // An unknown name is ignored and the earlier choice stays.
        PlayerRoster::Choose("Nobody");
        QCOMPARE(PlayerSettings::CurrentPlayer(), QString("Cy"));
    }
};

QUORREL_TEST_MAIN(TestPlayers)
#include "tst_players.moc"
