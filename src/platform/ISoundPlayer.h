#pragma once
// Plays a wave file asynchronously. A request made while another sound is
// still playing is dropped; with no sound device nothing is heard and
// nothing fails.
#include <QString>

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayWave(const QString& path) = 0;
    // True for a player that never makes a sound (a run without a window):
    // callers may then skip looking up which file to play.
    virtual bool Silent() const { return false; }
};
