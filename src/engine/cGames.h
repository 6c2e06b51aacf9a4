#pragma once
// Layout and rule parameters of the game being dealt.
class cGames {
public:
    cGames() = default;
};
