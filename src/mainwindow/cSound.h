#pragma once
// Sound events: one operation per event, each playing its assigned wave file.
// The events the table raises are here; the wave files come with the sounds.
class cSound {
public:
    cSound() = default;

    void StartGame() {}
    void MoveCard() {}
    void AutoPlay() {}
};
