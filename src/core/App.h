#pragma once
// The one place through which every part of the program reaches the
// long-lived objects. app::Create makes one instance of each, in this order:
//   1 GameCatalogue  2 TableLayout  3 ScoreStore  4 Journal  5 SettingsStore  6 file-system service
//   7 Pictures  8 RecentLists  9 Game  10 SoundEvents  11 Definitions  12 TableModel
// and app::Release lets them go at shut-down. Nothing else creates them.
#include "platform/Services.h"

class GameCatalogue;
class TableLayout;
class ScoreStore;
class Journal;
class SettingsStore;
class IFileSystem;
class Pictures;
class RecentLists;
class Game;
class SoundEvents;
class Definitions;
class TableModel;
class TableController;
class WindowRequests;
class IPrompts;
class IHelpViewer;
class IScreen;
class IClock;
class ISoundPlayer;
class ITableSurface;
class IMenuIcons;

namespace app {

// Creates the twelve objects in order. Services left null get a headless
// stand-in (see App.cpp): prompts answer with their default, no sound, a
// screen 11550 twips wide, the system clock, a surface that draws nothing,
// menus without icons or run-time entries.
// services.settings and a file system may be injected by tests.
void Create(const Services& services, IFileSystem* fileSystem = nullptr);
void Release();
bool IsCreated();

GameCatalogue& catalogue();
TableLayout& layout();
ScoreStore& scores();
Journal& journal();
SettingsStore& settingsStore();
IFileSystem& fileSystem();
Pictures& pictures();
RecentLists& recentLists();
Game& game();
SoundEvents& sounds();
Definitions& definitions();
TableModel& table();
// Draws the table on the surface and takes the player's pointer (made with the table).
TableController& tableController();
// What the game asks of its windows (made last).
WindowRequests& windowRequests();

IPrompts& prompts();
IHelpViewer& help();
IScreen& screen();
IClock& clock();
ISoundPlayer& soundPlayer();
ITableSurface& surface();
IMenuIcons& menuIcons();

// Swaps the table surface (the main window hands in its view once it exists).
void setSurface(ITableSurface* surface);
// Swaps the menu-icon service (the main window hands in its own).
void setMenuIcons(IMenuIcons* menuIcons);

// While one lives, table(), layout(), journal(), definitions() and game()
// are private objects on a surface that draws nothing, starting with the
// current definition: a game can be dealt and redone to check it without
// touching the game in play. The objects come back when it goes.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
private:
    struct Saved;
    Saved* m_saved;
};

}  // namespace app
