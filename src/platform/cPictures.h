#pragma once
// Every built-in picture, as images usable without a window.
class cPictures {
public:
    cPictures() = default;
};
