// What the game announces reaches the lists that follow it: the recent
// lists, and nothing at all from a game file checked on private objects.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "game/GameFileReplay.h"
#include "game/SavedGameFiles.h"
#include "library/RecentSlots.h"
#include "storage/GameFile.h"
#include "support/RecentEntries.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>

using namespace RecentSlots;


class TestGameWiring : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

    QString savedPath(const QString& name) const { return QDir(app::catalogue().SavedFolder()).filePath(name); }

private slots:
    // Each test gets a session of its own, which is why the lists can be compared whole and not
    // just searched for an entry.
    void init() { m_table = TableFixture::FreshSession(); }
    void cleanup() { m_table.reset(); }

    void playingSavingAndOpeningFillTheRecentLists()
    {
        Game& game = app::game();
        QVERIFY(game.PlayNumber("Klondike", 12));
        QCOMPARE(RecentEntries(RecentPlayed), QStringList{"Klondike - 12"});

        const QString path = savedPath("kept.qv0");
        // Queued before SaveGame runs, because it is the answer to the file prompt that call puts
        // up.
        m_table->prompts.saveFiles.enqueue(path);
        QVERIFY(SavedGameFiles::SaveGame(".qv0"));
        QCOMPARE(RecentEntries(RecentSaved), QStringList{path});

        // Opened without being listed, then listed.
        QVERIFY(game.PlayFile(path, false));
        QCOMPARE(RecentEntries(RecentOpened), QStringList());
        QVERIFY(game.PlayFile(path, true));
        QCOMPARE(RecentEntries(RecentOpened), QStringList{path});
        // Each start of the deal puts it at the top once.
        QCOMPARE(RecentEntries(RecentPlayed), QStringList{"Klondike - 12"});
        // Klondike 12 has been started three times by now, once by number and twice from its file,
        // and still has one entry. A second deal is needed to see the newest come first.
        QVERIFY(game.PlayNumber("Lawn", 7));
        QCOMPARE(RecentEntries(RecentPlayed), (QStringList{"Lawn - 7", "Klondike - 12"}));
    }

    void aFileCheckedOnPrivateObjectsTouchesNoList()
    {
        QVERIFY(app::game().PlayNumber("Excel", 3));
        const QString path = savedPath("checked.qv0");
        QVERIFY(app::game().SaveToFile(path));
        // Taken after the game was started and saved, as is the clearing of the sounds, so that
        // only what the file check adds can make a difference below.
        const QStringList played = RecentEntries(RecentPlayed);
        m_table->sound.played.clear();

        // The reading and the check are handed this object and the path, not app::game(); the
        // lists and the sounds tell whether they reached the session all the same.
        GameFile file;
        QVERIFY(ReadGameFile(path, file).ok());
        QVERIFY(CheckGameFile(file).ok());
        QCOMPARE(RecentEntries(RecentPlayed), played);
        QCOMPARE(RecentEntries(RecentOpened), QStringList());
        QCOMPARE(m_table->sound.played, QStringList());
    }
};

QUORREL_TEST_MAIN(TestGameWiring)
#include "tst_gamewiring.moc"
