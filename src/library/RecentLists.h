#pragma once
// The recent lists: recently played games, saved and opened files.
class RecentLists {
public:
    RecentLists() = default;
};
