// quorrel-cli replay FILE: the header fields, then the table after every
// move is redone; a broken file gives a message on stderr and status 2.
#include "core/App.h"
#include "mainwindow/TableController.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

CliRun replay(const QString& file) { return RunCli({QStringLiteral("replay"), file}); }

}  // namespace

class TestReplayVerb : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Written together with m_table by initTestCase. Both must describe the same position, because
    // the redone file is later compared with these rows line by line.
    QString m_file;
    QStringList m_table;

private slots:
    void initTestCase()
    {
        // Old folders go first, so that nothing kept by an earlier run can influence the recorded
        // game.
        WipeProgramFolders();
        TableFixture table;
        SetupCatalogue();
        OptionSettings::AutoPlay.Save(1);
        QVERIFY(app::game().PlayNumber(QStringLiteral("Klondike"), 4711));
        // Klondike lays 28 cards on the tableau and leaves 24 in the stock, so thirty deals run
        // past its end even at one card each. The press on the empty stock place and the deal
        // after it put a redeal into the recorded moves as well.
        for (int i = 0; i < 30; ++i) app::table().StockDeal();
        app::tableController().PressStockPlace();
        app::table().StockDeal();
        // A fixed time gives the header a value that can be compared exactly.
        app::game().SetTime(95);
        m_table = table.table();
        m_file = m_dir.filePath(QStringLiteral("game.qv0"));
        QVERIFY(app::game().SaveToFile(m_file));
    }

    void printsTheHeaderThenTheRedoneTable()
    {
        const CliRun run = replay(m_file);
        QCOMPARE(run.status, 0);
        // Guards the indexing below: 19 header lines take indexes 0 to 18, and at least one table
        // row has to follow.
        QVERIFY(run.out.size() > 19);
        QCOMPARE(run.out[0], QStringLiteral("GameName: Klondike"));
        QCOMPARE(run.out[1], QStringLiteral("GameNo: 4711"));
        QCOMPARE(run.out[2], QStringLiteral("Time: 95"));
        QVERIFY(run.out[6].startsWith(QStringLiteral("CreationDate: ")));
        QCOMPARE(run.out[12], QStringLiteral("HPiles: 7"));
        QCOMPARE(run.out[18].section(QLatin1Char(':'), 0, 0), QStringLiteral("Suits"));
        QCOMPARE(run.out.mid(19), m_table);
        QVERIFY(run.err.isEmpty());
    }

    void aBrokenFileGivesStatusTwo_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content tells the test body to write no file at all.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("truncated header") << QByteArray("Klondike\r\n 4711 \r\n 5 \r\n");
        QTest::newRow("a move that does not fit")
            << QByteArray("Klondike\r\n 4711 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
                          " 6 \r\n 12 \r\n 7 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n"
                          " 1  0  0  0  0  1  9  0  0  0 \r\n");
    }
    void aBrokenFileGivesStatusTwo()
    {
        QFETCH(QByteArray, content);
        // The row's tag goes into the name, so no row finds a file left by another.
        const QString file = m_dir.filePath(QStringLiteral("broken %1.qv0").arg(QTest::currentDataTag()));
        if (!content.isEmpty()) QVERIFY(WriteFileBytes(file, content));
        const CliRun run = replay(file);
        QCOMPARE(run.status, 2);
        // Holds for the bad move too: the header may not be printed before the moves have been
        // redone.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(file), qPrintable(run.err));
    }
};

QUORREL_TEST_MAIN(TestReplayVerb)
#include "tst_replayverb.moc"
