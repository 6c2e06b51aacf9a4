#pragma once
// The one place through which every part of the program reaches the
// long-lived objects. app::Create makes one instance of each, in this order:
//   1 cData  2 cGames  3 cScore  4 cEngine  5 cRegistry  6 file-system service
//   7 cPictures  8 cFunc  9 cGamePlay  10 cSound  11 cCustom  12 cPlay
// and app::Release lets them go at shut-down. Nothing else creates them.
#include "platform/Services.h"

class cData;
class cGames;
class cScore;
class cEngine;
class cRegistry;
class IFileSystem;
class cPictures;
class cFunc;
class cGamePlay;
class cSound;
class cCustom;
class cPlay;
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

cData& Data();
cGames& Games();
cScore& Score();
cEngine& Engine();
cRegistry& Registry();
IFileSystem& FileSys();
cPictures& Pictures();
cFunc& Func();
cGamePlay& GamePlay();
cSound& Sound();
cCustom& Custom();
cPlay& Play();

IPrompts& Prompts();
IHelpViewer& Help();
IScreen& Screen();
IClock& Clock();
ISoundPlayer& SoundPlayer();
ITableSurface& Surface();
IMenuIcons& MenuIcons();

// Swaps the table surface (the main window hands in its view once it exists).
void SetSurface(ITableSurface* surface);
// Swaps the menu-icon service (the main window hands in its own).
void SetMenuIcons(IMenuIcons* menuIcons);

}  // namespace app
