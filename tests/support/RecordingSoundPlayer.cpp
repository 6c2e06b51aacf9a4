#include "support/RecordingSoundPlayer.h"

#include "core/App.h"
#include "appearance/SoundEvents.h"

#include <QFile>
#include <QFileInfo>

void RecordingSoundPlayer::assignFiles()
{
    // What was heard before (the default files beside the program) no longer counts.
    played.clear();
    heard.clear();
    for (const QString& key : SoundEvents::EventKeys()) {
        const QString path = m_dir.filePath(key + QStringLiteral(".wav"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("RIFF");
        app::sounds().SetSound(key, path);
    }
}

void RecordingSoundPlayer::PlayWave(const QString& path)
{
    played << path;
    heard << QFileInfo(path).completeBaseName();
}
