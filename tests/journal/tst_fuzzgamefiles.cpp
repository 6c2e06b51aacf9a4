// Thousands of damaged game files, made by mutating files the program wrote:
// none crashes or hangs, every file taken gives a table of 52 distinct
// cards, every refusal is one message naming the file and leaves the game
// in play as it was.
#include "core/App.h"
#include "game/Game.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "support/FileBytes.h"
#include "support/GreedyPlayer.h"
#include "support/Mutations.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

namespace {

Game& session() { return app::game(); }
TableModel& play() { return app::table(); }

// Every card of the deal exactly once, where its record says it lies.
bool fiftyTwoDistinctCards()
{
    QSet<short> seen;
    for (short cell = 0; cell < area::Count; ++cell)
        for (short pile = 0; pile < TableModel::kMaxPiles; ++pile)
            for (short pos = 0; pos <= play().GetTop(cell, pile); ++pos) {
                const short id = play().GetPicID(cell, pile, pos);
                const TablePlace at = play().CardPlace(id);
                if (id < 0 || seen.contains(id) || at.Cell != cell || at.Pile != pile || at.Pos != pos) return false;
                seen << id;
            }
    return seen.size() == 52 && play().TotalCards() == 52;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// One damaged copy of a good file: the general damage of MutateText, or a
// change that keeps the form of a game file but not its sense.
QByteArray mutate(const QByteArray& good, QRandomGenerator& random)
{
    static const QList<QByteArray> numbers = {"0", "-1", "1", "2", "3", "4", "12", "13", "51", "52", "99",
                                              "32767", "-32768", "2147483647", "99999999999", "x", "1.5"};
    QList<QByteArray> lines = linesOf(good);
    const int n = int(lines.size());
    auto moveLine = [&] { return n > 18 ? 18 + int(random.bounded(n - 18)) : int(random.bounded(n)); };
    auto fieldsOf = [](const QByteArray& line) { return line.simplified().split(' '); };
    switch (random.bounded(8)) {
    case 0:  // a move repeated
        lines.insert(moveLine(), lines.at(moveLine()));
        break;
    case 1: {  // one number of a move replaced
        QByteArray& line = lines[moveLine()];
        QList<QByteArray> items = fieldsOf(line);
        items[random.bounded(int(items.size()))] = numbers.at(random.bounded(int(numbers.size())));
        line = items.join("  ") + '\r';
        break;
    }
    case 2:  // a header value replaced
        lines[1 + random.bounded(17)] = ' ' + numbers.at(random.bounded(int(numbers.size()))) + " \r";
        break;
    case 3: {  // a move's source and destination exchanged
        QByteArray& line = lines[moveLine()];
        QList<QByteArray> items = fieldsOf(line);
        if (items.size() == 10) {
            for (int i = 1; i <= 3; ++i) std::swap(items[i], items[i + 3]);
            line = items.join("  ") + '\r';
        }
        break;
    }
    default:
        return MutateText(good, random);
    }
    return lines.join('\n') + '\n';
}

}  // namespace

class TestFuzzGameFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;
    QTemporaryDir m_dir;

private slots:
    void init() { m_table = TableFixture::FreshSession(true, QStringLiteral("Player1")); }
    void cleanup() { m_table.reset(); }

    void mutatedGameFilesAreTakenWholeOrRefusedCleanly()
    {
        // Good files of three games, with every kind of move in them.
        QList<QByteArray> good;
        int number = 7;
        for (const QString& game : {QStringLiteral("Klondike"), QStringLiteral("Lawn"), QStringLiteral("Impact")}) {
            QVERIFY(session().PlayNumber(game, number++));
            PlayGreedily(150, [] { return false; }, false);
            if (session().Game_Status() != Game::InPlay) continue;
            const QString file = m_dir.filePath(game + QStringLiteral(".qv0"));
            QVERIFY(app::game().SaveToFile(file));
            good << ReadFileBytes(file);
        }
        QVERIFY(good.size() >= 2);

        QRandomGenerator random(4711);
        const QString file = m_dir.filePath(QStringLiteral("mutant.qv0"));
        int taken = 0;
        const int cases = 2500;
        for (int round = 0; round < cases; ++round) {
            const QByteArray bytes = mutate(good.at(round % good.size()), random);
            QVERIFY(WriteFileBytes(file, bytes));
            const QStringList before = m_table->table();
            const short statusBefore = session().Game_Status();
            m_table->prompts.messages.clear();
            if (session().PlayFile(file, false)) {
                ++taken;
                QVERIFY2(fiftyTwoDistinctCards(), qPrintable(QStringLiteral("round %1").arg(round)));
                QCOMPARE(app::journal().GetTransID(), app::journal().GetTransTop());
                QVERIFY2(m_table->prompts.messages.isEmpty(), qPrintable(m_table->prompts.lastMessage()));
            } else {
                QCOMPARE(m_table->prompts.messages.size(), 1);
                QVERIFY(m_table->prompts.lastMessage().contains(file));
                QCOMPARE(session().Game_Status(), statusBefore);
                QCOMPARE(m_table->table(), before);
            }
        }
        // Some mutations leave a sound file (a flipped blank, equal lines
        // swapped); most do not.
        QVERIFY(taken > 0 && taken < cases / 2);
    }
};

QUORREL_TEST_MAIN(TestFuzzGameFiles)
#include "tst_fuzzgamefiles.moc"
