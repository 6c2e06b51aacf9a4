/*
 * Checks which wave file each sound key leads to, and what reaches the player when a sound event
 * fires. Sounds are set and fired through app::sounds(), and the fixture's player keeps a list of
 * the paths played, which the tests read back.
 */
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "appearance/SoundEvents.h"
#include "support/ListeningApp.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class TestSound : public QObject {
    Q_OBJECT
    std::unique_ptr<ListeningApp> listening;

private slots:
    // Runs before every test and every data row; the tests count on a played list that starts
    // empty.
    void init() { listening = std::make_unique<ListeningApp>(); }
    void cleanup() { listening.reset(); }

    void defaultsComeFromTheProgramFolder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("start") << "Start" << "Start.wav";
        QTest::newRow("move") << "Move" << "Sel.wav";
        QTest::newRow("undo") << "Undo" << "Undo.wav";
        QTest::newRow("redo shares undo") << "Redo" << "Undo.wav";
        QTest::newRow("autoplay") << "AutoPlay" << "AutoPlay.wav";
        QTest::newRow("win") << "Win" << "Win.wav";
        QTest::newRow("high score has none") << "HighScore" << "";
    }
    void defaultsComeFromTheProgramFolder()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        // QDir::filePath would turn an empty name into the folder itself, so a key without a
        // default is compared with an empty string.
        const QString expected = file.isEmpty() ? QString() : QDir(app::catalogue().ProgramFolder()).filePath(file);
        QCOMPARE(app::sounds().GetSound(key), expected);
    }

    void removedSoundStaysSilent()
    {
        QTemporaryDir dir;
        const QString wave = dir.filePath("Sel.wav");
        // The file must exist for the first move to be heard; four bytes are enough here.
        QFile f(wave);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        f.close();

        app::sounds().SetSound("Move", wave);
        app::sounds().MoveCard();
        QCOMPARE(listening->player.played, QStringList{wave});

        app::sounds().SetSound("Move", QString());
        QCOMPARE(app::sounds().GetSound("Move"), QString());
        app::sounds().MoveCard();
        // The list is not cleared between the two moves, so a size of 1 means the second one
        // played nothing.
        QCOMPARE(listening->player.played.size(), 1);
    }

    void missingFileIsNotPlayed()
    {
        app::sounds().SetSound("Win", "/nonexistent/Win.wav");
        app::sounds().Win();
        QVERIFY(listening->player.played.isEmpty());
    }
};

QUORREL_TEST_MAIN(TestSound)
#include "tst_sound.moc"
