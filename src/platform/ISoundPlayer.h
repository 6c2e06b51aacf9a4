#pragma once
// Plays a wave file asynchronously. A request made while another sound is
// still playing is dropped; with no sound device nothing is heard and
// nothing fails.
#include <QString>

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayWave(const QString& path) = 0;
};
