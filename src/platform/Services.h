#pragma once
// The platform services a run of the program is given. The program wires the
// Qt implementations; tests and the command-line tool wire doubles or
// headless ones. A null pointer means "not available": message boxes then
// answer with their default, sounds stay silent, and so on.
class IPrompts;
class IHelpViewer;
class IScreen;
class IClock;
class ISoundPlayer;
class ISettingsBackend;
class ITableSurface;
class IMenuIcons;

struct Services {
    ISettingsBackend* settings = nullptr;  // settings store backend
    IPrompts* prompts = nullptr;
    IHelpViewer* help = nullptr;
    IScreen* screen = nullptr;
    IClock* clock = nullptr;
    ISoundPlayer* sound = nullptr;
    ITableSurface* surface = nullptr;      // the drawn table
    IMenuIcons* menuIcons = nullptr;       // menu icons and run-time menu entries
};
