// The game history: the export's move lines, the rows with their colours,
// the whole export text and the export dialog.
#include "core/App.h"
#include "game/Game.h"
#include "journal/Journal.h"
#include "journal/FileSettings.h"
#include "mainwindow/GameHistory.h"
#include "stats/PlayerSettings.h"
#include "support/JournalGame.h"
#include "support/NamedPipes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using GameHistory::RowStyle;

// QVariant must know the type before Transaction can be a column of a QTest data table and come
// back through QFETCH in moveLines().
Q_DECLARE_METATYPE(Transaction)

namespace {
// Cells, piles and positions count from 0. mCards is one less than the number of cards moved, so a
// single card is 0 and the four-card row below passes 3.
Transaction move(short sCell, short sPile, short sPos, short dCell, short dPile, short dPos, short mCards)
{
    Transaction t;
    t.SCell = sCell;
    t.SPile = sPile;
    t.SPos = sPos;
    t.DCell = dCell;
    t.DPile = dPile;
    t.DPos = dPos;
    t.mCards = mCards;
    return t;
}
}  // namespace

// Runs the history functions against a real played game. Before each test, and each data row,
// init() builds a table fixture and plays the JournalGame, which leaves 51 transactions in the
// journal with the position at the last one. Transactions 25 to 48 form the redeal group, which
// one undo takes back as a whole. Tests step back from there with undoSteps() and read the rows,
// the text or the file. Save dialogs are answered from the fixture's prompt queue, and its message
// list shows what the player was told.
class TestHistory : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

    Journal& journal() { return app::journal(); }
    // Counts undo steps, not transactions: a step that meets a group passes all its members. From
    // 51, three steps reach 48 and a fourth would reach 24. A failing QVERIFY here returns from
    // this helper alone, so the calling test still runs on with the failure recorded.
    void undoSteps(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            // Declared inside the loop so that every step starts from 0, whatever the previous
            // Undo did with the variable.
            short speed = 0;
            QVERIFY(app::game().Undo(speed));
        }
    }

private slots:
    void init()
    {
        // cleanup() has already emptied m_table. Without that, make_unique would build the new
        // fixture while the old one was still alive.
        m_table = std::make_unique<TableFixture>();
        QVERIFY(JournalGame::Play());
        // The name comes back in the "Player: Ann" line of the export header.
        PlayerSettings::SetPlayerName(1, QStringLiteral("Ann"), true);
    }
    void cleanup() { m_table.reset(); }

    // The expected lines count piles and cards from 1 although the transaction counts from 0: pile
    // 6, position 5 becomes "Pile 7, Card 6". The rows also cover the singular "Card" and plural
    // "Cards".
    void moveLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Transaction>("t");
        QTest::addColumn<QString>("line");
        QTest::newRow("one card home")
            << 1 << move(0, 0, 2, 3, 0, 0, 0)
            << QStringLiteral(" 1   Tableau (Pile 1, Card 3)  ->Foundation (Pile 1, Card 1)  1 Card Moved");
        QTest::newRow("four cards")
            << 12 << move(0, 6, 5, 0, 2, 9, 3)
            << QStringLiteral(" 12   Tableau (Pile 7, Card 6)  ->Tableau (Pile 3, Card 10)  4 Cards Moved");
        QTest::newRow("stock to waste")
            << 305 << move(1, 0, 23, 2, 0, 0, 0)
            << QStringLiteral(" 305   Stock (Pile 1, Card 24)  ->Waste (Pile 1, Card 1)  1 Card Moved");
    }
    void moveLines()
    {
        QFETCH(int, number);
        QFETCH(Transaction, t);
        QFETCH(QString, line);
        QCOMPARE(GameHistory::MoveLine(number, t), line);
    }

    void rowsMarkTheLastMoveAndTheUndoneOnes()
    {
        // Three undos go from 51 to 48, the last member of the redeal group, so rows 1 to 47 are
        // normal, 48 is the last move and 49 to 51 are undone.
        undoSteps(3);
        QCOMPARE(journal().GetTransID(), JournalGame::RedealEnd);
        const QList<GameHistory::HistoryRow> rows = GameHistory::Rows();
        QCOMPARE(rows.size(), int(JournalGame::Transactions));
        QCOMPARE(rows[0].move, QStringLiteral("1"));
        QCOMPARE(rows[0].source, QStringLiteral("Stock (Pile 1, Card 24)"));
        QCOMPARE(rows[0].destination, QStringLiteral("Waste (Pile 1, Card 1)"));
        QCOMPARE(rows[0].cards, QStringLiteral("1"));
        // k is the transaction number, counting from 1, while the list counts from 0, hence rows[k
        // - 1].
        for (int k = 1; k <= rows.size(); ++k) {
            const RowStyle expected = k < JournalGame::RedealEnd    ? RowStyle::Normal
                                      : k == JournalGame::RedealEnd ? RowStyle::LastMove
                                                                    : RowStyle::Undone;
            QVERIFY2(rows[k - 1].style == expected, qPrintable(QStringLiteral("row %1").arg(k)));
        }
        // With everything undone no row is the last move.
        undoSteps(JournalGame::FirstDealt + 1);
        // The 25 undos above are one for the whole redeal group, 48 to 24, and 24 for the single
        // moves before it. At position 0 no row number matches the position.
        for (const GameHistory::HistoryRow& row : GameHistory::Rows()) QVERIFY(row.style == RowStyle::Undone);
    }

    void theExportListsTheGameAndEveryMove()
    {
        // One undo leaves position 50 of 51, so the header must count the 50 moves still played
        // while the list below it keeps 51 lines.
        undoSteps(1);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QStringList lines = GameHistory::ExportText(when).split(QStringLiteral("\r\n"));
        // Eight header lines, 51 move lines and the empty piece that split() yields after the
        // final line break make 60.
        QCOMPARE(lines.size(), 8 + JournalGame::Transactions + 1);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines[0], QStringLiteral("Game Name: Klondike"));
        QCOMPARE(lines[1], QStringLiteral("Game Number:  4711 "));
        QCOMPARE(lines[2], QStringLiteral("Player: Ann"));
        QCOMPARE(lines[3], QStringLiteral("Moves:  50 "));
        QCOMPARE(lines[4], QStringLiteral("Time: 0:00:00"));
        // No cards home, 50 moves: 0 - 25.
        QCOMPARE(lines[5], QStringLiteral("Score: -25 "));
        // "Date :" is six characters long, so a larger size shows that a date follows without
        // fixing its format.
        QVERIFY(lines[6].startsWith(QStringLiteral("Date :")));
        QVERIFY(lines[6].size() > 6);
        QCOMPARE(lines[7], QStringLiteral("-------Game History-------"));
        // Undone moves are listed too.
        QCOMPARE(lines[8 + JournalGame::Transactions - 1],
                 GameHistory::MoveLine(JournalGame::Transactions, journal().Trans(JournalGame::Transactions)));
    }

    void exportWritesTheChosenFileAndSaysSo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.txt"));
        // The queued path is the answer the next save dialog gives. With an empty queue the dialog
        // counts as cancelled, which the next test uses.
        m_table->prompts.saveFiles.enqueue(path);
        QVERIFY(GameHistory::Export());
        const FileDialogRequest request = m_table->prompts.saveRequests.last();
        QCOMPARE(request.filter, QStringLiteral(" Game History (*.txt)|*.txt"));
        QCOMPARE(request.defaultExt, QStringLiteral("txt"));
        QCOMPARE(request.fileName, QStringLiteral("Klondike-4711.txt"));
        QCOMPARE(request.initialDir, FileSettings::GetSaveInitDir());
        QVERIFY(request.overwritePrompt);
        QCOMPARE(m_table->prompts.lastMessage(), QStringLiteral("Successfully Exported"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("Game Name: Klondike\r\nGame Number:  4711 \r\n"));
        // After the redeal the stock is full again, so moves 49, 50 and 51 take cards 24, 23 and
        // 22 and the last one lands as the third waste card.
        QVERIFY(bytes.endsWith(
            "51   Stock (Pile 1, Card 22)  ->Waste (Pile 1, Card 3)  1 Card Moved\r\n"));
    }

    void aCancelledOrFailedExportIsNotReportedAsDone()
    {
        // Cancelled: nothing written, nothing said.
        QVERIFY(!GameHistory::Export());
        QVERIFY(m_table->prompts.messages.isEmpty());
        // A folder that does not exist: stop quietly.
        QTemporaryDir dir;
        // The folder "gone" is not created, so the path has no parent to write into.
        m_table->prompts.saveFiles.enqueue(dir.filePath(QStringLiteral("gone/history.txt")));
        QVERIFY(!GameHistory::Export());
        QVERIFY(m_table->prompts.messages.isEmpty());
        // A path that cannot be written: told, and the old file is kept.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        // The chosen path is now an existing folder. It cannot be opened as a file, and it must
        // still be a folder afterwards.
        m_table->prompts.saveFiles.enqueue(dir.filePath(QStringLiteral("taken")));
        QVERIFY(!GameHistory::Export());
        // The two earlier attempts left the list empty, so this one message belongs to the third.
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY(m_table->prompts.lastMessage() != QStringLiteral("Successfully Exported"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
    }

    // A named pipe chosen in the save dialog gets the text and stays a
    // pipe, for the history export as for the saved game.
    void aPipeTakesTheTextAndStaysAPipe_data()
    {
        QTest::addColumn<bool>("history");
        QTest::newRow("history export") << true;
        QTest::newRow("saved game") << false;
    }
    void aPipeTakesTheTextAndStaysAPipe()
    {
        QFETCH(bool, history);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("out.fifo"));
        QVERIFY(MakeFifo(fifo));
        // The reader has to be open before the write: opening a pipe for writing waits, or fails,
        // while nobody reads it.
        const int reader = OpenFifoReader(fifo);
        QVERIFY(reader >= 0);
        QVERIFY(history ? GameHistory::WriteExport(fifo, QDateTime::currentDateTime()) : app::game().SaveToFile(fifo));
        // Reading starts after the write has returned, so the text must fit into the pipe's
        // buffer.
        const QByteArray text = DrainFifo(reader);
        QVERIFY2(text.startsWith(history ? "Game Name: Klondike\r\n" : "Klondike\r\n 4711 \r\n"), text.left(40).constData());
        // Writing to a temporary file and renaming it over the path would leave a regular file
        // here.
        QVERIFY(IsFifo(fifo));
    }
};

QUORREL_TEST_MAIN(TestHistory)
#include "tst_history.moc"
