#pragma once
// The move journal: transactions, undo, redo and jumps.
class cEngine {
public:
    cEngine() = default;
};
