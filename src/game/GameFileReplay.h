#pragma once
// Checking a game file against its deal: every move redone and checked
// against the table and the game's rules, and the header's move count and
// percentage compared with what the moves give.
#include "storage/GameFile.h"

// Makes the file's game current (its own rules when this installation does
// not know it), deals its number and redoes every move. When the result is
// ok the table stands after the last move, the journal fully applied.
GameFileCheck ReplayGameFile(const GameFile& file);

// The same on private objects (app::Sandbox): the game in play, its table,
// journal and definition stay exactly as they are.
GameFileCheck CheckGameFile(const GameFile& file);
