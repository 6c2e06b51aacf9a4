#pragma once
// The long-lived objects for a test that listens to the sounds: settings in
// memory, scripted prompts and a player that keeps every file it is asked
// to play. Made fresh for each test; releasing it releases the objects.
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/RecordingSoundPlayer.h"

class ListeningApp {
public:
    ListeningApp();
    ~ListeningApp();
    ListeningApp(const ListeningApp&) = delete;
    ListeningApp& operator=(const ListeningApp&) = delete;

    FakePrompts prompts;
    MemorySettings settings;
    RecordingSoundPlayer player;
};
