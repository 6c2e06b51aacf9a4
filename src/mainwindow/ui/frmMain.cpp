#include "mainwindow/ui/frmMain.h"

#include "appearance/WallPaperTimer.h"
#include "appearance/mCustomize.h"
#include "core/App.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/SessionWindow.h"
#include "core/m_Main.h"
#include "engine/cPlay.h"
#include "journal/cEngine.h"
#include "library/ui/frmSelect.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mReplay.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/ui/CommandDispatcher.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/TableView.h"
#include "mainwindow/ui/ThemeIcons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Waits of a command or a close for the move under way to end.
constexpr int kRetryMs = 20;

// Runs a timer's work unless the previous tick is still running.
template <typename Work>
void guardedTick(bool& running, Work work)
{
    if (running || !app::IsCreated())
        return;
    running = true;
    work();
    running = false;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    ThemeIcons::UseIconTheme();

    m_table = new TableView(this);
    m_table->SetTableColor(kTableColor);
    setCentralWidget(m_table);
    m_commands = new MainCommands(this);
    connect(m_commands, &MainCommands::Command, this, &frmMain::RunCommand);
    connectTable();

    tmrGame = makeTimer("tmrGame", 1000);
    tmrTime = makeTimer("tmrTime", 500);
    tmrMain = makeTimer("tmrMain", 100);
    tmrForward = makeTimer("tmrForward", 500);
    tmrBackward = makeTimer("tmrBackward", 500);
    tmrWallPaper = makeTimer("tmrWallPaper", 0);
    connect(tmrGame, &QTimer::timeout, this, &frmMain::GameTick);
    connect(tmrTime, &QTimer::timeout, this, &frmMain::TitleTick);
    connect(tmrMain, &QTimer::timeout, this, &frmMain::EnablingTick);
    connect(tmrForward, &QTimer::timeout, this, &frmMain::ForwardTick);
    connect(tmrBackward, &QTimer::timeout, this, &frmMain::BackwardTick);
    connect(tmrWallPaper, &QTimer::timeout, this, &frmMain::WallPaperTick);
    tmrTime->start();
    tmrMain->start();

    installHooks();

    resize(kRestoredWidth, kRestoredHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmMain::~frmMain()
{
    removeHooks();
}

QTimer* frmMain::makeTimer(const char* name, int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

void frmMain::connectTable()
{
    connect(m_table, &TableView::CardPressed, this, [](short picID, int x, int y) {
        if (app::IsCreated())
            app::Play().PressCard(picID, x, y);
    });
    connect(m_table, &TableView::CardDragged, this, [](short picID, int x, int y) {
        if (app::IsCreated())
            app::Play().DragCard(picID, x, y);
    });
    connect(m_table, &TableView::CardReleased, this, [](short picID) {
        if (app::IsCreated())
            app::Play().ReleaseCard(picID);
    });
    connect(m_table, &TableView::CardDoubleClicked, this, [](short picID) {
        if (app::IsCreated())
            app::Play().DoubleClick(picID);
    });
    connect(m_table, &TableView::StockPlaceClicked, this, [] {
        if (app::IsCreated())
            app::Play().PressStockPlace();
    });
    // QUORREL_BENCH=1: when the table is first painted, the time (ms since
    // the epoch) and where the table lies on the screen, for the scripts in tools/.
    if (qEnvironmentVariableIntValue("QUORREL_BENCH") == 1) {
        connect(m_table, &TableView::FirstPainted, this, [this] {
            const QPoint origin = m_table->mapToGlobal(QPoint(0, 0));
            fprintf(stderr, "first-paint %lld\ntable-origin %d %d\n", QDateTime::currentMSecsSinceEpoch(),
                    origin.x(), origin.y());
            fflush(stderr);
        });
    }
}

void frmMain::installHooks()
{
    app::SetSurface(m_table);
    app::SetMenuIcons(&m_menuIcons);
    m_menuIcons.Attach(this);
    m_menuIcons.SetIconList(ThemeIcons::ImageList());
    m_menuIcons.SetEntryClick([](int entryId) { DispatchEntryClick(entryId); });

    SessionWindow window;
    window.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    window.showPaused = [this](bool) { refreshCommands(); };
    window.startReplay = [] { mReplay::StartForward(); };
    app::GamePlay().SetWindow(window);

    mToolbar::SetApplyHandler([this](const QHash<QString, bool>& visible) {
        m_commands->ApplyToolbarVisibility(visible);
    });
    mReplay::SetTimerHandler([this](mReplay::Direction running) {
        const auto follow = [](QTimer* timer, bool on) {
            if (on && !timer->isActive())
                timer->start();
            else if (!on)
                timer->stop();
        };
        follow(tmrForward, running == mReplay::Direction::Forward);
        follow(tmrBackward, running == mReplay::Direction::Back);
        refreshCommands();
    });
    SetWallPaperTimerHandler([this](int intervalMs) {
        if (intervalMs > 0)
            tmrWallPaper->start(intervalMs);
        else
            tmrWallPaper->stop();
    });
}

void frmMain::removeHooks()
{
    mToolbar::SetApplyHandler({});
    mReplay::SetTimerHandler({});
    SetWallPaperTimerHandler({});
    if (!app::IsCreated())
        return;
    app::SetSurface(nullptr);
    app::SetMenuIcons(nullptr);
    app::GamePlay().SetWindow({});
}

void frmMain::Load(const QString& commandLine)
{
    setWindowTitle(app::Data().ProdName());
    showMaximized();
    m_Main::LoadStep();
    refreshCommands();

    m_Main::StartGameHooks hooks;
    hooks.playFile = [](const QString& fileName, bool addToRecent) {
        app::GamePlay().PlayFile(fileName, addToRecent);
    };
    hooks.showSelectDialog = [this] { ShowSelectDialog(this); };
    m_Main::StartGameStep(commandLine, hooks);
}

// ---- Commands -----------------------------------------------------------------

bool frmMain::Busy() const
{
    return m_table->Busy() || (app::IsCreated() && app::Play().Dragging());
}

void frmMain::RunCommand(const QString& key)
{
    if (!app::IsCreated())
        return;
    if (Busy() || !m_deferred.isEmpty()) {
        m_deferred.append(key);
        QTimer::singleShot(kRetryMs, this, &frmMain::runDeferredCommands);
        return;
    }
    StopReplay();
    m_runningCommand = true;
    DispatchCommand(this, key);
    m_runningCommand = false;
    if (app::IsCreated())
        refreshCommands();
}

void frmMain::runDeferredCommands()
{
    if (m_deferred.isEmpty())
        return;
    if (Busy()) {
        QTimer::singleShot(kRetryMs, this, &frmMain::runDeferredCommands);
        return;
    }
    const QStringList keys = std::exchange(m_deferred, {});
    for (const QString& key : keys)
        RunCommand(key);
}

void frmMain::StopReplay()
{
    mReplay::StopReplay();
}

void frmMain::refreshCommands()
{
    m_commands->ApplyFlags(mMenu::Enabling(mMenu::CurrentState()));
}

// ---- Timers -------------------------------------------------------------------

void frmMain::GameTick()
{
    guardedTick(m_inGameTick, [] { app::GamePlay().Tick(); });
}

void frmMain::TitleTick()
{
    guardedTick(m_inTitleTick, [] {
        app::GamePlay().Update_Title();
        app::Play().UpdateStockMarker();
    });
}

void frmMain::EnablingTick()
{
    guardedTick(m_inEnablingTick, [this] {
        refreshCommands();
        // The game clock runs while the session's clock does.
        const cGamePlay& session = app::GamePlay();
        const bool clock = session.Game_Running() && session.ClockRunning() && !session.PauseStatus();
        if (clock && !tmrGame->isActive())
            tmrGame->start();
        else if (!clock && tmrGame->isActive())
            tmrGame->stop();
    });
}

void frmMain::ForwardTick()
{
    // A step waits for the move under way; the next tick takes it.
    if (app::IsCreated() && !Busy()) {
        mReplay::ForwardTick();
        refreshCommands();
    }
}

void frmMain::BackwardTick()
{
    if (app::IsCreated() && !Busy()) {
        mReplay::BackTick();
        refreshCommands();
    }
}

void frmMain::WallPaperTick()
{
    guardedTick(m_inWallPaperTick, [] { mCustomize::ChangeBackground(); });
}

// ---- Closing --------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event)
{
    // The shut-down cannot be refused, and runs once; a move under way is
    // let finish first, since the objects it works on go with the shut-down.
    if (!m_shutDown && (Busy() || m_runningCommand)) {
        event->ignore();
        if (!m_closeWaiting) {
            m_closeWaiting = true;
            QTimer::singleShot(kRetryMs, this, [this] {
                m_closeWaiting = false;
                close();
            });
        }
        return;
    }
    event->accept();
    if (m_shutDown)
        return;
    m_shutDown = true;
    for (QTimer* timer : {tmrGame, tmrTime, tmrMain, tmrForward, tmrBackward, tmrWallPaper})
        timer->stop();
    m_deferred.clear();
    m_Main::ShutDownStep([this] { closeOtherWindows(); });
    removeHooks();
}

void frmMain::closeOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}
