/*
 * Builds the long-lived objects and hands them out by reference through one file-wide pointer, g.
 * Create must run before the accessors: it fills the service slots first, since the registry takes
 * its settings from them, then makes the objects one after another. Each accessor goes through
 * objects(), which asserts that g is set. Release drops the objects in a fixed order and clears g,
 * after which Create may run again.
 */
#include "core/App.h"

#include "core/cData.h"
#include "core/cGamePlay.h"
#include "engine/cCustom.h"
#include "engine/cGames.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "library/cFunc.h"
#include "mainwindow/cSound.h"
#include "platform/FileSystem.h"
#include "platform/Headless.h"
#include "platform/cPictures.h"
#include "settings/cRegistry.h"
#include "stats/cScore.h"

#include <QtGlobal>
#include <memory>

namespace {

struct Objects {
    // Headless stand-ins, used for services the run was not given.
    HeadlessPrompts headlessPrompts;
    NoHelpViewer noHelp;
    FixedScreen fixedScreen;
    SystemClock systemClock;
    SilentSoundPlayer silence;
    NullSurface nullSurface;
    NoMenuIcons noMenuIcons;

    Services services;

    std::unique_ptr<cData> data;
    std::unique_ptr<cGames> games;
    std::unique_ptr<cScore> score;
    std::unique_ptr<cEngine> engine;
    std::unique_ptr<cRegistry> registry;
    // Filled only when the caller gave no file system. An injected one is reached through
    // fileSystem alone and is not deleted here.
    std::unique_ptr<cFileSystem> ownFileSystem;
    IFileSystem* fileSystem = nullptr;
    std::unique_ptr<cPictures> pictures;
    std::unique_ptr<cFunc> func;
    std::unique_ptr<cGamePlay> gamePlay;
    std::unique_ptr<cSound> sound;
    std::unique_ptr<cCustom> custom;
    std::unique_ptr<cPlay> play;
};

Objects* g = nullptr;

Objects& objects()
{
    Q_ASSERT_X(g, "app", "app::Create has not run");
    return *g;
}

}  // namespace

namespace app {

void Create(const Services& services, IFileSystem* fileSystem)
{
    Q_ASSERT_X(!g, "app::Create", "the long-lived objects exist already");
    // g is set before the members are made, so a constructor can already reach the objects made
    // above it, but not the ones below.
    g = new Objects;
    Services& s = g->services;
    s = services;
    if (!s.prompts) s.prompts = &g->headlessPrompts;
    if (!s.help) s.help = &g->noHelp;
    if (!s.screen) s.screen = &g->fixedScreen;
    if (!s.clock) s.clock = &g->systemClock;
    if (!s.sound) s.sound = &g->silence;
    if (!s.surface) s.surface = &g->nullSurface;
    if (!s.menuIcons) s.menuIcons = &g->noMenuIcons;

    g->data = std::make_unique<cData>();
    g->games = std::make_unique<cGames>();
    g->score = std::make_unique<cScore>();
    g->engine = std::make_unique<cEngine>();
    g->registry = std::make_unique<cRegistry>(s.settings);
    if (fileSystem) {
        g->fileSystem = fileSystem;
    } else {
        g->ownFileSystem = std::make_unique<cFileSystem>();
        g->fileSystem = g->ownFileSystem.get();
    }
    g->pictures = std::make_unique<cPictures>();
    g->func = std::make_unique<cFunc>();
    g->gamePlay = std::make_unique<cGamePlay>();
    g->sound = std::make_unique<cSound>();
    g->custom = std::make_unique<cCustom>();
    g->play = std::make_unique<cPlay>();
}

void Release()
{
    // g stays set while the members go, so a destructor can still reach objects not yet reset;
    // moving a line below changes what it finds. A second call returns here.
    if (!g) return;
    // cPlay and cCustom go last of all, after the objects the shut-down names.
    g->data.reset();
    g->games.reset();
    g->engine.reset();
    g->score.reset();
    g->registry.reset();
    g->fileSystem = nullptr;
    g->ownFileSystem.reset();
    g->pictures.reset();
    g->func.reset();
    g->gamePlay.reset();
    g->sound.reset();
    g->custom.reset();
    g->play.reset();
    delete g;
    g = nullptr;
}

bool IsCreated() { return g != nullptr; }

cData& Data() { return *objects().data; }
cGames& Games() { return *objects().games; }
cScore& Score() { return *objects().score; }
cEngine& Engine() { return *objects().engine; }
cRegistry& Registry() { return *objects().registry; }
IFileSystem& FileSys() { return *objects().fileSystem; }
cPictures& Pictures() { return *objects().pictures; }
cFunc& Func() { return *objects().func; }
cGamePlay& GamePlay() { return *objects().gamePlay; }
cSound& Sound() { return *objects().sound; }
cCustom& Custom() { return *objects().custom; }
cPlay& Play() { return *objects().play; }

IPrompts& Prompts() { return *objects().services.prompts; }
IHelpViewer& Help() { return *objects().services.help; }
IScreen& Screen() { return *objects().services.screen; }
IClock& Clock() { return *objects().services.clock; }
ISoundPlayer& SoundPlayer() { return *objects().services.sound; }
ITableSurface& Surface() { return *objects().services.surface; }
IMenuIcons& MenuIcons() { return *objects().services.menuIcons; }

void SetSurface(ITableSurface* surface)
{
    objects().services.surface = surface ? surface : &objects().nullSurface;
}

void SetMenuIcons(IMenuIcons* menuIcons)
{
    objects().services.menuIcons = menuIcons ? menuIcons : &objects().noMenuIcons;
}

}  // namespace app
