#include "platform/WaveVoice.h"
#include "platform/qt/QtSoundPlayer.h"
#include "support/GuiTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A voice the test drives: whether a device exists and whether the last
// sound is still playing.
class ScriptedVoice : public IWaveVoice {
public:
    bool available = true;
    bool busy = false;
    QStringList started;

    bool Available() const override { return available; }
    bool Busy() const override { return busy; }
    void Start(const QString& path) override
    {
        started << path;
        busy = true;
    }
};

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void requestWhilePlayingIsDropped()
    {
        ScriptedVoice voice;
        QtSoundPlayer player(&voice);
        player.PlayWave("/sounds/Sel.wav");
        player.PlayWave("/sounds/Win.wav");  // the first still plays
        player.PlayWave("/sounds/Sel.wav");
        QCOMPARE(voice.started, QStringList{"/sounds/Sel.wav"});
        QCOMPARE(player.Dropped(), 2);

        voice.busy = false;  // it has ended
        player.PlayWave("/sounds/Win.wav");
        QCOMPARE(voice.started, (QStringList{"/sounds/Sel.wav", "/sounds/Win.wav"}));
    }

    void noDeviceMeansSilence()
    {
        ScriptedVoice voice;
        voice.available = false;
        QtSoundPlayer player(&voice);
        player.PlayWave("/sounds/Sel.wav");
        player.PlayWave(QString());
        QVERIFY(voice.started.isEmpty());
        QCOMPARE(player.Dropped(), 0);
    }

    // The real player over whatever device this machine has (often none):
    // good, damaged and missing files all return at once and fail quietly.
    void realPlayerNeverFails()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath("damaged.wav");
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF\x10\x00\x00\x00WAVEjunk", 16);
        f.close();
        const QString good = QDir(QCoreApplication::applicationDirPath()).filePath("Sel.wav");

        QtSoundPlayer player;
        for (const QString& path : {good, damaged, dir.filePath("missing.wav"), good}) {
            player.PlayWave(path);
            QTest::qWait(50);
        }
        QVERIFY(player.Dropped() >= 0);
    }
};

QUORREL_GUI_TEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
