#pragma once
// A sound player for tests: plays nothing and keeps every file asked for.
#include "platform/ISoundPlayer.h"

#include <QStringList>

class RecordingSoundPlayer : public ISoundPlayer {
public:
    QStringList played;
    void PlayWave(const QString& path) override { played << path; }
};
