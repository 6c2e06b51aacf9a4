#pragma once
// The table of the running game and its rules.
class cPlay {
public:
    cPlay() = default;
};
