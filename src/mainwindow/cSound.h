#pragma once
// Sound events: one operation per event, each playing its assigned wave file.
class cSound {
public:
    cSound() = default;
};
