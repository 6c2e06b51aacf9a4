#pragma once
// What game logic needs to know of the screen.
class IScreen {
public:
    virtual ~IScreen() = default;
    // Width of the primary screen in twips (15 twips per pixel).
    virtual int WidthTwips() const = 0;
};
