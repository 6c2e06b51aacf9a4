// Game files: the written form, reading back, broken and mutated files,
// the open and save dialogs and the saved-games list.
#include "core/App.h"
#include "mainwindow/TableController.h"
#include "text/TextForms.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "journal/Journal.h"
#include "game/SavedGameFiles.h"
#include "journal/FileSettings.h"
#include "settings/OptionSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// These three shorthands return references to the objects held by app, so a change made through
// one of them is seen by the other two and by the fixture.
Game& session() { return app::game(); }
Journal& journal() { return app::journal(); }
TableModel& play() { return app::table(); }

// Stock deals, waste cards laid on the tableau where they fit, a redeal and
// a few deals more: every move kind.
void playSomeMoves()
{
    // The Klondike stock starts with 24 cards, so 24 deals empty it. Each round lays at most one
    // waste card on the tableau.
    for (int i = 0; i < 24; ++i) {
        play().StockDeal();
        // GetTop gives the position of the top card, counted from 0, and -1 for an empty pile.
        // With -1 there is no waste card to try.
        if (play().GetTop(area::Waste, 0) < 0) continue;
        const short top = play().GetTopPicID(area::Waste, 0);
        for (short p = 0; p < 7; ++p) {
            if (!play().TableauAccepts(top, p)) continue;
            // The destination is one above the present top, so an empty pile gives -1 + 1 = 0. The
            // break below matters: top is no longer the waste card once it has moved, and a second
            // fitting pile must not take it again.
            play().MoveCard(top, area::Tableau, p, play().GetTop(area::Tableau, p) + 1,
                            TableModel::PlainMove, 0, 0, -1);
            break;
        }
    }
    // With the stock empty, this press turns the waste back into the stock, and the journal
    // records it as one group of entries. The three deals after it are single steps, which
    // anOpenedGameContinuesWhereItWasSaved relies on when it counts back from the end.
    app::tableController().PressStockPlace();
    for (int i = 0; i < 3; ++i) play().StockDeal();
}

// Every card once, where its record says it is.
bool tableConsistent()
{
    // An empty table passes too, with 0 equal to 0, so callers that expect a game must check that
    // separately.
    int cards = 0;
    for (short cell = 0; cell < area::Count; ++cell)
        for (short pile = 0; pile < TableModel::kMaxPiles; ++pile)
            for (short pos = 0; pos <= play().GetTop(cell, pile); ++pos) {
                const short id = play().GetPicID(cell, pile, pos);
                const TablePlace at = play().CardPlace(id);
                // A card has one recorded place, so a card lying in two places fails here at one
                // of them.
                if (id < 0 || at.Cell != cell || at.Pile != pile || at.Pos != pos) return false;
                ++cards;
            }
    // The loop above finds cards in wrong places but not cards that lie nowhere; comparing the
    // count with TotalCards finds those.
    return cards == play().TotalCards();
}

}  // namespace

// Each test builds a game through the session, writes it into a temporary folder, then reads it
// back or damages it first. The table fixture is new for each test and data row, but the folder
// belongs to the test object and is shared by them all. File names are therefore reused and
// overwritten, and a test that needs a file to be absent must use a name that is written nowhere
// else.
class TestGameFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A saved game of `moves` journal entries.
    QString savedGame(const QString& name)
    {
        // QVERIFY returns without a value when it fails, which does not compile in a function
        // returning QString, so it is wrapped in a lambda. A failure leaves just the lambda: the
        // test is marked as failed, but this helper runs on.
        [&] { QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711)); }();
        playSomeMoves();
        const QString file = path(name);
        [&] { QVERIFY(app::game().SaveToFile(file)); }();
        return file;
    }

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(true);
    }
    // Qt Test calls this after a failed test as well. The old fixture must go here, because the
    // assignment in init would otherwise build the new one before destroying the old.
    void cleanup() { m_table.reset(); }

    void aGameWithNoMovesHasEighteenLines()
    {
        // With automatic moves on, cards could go home by themselves and add journal entries, and
        // the line count below would no longer be fixed.
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 123456));
        QVERIFY(app::game().SaveToFile(path("none.qv0")));
        const QByteArray bytes = ReadFileBytes(path("none.qv0"));
        const QList<QByteArray> lines = FileLines(bytes);
        // The header takes 18 lines and each move adds one, so the first move is at index 18. The
        // other tests use that offset.
        QCOMPARE(lines.size(), 18);
        // FileLines splits at the line feed and leaves the carriage return, so joining with '\n'
        // restores the file. That the count is exactly 18 also shows that no empty piece follows
        // the last line feed.
        for (const QByteArray& line : lines) QVERIFY(line.endsWith('\r'));
        QCOMPARE(lines[0], QByteArray("Klondike\r"));
        // A number is written with a place for its sign, blank when it is not negative, and a
        // blank after it.
        QCOMPARE(lines[1], QByteArray(" 123456 \r"));
        QCOMPARE(lines[11], QByteArray(" 7 \r"));  // HPiles
    }

    void aNegativeScoreIsWrittenWithItsSign()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        // Setting the time to 36 is enough to bring the score to -12 with no move made, which
        // gives a negative number to write.
        session().SetTime(36);
        QCOMPARE(session().Score(), short(-12));
        QVERIFY(app::game().SaveToFile(path("minus.qv0")));
        const QList<QByteArray> lines = FileLines(ReadFileBytes(path("minus.qv0")));
        QCOMPARE(lines[2], QByteArray(" 36 \r"));
        // The minus takes the sign place: " 36 " and "-12 " are both four characters long.
        QCOMPARE(lines[4], QByteArray("-12 \r"));
        GameFile file;
        QVERIFY(ReadGameFile(path("minus.qv0"), file).ok());
        QCOMPARE(file.header.Score, qint16(-12));
        QVERIFY(file.header.Created.isValid());
    }

    void movesStartAtFourteenCharacterZones()
    {
        // The order is card, source area, pile and position, destination area, pile and position,
        // cards carried, move kind, group flag. Here card 25 goes from area 1, pile 0, position 23
        // to area 2, pile 0, position 0.
        const Transaction t{25, 1, 0, 23, 2, 0, 0, 0, 1, 0};
        const QStringList items = {" 25 ", " 1 ", " 0 ", " 23 ", " 2 ", " 0 ", " 0 ", " 0 ", " 1 "};
        QString expected;
        // Nine fields are padded to 14 characters, so field n, counted from 0, starts at column 14
        // * n. The tenth is not padded; it starts at 126 and ends the line.
        for (const QString& item : items) expected += item.leftJustified(14);
        QCOMPARE(TransactionLine(t), expected + QStringLiteral(" 0 \r\n"));
        // The value -70000 does not fit in 16 bits, so this also proves that the move kind is
        // written at its full 32-bit width.
        const Transaction negative{-3, 0, 0, 0, 0, 0, 0, 0, -70000, 1};
        const QString line = TransactionLine(negative);
        QCOMPARE(line.mid(0, 4), QStringLiteral("-3  "));
        // The ninth field starts at 14 * 8 = 112, and the tenth at 14 * 9 = 126.
        QCOMPARE(line.mid(112, 8), QStringLiteral("-70000  "));
        QCOMPARE(line.mid(126), QStringLiteral(" 1 \r\n"));
    }

    void savingAfterUndoingThreeOfTenMovesKeepsSeven()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        for (int i = 0; i < 10; ++i) play().StockDeal();
        for (int i = 0; i < 3; ++i) {
            short speed = 0;
            QVERIFY(app::game().Undo(speed));
        }
        const QStringList table = m_table->table();
        QVERIFY(app::game().SaveToFile(path("seven.qv0")));
        // Ten deals less three undone leave seven, so the file has 25 lines, and its fourth line
        // holds the number of moves.
        QCOMPARE(FileLines(ReadFileBytes(path("seven.qv0"))).size(), 18 + 7);
        QCOMPARE(FileLines(ReadFileBytes(path("seven.qv0")))[3], QByteArray(" 7 \r"));

        // The table is emptied first, so that the comparison at the end cannot succeed on the
        // cards left from before the save.
        session().ClearArea();
        QVERIFY(session().PlayFile(path("seven.qv0"), false));
        QCOMPARE(journal().GetTransTop(), short(7));
        QCOMPARE(journal().GetTransID(), short(7));
        // The three undone moves were not written, so an opened file has nothing to redo.
        QVERIFY(!journal().RedoPossible());
        QCOMPARE(m_table->table(), table);
    }

    void anOpenedGameContinuesWhereItWasSaved()
    {
        const QString file = savedGame("played.qv0");
        const QStringList table = m_table->table();
        QList<Transaction> moves;
        // Journal entries are numbered from 1 and this list from 0, hence moves[i - 1] further
        // down.
        for (short i = 1; i <= journal().GetTransID(); ++i) moves << journal().Trans(i);
        // savedGame has already written the file with the earlier time. The second save overwrites
        // it, so the 77 checked below can come only from that save.
        session().SetTime(77);
        QVERIFY(app::game().SaveToFile(file));
        session().ClearArea();

        QVERIFY(session().PlayFile(file, true));
        QCOMPARE(m_table->table(), table);
        QCOMPARE(session().Time(), 77);
        // The count of redeals starts at 0 in an opened game, although the replayed journal
        // contains a redeal.
        QCOMPARE(session().RedealsComp(), short(0));
        for (short i = 1; i <= journal().GetTransTop(); ++i) QCOMPARE(journal().Trans(i), moves[i - 1]);
        // Its redeal is still one step.
        QVERIFY(journal().MoveStarted());
        // With N entries and no automatic moves, the last three are deals and N - 3 ends the
        // redeal, so N - 4 aims into the middle of the group. MoveTo must not stop there: Multi is
        // nonzero inside a group and 0 on its last entry or on a single move.
        app::game().MoveTo(moves.size() - 4);
        QVERIFY(journal().Multi(short(journal().GetTransID())) == 0);
    }

    void aGameNameWithACommaIsReadWhole()
    {
        GameFileHeader h;
        h.GameName = QStringLiteral("Lawn, Easy");
        h.GameNo = QStringLiteral("12");
        GameFile file;
        // The whole first line is the name. A reader that took a comma as a separator would return
        // "Lawn". No file is needed, since the text is parsed directly.
        QVERIFY(ParseGameFile(GameFileText(h, {}), file).ok());
        QCOMPARE(file.header.GameName, QStringLiteral("Lawn, Easy"));
    }

    void anUnknownGameOpensWithTheRulesOfItsFile()
    {
        GameFileHeader h;
        h.GameName = QStringLiteral("Gone Game");
        h.GameNo = QStringLiteral("99");
        // StandardGame makes the rules of Lawn the current definition, and the next line copies
        // them into the header, so the order of the two matters. HPiles is changed after the copy,
        // or the copy would overwrite it.
        app::definitions().StandardGame(QStringLiteral("Lawn"));
        h.SetDefinition(app::definitions().Definition());
        h.HPiles = 5;
        QVERIFY(WriteFileBytes(path("gone.qv0"), GameFileText(h, {})));
        QVERIFY(session().PlayFile(path("gone.qv0"), false));
        // No standard rules are found under this name, so the five piles must come from the
        // header.
        QCOMPARE(app::layout().Piles(area::Tableau), short(5));
        QCOMPARE(session().GameName(), QStringLiteral("Gone Game"));
    }

    // The game before it had other suits and another multi-card order; a
    // game of the file saved again keeps every rule of its file.
    void anUnknownGameKeepsEveryRuleOfItsFileWhenSavedAgain()
    {
        GameFileHeader h;
        h.GameName = QStringLiteral("Gone Game");
        h.GameNo = QStringLiteral("99");
        QVERIFY(app::definitions().StandardGame(QStringLiteral("Lawn")));
        h.SetDefinition(app::definitions().Definition());
        h.HPiles = 5;
        // Suits and MOrder are set apart from the rules copied above, so that a field skipped on
        // reading or writing shows up in the comparisons.
        h.Suits = 1;
        h.MOrder = 3;
        QVERIFY(WriteFileBytes(path("gone.qv0"), GameFileText(h, {})));
        // Playing another game in between replaces the current definition. Any rule not taken from
        // the file would keep the Klondike value and fail the first comparison.
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        QVERIFY(session().PlayFile(path("gone.qv0"), false));
        QCOMPARE(app::definitions().Definition(), h.Definition());
        QVERIFY(session().SaveToFile(path("again.qv0")));
        GameFileHeader again;
        QCOMPARE(ReadGameFileHeader(path("again.qv0"), again), HeaderProblem::None);
        QCOMPARE(again.Definition(), h.Definition());
    }

    void brokenFilesAreRefusedWithTheTableEmpty_data()
    {
        // The test reads this text as a small command. "cut N" keeps the first N lines, "line N =
        // x" replaces line N counted from 1, "move 1 = x" replaces the first move, and "swap"
        // exchanges the first two moves. Other texts are matched whole, so a new wording needs its
        // own branch there.
        QTest::addColumn<QString>("change");  // how the valid file is spoiled
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("header cut at line 10") << "cut 10";
        QTest::newRow("time not a number") << "line 3 = abc";
        QTest::newRow("game number not a number") << "line 2 = 12x";
        QTest::newRow("negative time") << "line 3 = -5";
        // The journal counts its entries in a short, whose largest value is 32767.
        QTest::newRow("moves beyond 16 bits") << "line 4 = 40000";
        QTest::newRow("no game name") << "line 1 = ";
        QTest::newRow("rules no game has") << "rules";
        QTest::newRow("nine numbers") << "move 1 = 25 1 0 23 2 0 0 0 1";
        QTest::newRow("a word") << "move 1 = 25 1 0 23 2 0 0 0 1 x";
        // Cards are numbered 0 to 51, so this row and the next lie just outside the range.
        QTest::newRow("card 52") << "move 1 = 52 1 0 23 2 0 0 0 1 0";
        QTest::newRow("card -1") << "move 1 = -1 1 0 23 2 0 0 0 1 0";
        QTest::newRow("area 5") << "move 1 = 25 5 0 23 2 0 0 0 1 0";
        QTest::newRow("pile 21") << "move 1 = 25 1 21 23 2 0 0 0 1 0";
        QTest::newRow("negative position") << "move 1 = 25 1 0 -1 2 0 0 0 1 0";
        QTest::newRow("move kind 4") << "move 1 = 25 1 0 23 2 0 0 0 4 0";
        QTest::newRow("group flag 2") << "move 1 = 25 1 0 23 2 0 0 0 1 2";
        // This row and the next three use numbers that are plausible in themselves but do not fit
        // the dealt Klondike, whose tableau piles are 0 to 6. They show up only against the table.
        QTest::newRow("pile the game lacks") << "move 1 = stock to tableau 8";
        QTest::newRow("card not where it says") << "move 1 = other card";
        QTest::newRow("not on top of the destination") << "move 1 = waste position 3";
        QTest::newRow("moves out of order") << "swap 1 2";
        QTest::newRow("too many moves") << "many";
    }
    void brokenFilesAreRefusedWithTheTableEmpty()
    {
        QFETCH(QString, change);
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        for (int i = 0; i < 5; ++i) play().StockDeal();
        // The first move is copied now, because ClearTRANS below empties the journal it comes
        // from.
        const Transaction first = journal().Trans(1);
        QVERIFY(app::game().SaveToFile(path("good.qv0")));
        session().ClearArea();
        journal().ClearTRANS();

        QList<QByteArray> lines = FileLines(ReadFileBytes(path("good.qv0")));
        // TransactionLine ends in a carriage return and a line feed. The line feed is cut off
        // because the join below puts it back.
        auto moveLine = [](const Transaction& t) { return TransactionLine(t).toLatin1().chopped(1); };
        const QStringList words = change.split(QLatin1Char(' '));
        QString file = path("broken.qv0");
        if (change == "missing") {
            file = path("nothing here.qv0");
        } else if (change == "empty") {
            lines.clear();
        } else if (words[0] == "cut") {
            lines = lines.mid(0, words[1].toInt());
        } else if (words[0] == "line") {
            lines[words[1].toInt() - 1] = change.section(QLatin1String(" = "), 1).toLatin1() + '\r';
        } else if (change == "rules") {
            // The name must be unknown as well, so that the rules are taken from the file and the
            // 50 piles count.
            lines[0] = "Patience X\r";
            lines[11] = " 50 \r";
        } else if (change == "move 1 = stock to tableau 8") {
            Transaction t = first;
            t.DCell = 0;
            t.DPile = 8;
            lines[18] = moveLine(t);
        } else if (change == "move 1 = other card") {
            Transaction t = first;
            // Picks 0, or 1 when the first card is 0 itself, so the id is in range but never the
            // right card.
            t.PicID = first.PicID == 0 ? 1 : 0;
            lines[18] = moveLine(t);
        } else if (change == "move 1 = waste position 3") {
            Transaction t = first;
            // The first deal goes to an empty waste, where position 0 is the only one that fits.
            t.DPos = 3;
            lines[18] = moveLine(t);
        } else if (words[0] == "move") {
            lines[18] = change.section(QLatin1String(" = "), 1).toLatin1() + '\r';
        } else if (words[0] == "swap") {
            // The second deal now comes first, but its card still lies under the first one on the
            // stock.
            lines.swapItemsAt(18, 19);
        } else if (change == "many") {
            const QByteArray line = lines[18];
            lines = lines.mid(0, 18);
            // The loop includes the limit, so it writes one line more than the journal can hold.
            for (int i = 0; i <= Journal::kMaxTransactions; ++i) lines << line;
        }
        // An empty list must give a file of no bytes, so it gets no closing line feed. The missing
        // file is not written at all.
        if (change != "missing") QVERIFY(WriteFileBytes(file, lines.join('\n') + (lines.isEmpty() ? "" : "\n")));

        m_table->prompts.messages.clear();
        QVERIFY(!session().PlayFile(file, true));
        // Exactly one message may appear for a refusal, and it must name the file. The old
        // messages are cleared first for that reason.
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY2(m_table->prompts.lastMessage().contains(file), qPrintable(m_table->prompts.lastMessage()));
        QCOMPARE(session().Game_Status(), short(Game::NoGame));
        QCOMPARE(play().TotalCards(), short(0));
        QCOMPARE(play().GetTop(area::Tableau, 0), short(-1));
        QCOMPARE(journal().GetTransTop(), short(0));
    }

    void aRefusedFileLeavesTheGameInPlay()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Lawn"), 55));
        play().StockDeal();
        const QStringList table = m_table->table();
        // These two lines end inside the header, so the refusal comes before there is a move to
        // replay, and the Lawn game must stay as it was.
        QVERIFY(WriteFileBytes(path("short.qv0"), "Klondike\r\n 12 \r\n"));
        QVERIFY(!session().PlayFile(path("short.qv0"), false));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
        QCOMPARE(m_table->table(), table);
    }

    void mutatedFilesNeverCrashOrLeaveAHalfBuiltTable()
    {
        const QByteArray good = ReadFileBytes(savedGame("fuzz.qv0"));
        session().ClearArea();
        // The fixed seed gives the same sequence of mutations in each run, so a failing round can
        // be repeated.
        QRandomGenerator random(20240501);
        const QString file = path("mutant.qv0");
        int opened = 0;
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = good;
            QList<QByteArray> lines = FileLines(bytes);
            switch (round % 5) {
            case 0:  // flip a few bytes
                // One to four single-bit flips: round 10, for example, makes 1 + 10 % 4 = 3.
                for (int i = 0; i < 1 + round % 4; ++i)
                    bytes[random.bounded(bytes.size())] ^= char(1 << random.bounded(8));
                break;
            case 1:  // cut the file short
                // bounded leaves out its upper end, so the file always loses at least one byte and
                // may become empty.
                bytes.truncate(random.bounded(bytes.size()));
                break;
            case 2:  // swap two lines
                lines.swapItemsAt(random.bounded(lines.size()), random.bounded(lines.size()));
                bytes = lines.join('\n') + '\n';
                break;
            case 3:  // repeat a move line
                // Both indexes start at 18, which keeps the header whole. Its move count is not
                // raised to match the extra line.
                lines.insert(18 + random.bounded(lines.size() - 18), lines[18 + random.bounded(lines.size() - 18)]);
                bytes = lines.join('\n') + '\n';
                break;
            case 4:  // a digit changed in one number of a move
                {
                    const int at = 18 + random.bounded(lines.size() - 18);
                    QByteArray& line = lines[at];
                    // Column 14 * n + 1 is the first digit of field n, just after the sign place.
                    // For n = 3 that is column 43, in the source position. The new digit may equal
                    // the old one, which leaves the file valid.
                    const int col = 14 * random.bounded(10) + 1;
                    if (col < line.size()) line[col] = char('0' + random.bounded(10));
                    bytes = lines.join('\n') + '\n';
                }
                break;
            }
            QVERIFY(WriteFileBytes(file, bytes));
            m_table->prompts.messages.clear();
            const bool ok = session().PlayFile(file, false);
            if (ok) {
                ++opened;
                QVERIFY(tableConsistent());
                QCOMPARE(journal().GetTransID(), journal().GetTransTop());
                // A refused file leaves the game in play standing, so the table must be emptied
                // here, or the next refusal would not find NoGame and zero cards.
                session().ClearArea();
            } else {
                QCOMPARE(m_table->prompts.messages.size(), 1);
                QCOMPARE(session().Game_Status(), short(Game::NoGame));
                QCOMPARE(play().TotalCards(), short(0));
            }
        }
        // Some mutations leave a playable file (a swapped pair of header lines
        // of equal value, a flipped blank); most do not.
        QVERIFY(opened < 300);
    }

    void theOpenDialogStartsInTheRememberedFolder()
    {
        const QString file = savedGame("open me.qv0");
        session().ClearArea();
        // The queue holds the answers to the coming dialogs, one for each. When it is empty, the
        // dialog counts as cancelled, which the second OpenGame below uses.
        m_table->prompts.openFiles.enqueue(file);
        QVERIFY(SavedGameFiles::OpenGame());
        const FileDialogRequest& request = m_table->prompts.openRequests.last();
        QCOMPARE(request.filter, QStringLiteral("Quorrel 6.0 InComplete Game (*.qv0)|*.qv0|"
                                                "Quorrel 6.0 Finished Game (*.qv1)|*.qv1"));
        // No folder had been remembered yet, so the dialog started in the folder for saved games.
        // Opening the file then stores the folder it came from.
        QCOMPARE(request.initialDir, app::catalogue().SavedFolder());
        QCOMPARE(FileSettings::GetSaveInitDir(), m_dir.path());
        QCOMPARE(session().Game_Status(), short(Game::InPlay));

        // Cancelled: nothing changes.
        QVERIFY(!SavedGameFiles::OpenGame());
        QCOMPARE(m_table->prompts.openRequests.last().initialDir, m_dir.path());
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
    }

    void theSaveDialogSuggestsANameAndRemembersTheFolder()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 123456));
        // The remembered folder does not exist, so the dialog must fall back to the folder for
        // saved games, as checked below.
        FileSettings::SaveSaveInitDir(path("gone away"));
        const QString target = path("mine.qv0");
        m_table->prompts.saveFiles.enqueue(target);
        QVERIFY(SavedGameFiles::SaveGame(app::catalogue().IncExt()));
        const FileDialogRequest& request = m_table->prompts.saveRequests.last();
        QCOMPARE(request.filter, QStringLiteral(" InComplete Game (*.qv0)|*.qv0"));
        QCOMPARE(request.fileName, QStringLiteral("Klondike-123456.qv0"));
        QCOMPARE(request.defaultExt, QStringLiteral("qv0"));
        QVERIFY(request.overwritePrompt);
        QCOMPARE(request.initialDir, app::catalogue().SavedFolder());
        QVERIFY(QFile::exists(target));
        QCOMPARE(FileSettings::GetSaveInitDir(), m_dir.path());
        QCOMPARE(SavedGameFiles::SaveFilter(app::catalogue().FinExt()), QStringLiteral(" Finished Game (*.qv1)|*.qv1"));

        // A folder that does not exist is a cancel.
        m_table->prompts.saveFiles.enqueue(path("no such folder/x.qv0"));
        // The first call takes the queued path and fails on its folder. The second finds the queue
        // empty, as after a cancel.
        QVERIFY(!SavedGameFiles::SaveGame(app::catalogue().IncExt()));
        QVERIFY(!SavedGameFiles::SaveGame(app::catalogue().IncExt()));
    }

    void aSaveThatCannotBeWrittenTellsThePlayer()
    {
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 1));
        // A folder with the name of the target makes writing fail without depending on file
        // permissions. The last check shows that the folder was not replaced.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("a folder.qv0")));
        QVERIFY(!app::game().SaveToFile(path("a folder.qv0")));
        QVERIFY(m_table->prompts.lastMessage().contains(path("a folder.qv0")));
        QVERIFY(QFileInfo(path("a folder.qv0")).isDir());
    }

    void theSavedGamesListHoldsBothKinds()
    {
        const QString folder = app::catalogue().SavedFolder();
        // The extension is matched whatever its case, so "b.QV1" counts, while "eqv0" has no dot
        // and does not. The content "x" is no game at all, so the list goes by names alone.
        for (const char* name : {"a.qv0", "b.QV1", "c.txt", "d.qv2", "eqv0"})
            QVERIFY(WriteFileBytes(folder + QLatin1Char('/') + QLatin1String(name), "x"));
        QStringList games = SavedGameFiles::SavedGames();
        // Sorted because the test does not depend on the order in which the folder is listed.
        games.sort();
        QCOMPARE(games, (QStringList{folder + "/a.qv0", folder + "/b.QV1"}));
    }
};

QUORREL_TEST_MAIN(TestGameFiles)
#include "tst_gamefiles.moc"
