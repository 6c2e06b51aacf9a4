#pragma once
// The current game definition.
class cCustom {
public:
    cCustom() = default;
};
