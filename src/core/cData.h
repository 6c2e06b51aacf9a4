#pragma once
// Product profile, game catalogue and data folders.
class cData {
public:
    cData() = default;
};
