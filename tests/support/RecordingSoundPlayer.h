#pragma once
// A sound player for tests: plays nothing and records every file asked for.
// For tests that listen to events by name, assignFiles gives each event key
// its own small wave file ("<key>.wav" in a temporary folder), so every
// sound heard is also recorded by its key.
#include "platform/ISoundPlayer.h"

#include <QStringList>
#include <QTemporaryDir>

class RecordingSoundPlayer : public ISoundPlayer {
public:
    // Full paths in the order they were asked for.
    QStringList played;
    // The same, as the files' names without extension (the event keys
    // after assignFiles).
    QStringList heard;

    // Assigns each event key its own file and starts the record afresh;
    // call after app::Create.
    void assignFiles();
    int count(const QString& key) const { return int(heard.count(key)); }

    void PlayWave(const QString& path) override;

private:
    QTemporaryDir m_dir;
};
