#pragma once
// The one voice through which the program's sounds are heard. The sound
// player asks it whether it can sound at all and whether it is still busy
// with the last sound, and drops a request rather than cut a sound short.
#include <QString>

class IWaveVoice {
public:
    virtual ~IWaveVoice() = default;
    // False when there is no sound device: every request is then silent.
    virtual bool Available() const = 0;
    // True while a sound is being loaded or heard.
    virtual bool Busy() const = 0;
    // Starts the wave file and returns at once.
    virtual void Start(const QString& path) = 0;
};
