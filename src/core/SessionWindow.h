#pragma once
// What the game session shows in the main window, handed in by the window
// once it exists (the core library sees no widgets). Any hook left empty
// does nothing, as in tests and the command-line tool.
#include <QString>

#include <functional>

struct SessionWindow {
    // Sets the window's caption.
    std::function<void(const QString& caption)> setCaption;
    // The toolbar button "Pause" pressed and the menu item "Pause Game"
    // checked (true), or both released (false).
    std::function<void(bool paused)> showPaused;
    // Starts the forward replay of a finished game that was just opened.
    std::function<void()> startReplay;
};
