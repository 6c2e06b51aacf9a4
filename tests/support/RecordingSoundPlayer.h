#pragma once
// A sound player for tests that hears every event: each event key gets its
// own small wave file ("<key>.wav" in a temporary folder), and every sound
// played is recorded by its key.
#include "platform/ISoundPlayer.h"

#include <QStringList>
#include <QTemporaryDir>

class RecordingSoundPlayer : public ISoundPlayer {
public:
    // Event keys in the order they were heard.
    QStringList heard;

    // Assigns each event key its own file; call after app::Create.
    void assignFiles();
    int count(const QString& key) const { return int(heard.count(key)); }

    void PlayWave(const QString& path) override;

private:
    QTemporaryDir m_dir;
};
