#include "mainwindow/ui/MainWindow.h"

#include "appearance/TableBackgroundHook.h"
#include "appearance/WallPaperTimer.h"
#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Game.h"
#include "core/SessionWindow.h"
#include "core/Lifecycle.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "library/ui/SelectDialog.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ToolbarButtons.h"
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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    ThemeIcons::UseIconTheme();

    m_table = new TableView(this);
    m_table->SetTableColor(kTableColor);
    setCentralWidget(m_table);
    m_commands = new MainCommands(this);
    connect(m_commands, &MainCommands::Command, this, &MainWindow::RunCommand);
    connectTable();

    tmrGame = makeTimer("tmrGame", 1000);
    tmrTime = makeTimer("tmrTime", 500);
    tmrMain = makeTimer("tmrMain", 100);
    tmrForward = makeTimer("tmrForward", 500);
    tmrBackward = makeTimer("tmrBackward", 500);
    tmrWallPaper = makeTimer("tmrWallPaper", 0);
    connect(tmrGame, &QTimer::timeout, this, &MainWindow::GameTick);
    connect(tmrTime, &QTimer::timeout, this, &MainWindow::TitleTick);
    connect(tmrMain, &QTimer::timeout, this, &MainWindow::EnablingTick);
    connect(tmrForward, &QTimer::timeout, this, &MainWindow::ForwardTick);
    connect(tmrBackward, &QTimer::timeout, this, &MainWindow::BackwardTick);
    connect(tmrWallPaper, &QTimer::timeout, this, &MainWindow::WallPaperTick);
    tmrTime->start();
    tmrMain->start();

    installHooks();

    resize(kRestoredWidth, kRestoredHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    removeHooks();
}

QTimer* MainWindow::makeTimer(const char* name, int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

void MainWindow::connectTable()
{
    connect(m_table, &TableView::CardPressed, this, [](short picID, int x, int y) {
        if (app::IsCreated())
            app::table().PressCard(picID, x, y);
    });
    connect(m_table, &TableView::CardDragged, this, [](short picID, int x, int y) {
        if (app::IsCreated())
            app::table().DragCard(picID, x, y);
    });
    connect(m_table, &TableView::CardReleased, this, [](short picID) {
        if (app::IsCreated())
            app::table().ReleaseCard(picID);
    });
    connect(m_table, &TableView::CardDoubleClicked, this, [](short picID) {
        if (app::IsCreated())
            app::table().DoubleClick(picID);
    });
    connect(m_table, &TableView::StockPlaceClicked, this, [] {
        if (app::IsCreated())
            app::table().PressStockPlace();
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

void MainWindow::installHooks()
{
    app::setSurface(m_table);
    app::setMenuIcons(&m_menuIcons);
    m_menuIcons.Attach(this);
    m_menuIcons.SetIconList(ThemeIcons::ImageList());
    m_menuIcons.SetEntryClick([](int entryId) { DispatchEntryClick(entryId); });

    SessionWindow window;
    window.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    window.showPaused = [this](bool) { refreshCommands(); };
    window.startReplay = [] { ReplayControl::StartForward(); };
    app::game().SetWindow(window);

    ToolbarButtons::SetApplyHandler([this](const QHash<QString, bool>& visible) {
        m_commands->ApplyToolbarVisibility(visible);
    });
    ReplayControl::SetTimerHandler([this](ReplayControl::Direction running) {
        const auto follow = [](QTimer* timer, bool on) {
            if (on && !timer->isActive())
                timer->start();
            else if (!on)
                timer->stop();
        };
        follow(tmrForward, running == ReplayControl::Direction::Forward);
        follow(tmrBackward, running == ReplayControl::Direction::Back);
        refreshCommands();
    });
    SetTableBackgroundHandler([this](const TableBackground& background) { m_table->SetBackground(background); });
    SetWallPaperTimerHandler([this](int intervalMs) {
        if (intervalMs > 0)
            tmrWallPaper->start(intervalMs);
        else
            tmrWallPaper->stop();
    });
}

void MainWindow::removeHooks()
{
    ToolbarButtons::SetApplyHandler({});
    ReplayControl::SetTimerHandler({});
    SetWallPaperTimerHandler({});
    SetTableBackgroundHandler({});
    if (!app::IsCreated())
        return;
    app::setSurface(nullptr);
    app::setMenuIcons(nullptr);
    app::game().SetWindow({});
}

void MainWindow::Load(const QString& commandLine)
{
    setWindowTitle(app::catalogue().ProdName());
    showMaximized();
    Lifecycle::LoadStep();
    refreshCommands();

    Lifecycle::StartGameHooks hooks;
    hooks.playFile = [](const QString& fileName, bool addToRecent) {
        app::game().PlayFile(fileName, addToRecent);
    };
    hooks.showSelectDialog = [this] { ShowSelectDialog(this); };
    Lifecycle::StartGameStep(commandLine, hooks);
}

// ---- Commands -----------------------------------------------------------------

bool MainWindow::Busy() const
{
    return m_table->Busy() || (app::IsCreated() && app::table().Dragging());
}

void MainWindow::RunCommand(const QString& key)
{
    if (!app::IsCreated())
        return;
    if (Busy() || !m_deferred.isEmpty()) {
        m_deferred.append(key);
        QTimer::singleShot(kRetryMs, this, &MainWindow::runDeferredCommands);
        return;
    }
    StopReplay();
    m_runningCommand = true;
    DispatchCommand(this, key);
    m_runningCommand = false;
    if (app::IsCreated())
        refreshCommands();
}

void MainWindow::runDeferredCommands()
{
    if (m_deferred.isEmpty())
        return;
    if (Busy()) {
        QTimer::singleShot(kRetryMs, this, &MainWindow::runDeferredCommands);
        return;
    }
    const QStringList keys = std::exchange(m_deferred, {});
    for (const QString& key : keys)
        RunCommand(key);
}

void MainWindow::StopReplay()
{
    ReplayControl::StopReplay();
}

void MainWindow::refreshCommands()
{
    m_commands->ApplyFlags(MenuEntries::Enabling(MenuEntries::CurrentState()));
}

// ---- Timers -------------------------------------------------------------------

void MainWindow::GameTick()
{
    guardedTick(m_inGameTick, [] { app::game().Tick(); });
}

void MainWindow::TitleTick()
{
    guardedTick(m_inTitleTick, [] {
        app::game().Update_Title();
        app::table().UpdateStockMarker();
    });
}

void MainWindow::EnablingTick()
{
    guardedTick(m_inEnablingTick, [this] {
        refreshCommands();
        // The game clock runs while the session's clock does.
        const Game& session = app::game();
        const bool clock = session.Game_Running() && session.ClockRunning() && !session.PauseStatus();
        if (clock && !tmrGame->isActive())
            tmrGame->start();
        else if (!clock && tmrGame->isActive())
            tmrGame->stop();
    });
}

void MainWindow::ForwardTick()
{
    // A step waits for the move under way; the next tick takes it.
    if (app::IsCreated() && !Busy()) {
        ReplayControl::ForwardTick();
        refreshCommands();
    }
}

void MainWindow::BackwardTick()
{
    if (app::IsCreated() && !Busy()) {
        ReplayControl::BackTick();
        refreshCommands();
    }
}

void MainWindow::WallPaperTick()
{
    guardedTick(m_inWallPaperTick, [] { BackgroundSettings::ChangeBackground(); });
}

// ---- Closing --------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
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
    Lifecycle::ShutDownStep([this] { closeOtherWindows(); });
    removeHooks();
}

void MainWindow::closeOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}
