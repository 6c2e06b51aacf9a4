/*
 * Checks the sound files that lie beside the program, both as the sound events find them and as
 * raw audio. A small parser turns a wave file into its format and samples, or into a fault text,
 * and the tests then judge length, loudness and edges from these. The lookup goes through an app
 * created over settings in memory for each test. The audio tests read the files directly by name.
 */
#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "support/MemorySettings.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

namespace {

// What a PCM wave file says about itself.
struct Wave {
    QString fault;  // empty when the file is well formed
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QList<qint16> samples;

    // Right for one channel only, since samples of all channels are counted together; the test
    // checks for mono first.
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
    int peak() const
    {
        int p = 0;
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
        for (qint16 s : samples)
            p = std::max(p, std::abs(int(s)));
        return p;
    }
};

// Accepts just the plain layout of a 44-byte header followed by samples. On a fault it returns
// early with later fields still 0, so callers must look at fault first.
Wave readWave(const QString& path)
{
    Wave w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        w.fault = "cannot be read";
        return w;
    }
    const QByteArray b = f.readAll();
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    // The size test comes first because u32 and u16 read at fixed offsets without checking the
    // range.
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || b.mid(12, 4) != "fmt ") {
        w.fault = "no RIFF/WAVE header";
        return w;
    }
    // The RIFF size leaves out the first 8 bytes: a file of 1044 bytes must say 1036.
    if (u32(4) != quint32(b.size() - 8)) {
        w.fault = "RIFF size differs from the file";
        return w;
    }
    if (u16(20) != 1) {
        w.fault = "not PCM";
        return w;
    }
    w.channels = u16(22);
    w.rate = int(u32(24));
    w.bits = u16(34);
    // The same file must announce 1000 bytes of data; an extra chunk before or after the samples
    // is reported here.
    if (b.mid(36, 4) != "data" || u32(40) != quint32(b.size() - 44)) {
        w.fault = "data chunk does not fill the file";
        return w;
    }
    // The bound skips an odd last byte instead of reading past the end.
    for (int at = 44; at + 1 < b.size(); at += 2)
        w.samples << qint16(u16(at));
    return w;
}

}  // namespace

class TestDefaultSounds : public QObject {
    Q_OBJECT
    MemorySettings settings;

private slots:
    // The app gets a pointer to the member settings, which outlives it; the local Services may go.
    void init()
    {
        Services s;
        s.settings = &settings;
        app::Create(s);
    }
    void cleanup() { app::Release(); }

    void defaultFilesLieBesideTheProgram_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"Start", "Move", "Undo", "Redo", "AutoPlay", "Win"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void defaultFilesLieBesideTheProgram()
    {
        QFETCH(QString, key);
        const QString path = app::sounds().GetSound(key);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }

    void defaultFilesAreShortPleasantWaves_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("longest");
        QTest::newRow("start") << "Start.wav" << 1.0;
        QTest::newRow("card down") << "Sel.wav" << 0.25;  // heard at every move
        QTest::newRow("undo") << "Undo.wav" << 0.4;
        QTest::newRow("autoplay") << "AutoPlay.wav" << 0.4;
        QTest::newRow("win") << "Win.wav" << 2.0;
    }
    void defaultFilesAreShortPleasantWaves()
    {
        QFETCH(QString, file);
        QFETCH(double, longest);
        const Wave w = readWave(QDir(QCoreApplication::applicationDirPath()).filePath(file));
        QVERIFY2(w.fault.isEmpty(), qPrintable(file + ": " + w.fault));
        QCOMPARE(w.channels, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.rate >= 11025 && w.rate <= 48000);
        // The lower limit also protects first() and last() below: at 11025 samples a second, 0.04
        // seconds is 441 samples, so the list is not empty.
        QVERIFY2(w.seconds() >= 0.04 && w.seconds() <= longest, qPrintable(QString::number(w.seconds())));
        // Clearly audible, never clipped, and no click where it starts or stops.
        QVERIFY(w.peak() > 8000 && w.peak() < 32000);
        QVERIFY(std::abs(int(w.samples.first())) < 2000);
        QVERIFY(std::abs(int(w.samples.last())) < 2000);
    }

    void defaultFilesDiffer()
    {
        // Equal contents collapse in the set, so two identical files would leave 4 entries instead
        // of 5.
        QSet<QByteArray> contents;
        for (const char* file : {"Start.wav", "Sel.wav", "Undo.wav", "AutoPlay.wav", "Win.wav"}) {
            QFile f(QDir(QCoreApplication::applicationDirPath()).filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            contents.insert(f.readAll());
        }
        QCOMPARE(int(contents.size()), 5);
    }
};

QUORREL_TEST_MAIN(TestDefaultSounds)
#include "tst_defaultsounds.moc"
