#pragma once
// Plays wave files through Qt Multimedia, one at a time: the request
// returns at once, a request made while another sound is still loading or
// playing is dropped, and with no sound device nothing is heard and nothing
// fails.
#include "platform/ISoundPlayer.h"
#include "platform/WaveVoice.h"

#include <memory>

class QtSoundPlayer : public ISoundPlayer {
public:
    // Without a voice the player makes its own over the default sound
    // device; tests hand in one of theirs.
    explicit QtSoundPlayer(IWaveVoice* voice = nullptr);
    ~QtSoundPlayer() override;

    void PlayWave(const QString& path) override;

    // Sounds dropped because another was still playing, since the start.
    int Dropped() const { return m_dropped; }

private:
    std::unique_ptr<IWaveVoice> m_ownVoice;
    IWaveVoice* m_voice;
    int m_dropped = 0;
};
