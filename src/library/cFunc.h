#pragma once
// The recent lists: recently played games, saved and opened files.
class cFunc {
public:
    cFunc() = default;
};
