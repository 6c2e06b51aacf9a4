#include "core/App.h"
#include "core/WindowRequests.h"

#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "settings/RecentLists.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/SoundEvents.h"
#include "library/AutoSaves.h"
#include "library/PendingList.h"
#include "library/RecentSlots.h"
#include "platform/FileSystem.h"
#include "platform/Headless.h"
#include "platform/Pictures.h"
#include "storage/SettingsStore.h"
#include "stats/ScoreStore.h"

#include <QtGlobal>
#include <memory>
#include <utility>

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

    // Borrowed pointers, some of them into this very struct once Create has filled the gaps, so
    // the struct must stay at one address.
    Services services;

    std::unique_ptr<GameCatalogue> data;
    std::unique_ptr<TableLayout> games;
    std::unique_ptr<ScoreStore> score;
    std::unique_ptr<Journal> engine;
    std::unique_ptr<SettingsStore> registry;
    std::unique_ptr<FileSystem> ownFileSystem;
    // The file system in use: either the caller's, which is never deleted here, or ownFileSystem.
    IFileSystem* fileSystem = nullptr;
    std::unique_ptr<Pictures> pictures;
    std::unique_ptr<RecentLists> func;
    std::unique_ptr<Game> gamePlay;
    std::unique_ptr<SoundEvents> sound;
    std::unique_ptr<Definitions> custom;
    std::unique_ptr<TableModel> play;
    std::unique_ptr<TableController> controller;
    std::unique_ptr<WindowRequests> requests;
};

Objects* g = nullptr;

Objects& objects()
{
    // The check exists in debug builds only; a release build would dereference null here.
    Q_ASSERT_X(g, "app", "app::Create has not run");
    return *g;
}

// The sounds of play, the background, the recent lists, the pending list
// and the autosaves follow what the game announces.
void listenToTheGame(Game& game, SoundEvents& sounds)
{
    // The lambdas hold a reference to the sounds and stay connected until the game is destroyed,
    // so the game has to go before the sounds, as it does in Release.
    QObject::connect(&game, &Game::DealStarted, [&sounds] { sounds.StartGame(); });
    QObject::connect(&game, &Game::AutoMoveMade, [&sounds] { sounds.AutoPlay(); });
    QObject::connect(&game, &Game::CardUndone, [&sounds] { sounds.Undo(); });
    QObject::connect(&game, &Game::CardRedone, [&sounds] { sounds.Redo(); });
    QObject::connect(&game, &Game::NewGameStarting, &BackgroundSettings::ChangeBackgroundForNewGame);
    QObject::connect(&game, &Game::GamePlayed, &RecentSlots::AddPlayed);
    QObject::connect(&game, &Game::FileOpened, &RecentSlots::AddOpened);
    QObject::connect(&game, &Game::FileSaved, &RecentSlots::AddSaved);
    QObject::connect(&game, &Game::PendingGameOpened, &PendingList::MarkNowPlaying);
    QObject::connect(&game, &Game::PendingGameLeft, &PendingList::ReturnToPending);
    QObject::connect(&game, &Game::UnfinishedGameLeft, &AutoSaves::SaveIncomplete);
}

}  // namespace

namespace app {

void Create(const Services& services, IFileSystem* fileSystem)
{
    Q_ASSERT_X(!g, "app::Create", "the long-lived objects exist already");
    // Set before the members are built, so that a constructor below can already use the accessors,
    // though only for what stands above it.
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

    g->data = std::make_unique<GameCatalogue>();
    g->games = std::make_unique<TableLayout>();
    g->score = std::make_unique<ScoreStore>();
    g->engine = std::make_unique<Journal>();
    g->registry = std::make_unique<SettingsStore>(s.settings);
    if (fileSystem) {
        g->fileSystem = fileSystem;
    } else {
        g->ownFileSystem = std::make_unique<FileSystem>();
        g->fileSystem = g->ownFileSystem.get();
    }
    g->pictures = std::make_unique<Pictures>();
    g->func = std::make_unique<RecentLists>();
    g->gamePlay = std::make_unique<Game>();
    g->sound = std::make_unique<SoundEvents>();
    g->custom = std::make_unique<Definitions>();
    listenToTheGame(*g->gamePlay, *g->sound);
    // The model is built on the layout, and the controller on the model, game, sounds and
    // pictures, so these have to exist first. The model learns of the controller last, through
    // SetDrawing, because each needs the other.
    g->play = std::make_unique<TableModel>(*g->games);
    g->play->SetListener(g->gamePlay.get());
    g->controller = std::make_unique<TableController>(*g->play, *g->gamePlay, *g->sound,
                                                      *g->pictures, *s.surface);
    g->play->SetDrawing(g->controller.get());
    g->requests = std::make_unique<WindowRequests>();
}

void Release()
{
    // Makes a second call, or one without Create, do nothing.
    if (!g) return;
    // TableModel and Definitions go last of all, after the objects the shut-down names.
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
    g->requests.reset();
    g->controller.reset();
    g->play.reset();
    delete g;
    g = nullptr;
}

bool IsCreated() { return g != nullptr; }

// A reference to the layout, journal, game, definitions or table taken before a Sandbox keeps
// meaning the outer object, while a new call gives the inner one.
GameCatalogue& catalogue() { return *objects().data; }
TableLayout& layout() { return *objects().games; }
ScoreStore& scores() { return *objects().score; }
Journal& journal() { return *objects().engine; }
SettingsStore& settingsStore() { return *objects().registry; }
IFileSystem& fileSystem() { return *objects().fileSystem; }
Pictures& pictures() { return *objects().pictures; }
RecentLists& recentLists() { return *objects().func; }
Game& game() { return *objects().gamePlay; }
SoundEvents& sounds() { return *objects().sound; }
Definitions& definitions() { return *objects().custom; }
TableModel& table() { return *objects().play; }
TableController& tableController() { return *objects().controller; }
WindowRequests& windowRequests() { return *objects().requests; }

IPrompts& prompts() { return *objects().services.prompts; }
IHelpViewer& help() { return *objects().services.help; }
IScreen& screen() { return *objects().services.screen; }
IClock& clock() { return *objects().services.clock; }
ISoundPlayer& soundPlayer() { return *objects().services.sound; }
ITableSurface& surface() { return *objects().services.surface; }
IMenuIcons& menuIcons() { return *objects().services.menuIcons; }

void setSurface(ITableSurface* surface)
{
    Objects& o = objects();
    o.services.surface = surface ? surface : &o.nullSurface;
    if (o.controller) o.controller->SetSurface(*o.services.surface);
}

void setMenuIcons(IMenuIcons* menuIcons)
{
    objects().services.menuIcons = menuIcons ? menuIcons : &objects().noMenuIcons;
}

// What the Sandbox took out of the globals, held until its destructor puts it back. It also owns
// the surface that app::surface() gives meanwhile.
struct Sandbox::Saved {
    std::unique_ptr<TableLayout> games;
    std::unique_ptr<Journal> engine;
    std::unique_ptr<Game> gamePlay;
    std::unique_ptr<Definitions> custom;
    std::unique_ptr<TableModel> play;
    ITableSurface* surface = nullptr;
    NullSurface nothingDrawn;
};

Sandbox::Sandbox() : m_saved(new Saved)
{
    Objects& o = objects();
    // Copied from the current definitions before they are swapped out, so the inner game starts
    // from the same ones; the layout, journal and game start new.
    auto custom = std::make_unique<Definitions>(*o.custom);
    m_saved->games = std::exchange(o.games, std::make_unique<TableLayout>());
    m_saved->engine = std::exchange(o.engine, std::make_unique<Journal>());
    // This game is not passed to listenToTheGame, so its signals reach neither the sounds, the
    // background, the recent and pending lists nor the autosaves.
    m_saved->gamePlay = std::exchange(o.gamePlay, std::make_unique<Game>());
    m_saved->custom = std::exchange(o.custom, std::move(custom));
    // Comes after the layout's exchange, since *o.games must already be the new layout; otherwise
    // the inner table would work on the outer one's.
    m_saved->play = std::exchange(o.play, std::make_unique<TableModel>(*o.games));
    o.play->SetListener(o.gamePlay.get());
    m_saved->surface = std::exchange(o.services.surface, &m_saved->nothingDrawn);
}

Sandbox::~Sandbox()
{
    // Each move destroys the inner object and puts the outer one back. The inner table goes first,
    // as it refers to the inner layout and has the inner game as its listener. Sandboxes that
    // overlap have to end in the reverse order of their making, or the wrong objects come back.
    Objects& o = objects();
    o.services.surface = m_saved->surface;
    o.play = std::move(m_saved->play);
    o.custom = std::move(m_saved->custom);
    o.gamePlay = std::move(m_saved->gamePlay);
    o.engine = std::move(m_saved->engine);
    o.games = std::move(m_saved->games);
    delete m_saved;
}

}  // namespace app
