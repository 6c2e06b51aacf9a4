// A game file is taken only when its moves agree with its header and every
// move is one the game's rules allow; files the program wrote always pass;
// a refused file leaves the game in play as it was.
#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "game/GameFileReplay.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "stats/ScoreStore.h"
#include "support/FileBytes.h"
#include "support/GreedyPlayer.h"
#include "support/NamedPipes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QSet>
#include <cctype>
#include <QTemporaryDir>

namespace {

Game& session() { return app::game(); }
Journal& journal() { return app::journal(); }
TableModel& play() { return app::table(); }

// Every kind of move the program records, by what it is.
enum MoveSort { Plain, Run, Uncovered, StockDeal, Redeal, ToFoundation, FromFoundation, SortCount };

// One move can count as several sorts. Its tMod picks exactly one of the first four cases, then
// the cards carried and the two ends may add more: a plain move of a card with two on top of it
// gives both Plain and Run.
QSet<int> sortsOf(const QList<Transaction>& moves)
{
    QSet<int> sorts;
    for (const Transaction& t : moves) {
        if (t.tMod == TableModel::StockDealt) sorts << StockDeal;
        else if (t.tMod == TableModel::RedealReturned) sorts << Redeal;
        else if (t.tMod == TableModel::UncoveredTurned) sorts << Uncovered;
        else sorts << Plain;
        if (t.mCards > 0) sorts << Run;
        if (t.DCell == area::Foundation) sorts << ToFoundation;
        if (t.SCell == area::Foundation) sorts << FromFoundation;
    }
    return sorts;
}

}  // namespace

class TestGameFileChecks : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    // Lives as long as the test object, so files stay between tests. savedGame() simply writes
    // over its own file each time.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Klondike 4711 without autoplay: ten stock deals, saved.
    QByteArray savedGame()
    {
        // Automatic moves would add lines of their own. Without them the file has 18 + 10 = 28
        // lines, and the tests can count on that. The setting stays off after the return, and so
        // does the game stay in play.
        OptionSettings::AutoPlay.Save(0);
        [&] { QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711)); }();
        for (int i = 0; i < 10; ++i) play().StockDeal();
        [&] { QVERIFY(app::game().SaveToFile(path("saved.qv0"))); }();
        return ReadFileBytes(path("saved.qv0"));
    }

    // Takes the two steps in order: the form of the file first, then its moves against the rules.
    // The second step runs only on a file that parsed, and the result is that of the first step
    // that failed.
    GameFileCheck check(const QByteArray& bytes)
    {
        GameFile file;
        GameFileCheck result = ParseGameFile(bytes, file);
        if (result.ok()) result = CheckGameFile(file);
        return result;
    }

private slots:
    void init() { m_table = TableFixture::FreshSession(true); }
    void cleanup() { m_table.reset(); }

    void filesTheProgramWroteAlwaysPass()
    {
        // Greedy games of every standard game, with autoplay and without
        // (cards then sent home by double-clicks), saved at their end.
        QSet<int> sorts;
        int files = 0;
        for (const QString& game : Definitions::StandardGameNames()) {
            for (int number = 1; number <= 6; ++number) {
                // Odd numbers play with autoplay, even ones without it and with double-clicks
                // instead, so each game gets three deals of either kind.
                const bool autoPlay = number % 2 == 1;
                OptionSettings::AutoPlay.Save(autoPlay ? 1 : 0);
                QVERIFY(session().PlayNumber(game, number));
                PlayGreedily(400, [] { return false; }, !autoPlay);
                // A won game is no longer in play, so there is nothing to save. The check on the
                // number of files after the loops makes sure that not too many drop out here.
                if (session().Game_Status() != Game::InPlay) continue;  // won: nothing to keep
                // A card taken back from a foundation, where one can be.
                for (short p = 0; p < 8; ++p) {
                    const short top = play().GetTop(area::Foundation, p);
                    if (top < 0) continue;
                    const short card = play().GetTopPicID(area::Foundation, p);
                    for (short q = 0; q < 7; ++q)
                        if (play().TableauAccepts(card, q)) {
                            // The card goes one above the pile's top. For an empty pile the top is
                            // -1, which gives position 0.
                            play().MoveCard(card, area::Tableau, q, play().GetTop(area::Tableau, q) + 1,
                                            TableModel::PlainMove, 0, 0, -1);
                            // The break leaves just the inner loop. Setting p to 8 ends the outer
                            // one as well, so at most one card is taken back in each game.
                            p = 8;
                            break;
                        }
                }
                const QString file = path(QStringLiteral("%1-%2.qv0").arg(game).arg(number));
                QVERIFY(app::game().SaveToFile(file));
                GameFile read;
                QVERIFY(ReadGameFile(file, read).ok());
                const GameFileCheck result = CheckGameFile(read);
                QVERIFY2(result.ok(), qPrintable(GameFileProblemMessage(file, result)));
                sorts += sortsOf(read.moves);
                ++files;
            }
        }
        QVERIFY(files >= 20);
        // Guards against a hollow pass: if greedy play stopped producing some sort of move, the
        // files would no longer prove that it is accepted. A sort added to the enum before
        // SortCount is demanded here at once.
        for (int sort = 0; sort < SortCount; ++sort) QVERIFY2(sorts.contains(sort), qPrintable(QString::number(sort)));
    }

    void everyCutShortFileIsRefused()
    {
        const QByteArray good = savedGame();
        QVERIFY(check(good).ok());
        const QList<QByteArray> lines = FileLines(good);
        for (int keep = 0; keep < lines.size(); ++keep) {
            const QByteArray cut = JoinedLines(lines.mid(0, keep));
            const GameFileCheck result = check(cut);
            QVERIFY2(!result.ok(), qPrintable(QStringLiteral("%1 lines accepted").arg(keep)));
            if (keep >= 18) {
                QCOMPARE(int(result.problem), int(GameFileProblem::MovesDisagree));
                QCOMPARE(result.line, 4);
            }
        }
        // Cut inside a line, too (anything short of the last digit).
        qsizetype lastDigit = good.size() - 1;
        while (lastDigit > 0 && !std::isdigit(static_cast<unsigned char>(good.at(lastDigit)))) --lastDigit;
        for (qsizetype at = 0; at < lastDigit; at += 7)
            QVERIFY2(!check(good.left(at)).ok(), qPrintable(QString::number(at)));
    }

    void aHeaderThatDisagreesWithItsMovesIsRefused_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("problem");
        QTest::newRow("more moves said") << 4 << QByteArray(" 11 ") << int(GameFileProblem::MovesDisagree);
        QTest::newRow("fewer moves said") << 4 << QByteArray(" 9 ") << int(GameFileProblem::MovesDisagree);
        // No card is home after ten stock deals, so 100 per cent contradicts the moves even though
        // the number itself is in range.
        QTest::newRow("a finished percentage") << 6 << QByteArray(" 100 ") << int(GameFileProblem::PercentageDisagrees);
    }
    void aHeaderThatDisagreesWithItsMovesIsRefused()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, value);
        QFETCH(int, problem);
        QList<QByteArray> lines = FileLines(savedGame());
        // Lines are numbered from 1 in messages and from 0 in the list. The \\r is put back
        // because these lines keep it.
        lines[line - 1] = value + '\r';
        QVERIFY(WriteFileBytes(path("header.qv0"), JoinedLines(lines)));
        const GameFileCheck result = check(JoinedLines(lines));
        QCOMPARE(int(result.problem), problem);
        QCOMPARE(result.line, line);
        QVERIFY(GameFileProblemMessage(path("header.qv0"), result).contains(QStringLiteral("line %1").arg(line)));
    }

    void movesTheRulesDoNotAllowAreRefusedAtTheirLine_data()
    {
        QTest::addColumn<QString>("move");
        QTest::newRow("a 9 on an empty foundation") << "nine home";
        QTest::newRow("a stock card laid on the tableau") << "stock to tableau";
        QTest::newRow("a stock deal that turns nothing") << "stock deal as plain";
        QTest::newRow("a redeal with cards in the stock") << "early redeal";
        QTest::newRow("a red card on a red card") << "same colour";
        QTest::newRow("a face-down card picked up") << "face down";
    }
    void movesTheRulesDoNotAllowAreRefusedAtTheirLine()
    {
        QFETCH(QString, move);
        OptionSettings::AutoPlay.Save(0);
        QVERIFY(session().PlayNumber(QStringLiteral("Klondike"), 4711));
        play().StockDeal();
        QVERIFY(app::game().SaveToFile(path("one.qv0")));
        QList<QByteArray> lines = FileLines(ReadFileBytes(path("one.qv0")));
        const Transaction dealt = journal().Trans(1);
        // Cards as the deal has them (the waste card is the one dealt).
        auto topOf = [](short pile) { return play().GetTopPicID(area::Tableau, pile); };
        Transaction t = dealt;
        if (move == "nine home" || move == "same colour" || move == "face down") {
            // A card of the right kind from the tableau, laid where the
            // rules forbid it: the place checks alone would pass.
            short card = -1, to = -1;
            for (short p = 0; p < 7 && card < 0; ++p) {
                const short c = topOf(p);
                // Num() counts from 0 for the Ace, so 8 is a nine.
                if (move == "nine home" && play().Num(c) == 8) card = c;
                if (move == "same colour")
                    for (short q = 0; q < 7; ++q)
                        if (q != p && play().Color(topOf(q)) == play().Color(c)) {
                            card = c;
                            to = q;
                            break;
                        }
            }
            if (move == "face down") {
                // The bottom card of the seventh pile. It is face down under six others, so below
                // it is moved with 6 cards carried.
                card = play().GetPicID(area::Tableau, 6, 0);
                to = 0;
            }
            if (card < 0) QSKIP("this deal has no such card on top");
            const TablePlace at = play().CardPlace(card);
            // Cards lying above the moved one, 0 for a top card. This and the next value are
            // worked out as the program would record them, so that the broken rule is the one
            // thing wrong with the move.
            const short carried = play().GetTop(at.Cell, at.Pile) - at.Pos;
            const bool uncovers = at.Pos > 0 && play().FaceMode(play().GetPicID(at.Cell, at.Pile, at.Pos - 1)) == 0;
            t = {card, at.Cell, at.Pile, at.Pos,
                 short(move == "nine home" ? area::Foundation : area::Tableau), short(move == "nine home" ? 0 : to),
                 short(move == "nine home" ? 0 : play().GetTop(area::Tableau, to) + 1), carried,
                 uncovers ? TableModel::UncoveredTurned : TableModel::PlainMove, 0};
        } else if (move == "stock to tableau") {
            const short card = play().GetTopPicID(area::Stock, 0);
            t = {card, area::Stock, 0, play().GetTop(area::Stock, 0), area::Tableau, 0,
                 short(play().GetTop(area::Tableau, 0) + 1), 0, TableModel::PlainMove, 0};
        } else if (move == "stock deal as plain") {
            lines[18] = TransactionLine({dealt.PicID, dealt.SCell, dealt.SPile, dealt.SPos, dealt.DCell, dealt.DPile,
                                         dealt.DPos, 0, TableModel::PlainMove, 0})
                            .toLatin1()
                            .chopped(1);
            const GameFileCheck result = check(JoinedLines(lines));
            QCOMPARE(int(result.problem), int(GameFileProblem::NotAllowed));
            QCOMPARE(result.line, 19);
            return;
        } else if (move == "early redeal") {
            // After one deal 23 cards are left in the stock, with the top at 22. The waste card
            // goes to position 23, a fitting place, but a redeal needs an empty stock.
            t = {dealt.PicID, area::Waste, 0, 0, area::Stock, 0, short(play().GetTop(area::Stock, 0) + 1), 0,
                 TableModel::RedealReturned, 0};
        }
        lines << TransactionLine(t).toLatin1().chopped(1);
        lines[3] = " 2 \r";
        const GameFileCheck result = check(JoinedLines(lines));
        QCOMPARE(int(result.problem), int(GameFileProblem::NotAllowed));
        QCOMPARE(result.line, 20);
    }

    void aRefusedFileLeavesTheGameInPlayAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged header") << "header";
        QTest::newRow("a move the rules forbid") << "rules";
        QTest::newRow("a named pipe") << "fifo";
    }
    void aRefusedFileLeavesTheGameInPlayAsItWas()
    {
        QFETCH(QString, kind);
        QList<QByteArray> lines = FileLines(savedGame());
        const QString file = path("refused-" + kind + ".qv0");
        if (kind == "header") lines[3] = " 99 \r";
        if (kind == "rules") lines[18] = TransactionLine({0, 0, 0, 0, 3, 0, 0, 0, 0, 0}).toLatin1().chopped(1);
        // Opening a pipe that has no writer would normally wait for one. This row therefore also
        // shows that PlayFile() comes back with a refusal instead of hanging.
        if (kind == "fifo") QVERIFY(MakeFifo(file));
        else QVERIFY(WriteFileBytes(file, JoinedLines(lines)));

        // Started after savedGame(), which puts its own Klondike game in play. Autoplay is still
        // off from there, so the two deals make exactly the two moves checked below.
        QVERIFY(session().PlayNumber(QStringLiteral("Lawn"), 55));
        play().StockDeal();
        play().StockDeal();
        session().SetTime(40);
        const QStringList table = m_table->table();
        // Noted just before the attempt. A game that is ended may add a score, so an unchanged
        // count shows that Lawn was not ended to make room for the refused file.
        const qint32 recorded = app::scores().SesTop();
        m_table->prompts.messages.clear();

        QVERIFY(!session().PlayFile(file, true));
        QCOMPARE(m_table->prompts.messages.size(), 1);
        QVERIFY(m_table->prompts.lastMessage().contains(file));
        QCOMPARE(session().Game_Status(), short(Game::InPlay));
        QCOMPARE(session().GameName(), QStringLiteral("Lawn"));
        QCOMPARE(session().Time(), 40);
        QCOMPARE(journal().GetTransID(), short(2));
        QCOMPARE(m_table->table(), table);
        // Nothing was recorded: the game was not ended.
        QCOMPARE(app::scores().SesTop(), recorded);
    }
};

QUORREL_TEST_MAIN(TestGameFileChecks)
#include "tst_gamefilechecks.moc"
