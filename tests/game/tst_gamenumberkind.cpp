// A game goes on with its number's kind however it was started: a number
// (a numbered deal, a game file, the game kept over a crash, a favourite
// holding a number) is written plain into the favourite and the score
// line, a text (a recently played entry, a quoted favourite) stays quoted.
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "library/Favorites.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerScoreFile.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>

namespace {

enum class Start { Number, GameFile, KeptGame, RecentEntry, Favorite, QuotedFavorite };

// A game file with no moves: opening it deals that number.
QByteArray dealFile(const QByteArray& number)
{
    QByteArray bytes = "Klondike\r\n" + number + "\r\n";
    for (int i = 0; i < 16; ++i) bytes += " 0 \r\n";
    return bytes;
}

bool start(Start how, const QString& folder)
{
    Game& game = app::game();
    switch (how) {
    case Start::Number:
        return game.PlayNumber(QStringLiteral("Klondike"), qint64(4711));
    case Start::GameFile: {
        const QString path = QDir(folder).filePath(QStringLiteral("Klondike-4711.qv0"));
        return WriteFileBytes(path, dealFile(" 4711 ")) && game.PlayFile(path, false);
    }
    case Start::KeptGame: {
        // The game in play is kept in the unfinished-game file and taken up
        // from it, as the next start does after a crash.
        if (!game.PlayNumber(QStringLiteral("Klondike"), qint64(4711))) return false;
        const QString written = QDir(folder).filePath(QStringLiteral("kept.qv0"));
        if (!game.SaveToFile(written)) return false;
        game.EndGame(false, true);
        game.ClearArea();
        QFile::remove(ScoreFilePath(QStringLiteral("Player1")));
        const QString kept = app::catalogue().UnFinFile();
        QFile::remove(kept);
        return QFile::copy(written, kept) && game.PlayFile(kept, false);
    }
    case Start::RecentEntry:
        return game.PlayString(QStringLiteral("Klondike - 4711"));
    case Start::Favorite:
    case Start::QuotedFavorite: {
        const QString path = QDir(folder).filePath(QStringLiteral("Klondike - 4711"));
        const QByteArray number = how == Start::Favorite ? "4711" : "\"4711\"";
        return WriteFileBytes(path, "\"Klondike\"," + number + ",\"Ann\",#2026-12-18 09:12:33#\r\n")
               && game.PlayFavFile(path);
    }
    }
    return false;
}

}  // namespace

class TestGameNumberKind : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init()
    {
        m_table = TableFixture::FreshSession(false, QStringLiteral("Player1"));
        OptionSettings::AutoPlay.Save(0);
    }
    void cleanup() { m_table.reset(); }

    void theNumberIsWrittenInTheKindTheGameStartedWith_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("numbered deal") << int(Start::Number) << QByteArray("4711");
        QTest::newRow("game file") << int(Start::GameFile) << QByteArray("4711");
        QTest::newRow("kept game") << int(Start::KeptGame) << QByteArray("4711");
        QTest::newRow("recently played entry") << int(Start::RecentEntry) << QByteArray("\"4711\"");
        QTest::newRow("favourite") << int(Start::Favorite) << QByteArray("4711");
        QTest::newRow("favourite with a quoted number") << int(Start::QuotedFavorite) << QByteArray("\"4711\"");
    }
    void theNumberIsWrittenInTheKindTheGameStartedWith()
    {
        QFETCH(int, how);
        QFETCH(QByteArray, item);
        QTemporaryDir folder;
        QVERIFY2(start(Start(how), folder.path()), qPrintable(m_table->prompts.lastMessage()));
        QCOMPARE(app::game().GameName(), QStringLiteral("Klondike"));

        QVERIFY(Favorites::WriteFavorite());
        const QByteArray favorite = ReadFileBytes(QDir(app::catalogue().FavFolder()).filePath("Klondike - 4711"));
        QVERIFY2(favorite.startsWith("\"Klondike\"," + item + ",\"Player1\","), favorite.constData());

        app::game().EndGame(false, false);
        const QList<QByteArray> scores = FileLines(ReadFileBytes(ScoreFilePath(QStringLiteral("Player1"))));
        QCOMPARE(scores.size(), 1);
        QVERIFY2(scores.first().contains(",\"Klondike\"," + item + ","), scores.first().constData());
    }
};

QUORREL_TEST_MAIN(TestGameNumberKind)
#include "tst_gamenumberkind.moc"
