#include "mainwindow/ui/MainWindow.h"

#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "core/WindowRequests.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "app/Lifecycle.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "journal/Journal.h"
#include "library/ui/SelectDialog.h"
#include "mainwindow/HintRequest.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/ReplayControl.h"
#include "mainwindow/ToolbarButtons.h"
#include "mainwindow/ui/CommandDispatcher.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/TableView.h"
#include "platform/qt/ThemeIcons.h"
#include "settings/OptionSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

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

    // The table fills the window; it scrolls when the window is smaller
    // than the smallest table that can still be read.
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("tableScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_table = new TableView(m_scroller);
    m_table->SetTableColor(kTableColor);
    m_table->SetFitToWindow(OptionSettings::FitTable.Get() != 0);
    m_table->SetKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) { return tableKey(key, modifiers); });
    m_scroller->setWidget(m_table);
    QPalette felt = m_scroller->palette();
    felt.setColor(QPalette::Window, kTableColor);
    m_scroller->setPalette(felt);
    setCentralWidget(m_scroller);
    m_commands = new MainCommands(this);
    connect(m_commands, &MainCommands::Command, this, &MainWindow::RunCommand);
    connectTable();
    setUpHint();

    tmrGame = makeTimer("tmrGame", 1000);
    tmrForward = makeTimer("tmrForward", 500);
    tmrBackward = makeTimer("tmrBackward", 500);
    tmrWallPaper = makeTimer("tmrWallPaper", 0);
    connect(tmrGame, &QTimer::timeout, this, &MainWindow::GameTick);
    connect(tmrForward, &QTimer::timeout, this, &MainWindow::ForwardTick);
    connect(tmrBackward, &QTimer::timeout, this, &MainWindow::BackwardTick);
    connect(tmrWallPaper, &QTimer::timeout, this, &MainWindow::WallPaperTick);

    connectGame();
    followGame();

    resize(kRestoredWidth, kRestoredHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    disconnectGame();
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
    connect(m_table, &TableView::CardPressed, this, [this](short picID, int x, int y) {
        clearHint();
        // The pointer takes over from the keyboard.
        if (m_keyboard.Shown()) {
            m_keyboard.Hide();
            showKeyboard();
        }
        if (app::IsCreated())
            app::tableController().PressCard(picID, x, y);
    });
    connect(m_table, &TableView::CardDragged, this, [](short picID, int x, int y) {
        if (app::IsCreated())
            app::tableController().DragCard(picID, x, y);
    });
    connect(m_table, &TableView::CardReleased, this, [](short picID) {
        if (app::IsCreated())
            app::tableController().ReleaseCard(picID);
    });
    connect(m_table, &TableView::CardDoubleClicked, this, [](short picID) {
        if (app::IsCreated())
            app::tableController().DoubleClick(picID);
    });
    connect(m_table, &TableView::StockPlaceClicked, this, [this] {
        clearHint();
        if (app::IsCreated())
            app::tableController().PressStockPlace();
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
        // Every change of scale (pixels per twip, where twips (0, 0) lie in
        // the table) and every end of rendering the pictures at a new size.
        connect(m_table, &TableView::Rescaled, this, [this] {
            const TableScale::Scale& scale = m_table->Scale();
            fprintf(stderr, "table-scale %lld %.6f %d %d\n", QDateTime::currentMSecsSinceEpoch(), scale.pixelsPerTwip,
                    scale.origin.x(), scale.origin.y());
            fflush(stderr);
        });
        connect(m_table, &TableView::PicturesRendered, this, [] {
            fprintf(stderr, "table-settled %lld\n", QDateTime::currentMSecsSinceEpoch());
            fflush(stderr);
        });
    }
}

void MainWindow::connectGame()
{
    app::setSurface(m_table);
    app::setMenuIcons(&m_menuIcons);
    m_menuIcons.Attach(this);
    m_menuIcons.SetIconList(ThemeIcons::ImageList());
    m_menuIcons.SetEntryClick([](int entryId) { DispatchEntryClick(entryId); });

    const Game* game = &app::game();
    connect(game, &Game::CaptionChanged, this, &QWidget::setWindowTitle);
    connect(game, &Game::PauseShown, this, [this] { refreshCommands(); });
    // The commands, the clock, the stock marker and the deal's status follow
    // the game as it announces its changes; nothing asks on a timer.
    connect(game, &Game::StateChanged, this, &MainWindow::followGame);
    connect(game, &Game::ClockChanged, this, &MainWindow::followClock);
    const Journal* journal = &app::journal();
    connect(journal, &Journal::StepsPossibleChanged, this, &MainWindow::applyCommandStates);
    connect(journal, &Journal::Changed, this, &MainWindow::followTableLater);
    connect(game, &Game::FinishedGameOpened, this, [] { ReplayControl::StartForward(); });

    WindowRequests* requests = &app::windowRequests();
    connect(requests, &WindowRequests::ToolbarVisibilityWanted, this,
            [this](const QHash<QString, bool>& visible) { m_commands->ApplyToolbarVisibility(visible); });
    connect(requests, &WindowRequests::ReplayTimersWanted, this, [this](ReplayControl::Direction running) {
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
    connect(requests, &WindowRequests::BackgroundShown, this,
            [this](const TableBackground& background) { m_table->SetBackground(background); });
    connect(requests, &WindowRequests::WallPaperTimerWanted, this, [this](int intervalMs) {
        if (intervalMs > 0)
            tmrWallPaper->start(intervalMs);
        else
            tmrWallPaper->stop();
    });
}

void MainWindow::disconnectGame()
{
    if (!app::IsCreated())
        return;
    disconnect(&app::windowRequests(), nullptr, this, nullptr);
    app::setSurface(nullptr);
    app::setMenuIcons(nullptr);
    disconnect(&app::game(), nullptr, this, nullptr);
    disconnect(&app::journal(), nullptr, this, nullptr);
}

void MainWindow::Load(const QString& commandLine)
{
    setWindowTitle(app::catalogue().ProdName());
    showMaximized();
    m_table->setFocus();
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
    return app::IsCreated() && app::tableController().Dragging();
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
    // A command finds the table as the moves left it.
    m_table->FinishAnimations();
    m_runningCommand = true;
    if (key == QLatin1String("Hint")) {
        askHint();
    } else {
        clearHint();
        // A new game may wait for the solver to find a winnable number.
        const bool choosing = key == QLatin1String("New") && OptionSettings::WinnableOnly.Get() != 0;
        if (choosing)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        DispatchCommand(this, key);
        if (choosing)
            QGuiApplication::restoreOverrideCursor();
    }
    m_runningCommand = false;
    if (!app::IsCreated())
        return;
    // A command may have changed what no announcement covers: the options,
    // the player, the rules of the game shown.
    refreshCommands();
    followDealStatus();
    app::game().Update_Title();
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
    applyCommandStates();
    m_table->SetFitToWindow(OptionSettings::FitTable.Get() != 0);
    showKeyboard();
}

void MainWindow::applyCommandStates()
{
    if (app::IsCreated())
        m_commands->ApplyFlags(MenuEntries::Enabling(MenuEntries::CurrentState()));
}

void MainWindow::followGame()
{
    // The shut-down ends the game: nothing is started again for it.
    if (!app::IsCreated() || m_shutDown)
        return;
    applyCommandStates();
    followClock(app::game().ClockCounting());
    app::tableController().UpdateStockMarker();
    followDealStatus();
    followTableLater();
}

void MainWindow::followClock(bool counting)
{
    if (counting && !m_shutDown && !tmrGame->isActive())
        tmrGame->start();
    else if (!counting)
        tmrGame->stop();
}

// Moves come many at a time and in the middle of the table's work: the
// keyboard's marks and the hint are looked at once they are all made.
void MainWindow::followTableLater()
{
    if (m_tableFollowQueued)
        return;
    m_tableFollowQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_tableFollowQueued = false;
            if (!app::IsCreated() || m_shutDown)
                return;
            showKeyboard();
            if ((m_hint->Busy() || m_hint->Found()) && m_hint->Outdated())
                clearHint();
        },
        Qt::QueuedConnection);
}

// ---- Keyboard play ----------------------------------------------------------------

bool MainWindow::tableKey(int key, Qt::KeyboardModifiers modifiers)
{
    const std::optional<KeyboardPlay::Action> action = KeyboardPlay::ActionFor(key, modifiers);
    if (!action || !app::IsCreated())
        return false;
    if (Busy())
        return true;  // a card is being dragged: the key is not taken
    if (*action != KeyboardPlay::Action::Left && *action != KeyboardPlay::Action::Right
        && *action != KeyboardPlay::Action::Up && *action != KeyboardPlay::Action::Down) {
        StopReplay();
        clearHint();
    }
    const bool done = m_keyboard.Act(*action);
    if (!m_keyboard.Refusal().isEmpty())
        m_table->ShowNote(m_keyboard.Refusal());
    else if (!m_keyboard.Announcement().isEmpty())
        m_table->ShowNote(m_keyboard.Announcement(), false);
    if (app::IsCreated())
        refreshCommands();
    return done || *action != KeyboardPlay::Action::PutBack;
}

// The focus and the picked-up cards as the table now lies; the view
// repaints only when they changed.
void MainWindow::showKeyboard()
{
    if (!app::IsCreated() || app::game().Game_Status() == 0 || !m_keyboard.Shown()) {
        m_table->SetKeyboardMarks(std::nullopt, {});
        m_table->SetAccessiblePiles({}, -1, QString());
        return;
    }
    QList<SpriteId> held;
    for (short card : m_keyboard.HeldCards())
        held.append(TableController::CardSprite(card));
    m_table->SetKeyboardMarks(m_keyboard.FocusSprite(), held);
    m_table->SetAccessiblePiles(m_keyboard.PileNames(), m_keyboard.FocusIndex(), m_keyboard.FocusName());
}

// ---- Timers -------------------------------------------------------------------

void MainWindow::GameTick()
{
    guardedTick(m_inGameTick, [] { app::game().Tick(); });
}

void MainWindow::ForwardTick()
{
    // A step waits for the cards of the last one to arrive; the next tick takes it.
    if (app::IsCreated() && !Busy() && !m_table->Animating()) {
        ReplayControl::ForwardTick();
        refreshCommands();
    }
}

void MainWindow::BackwardTick()
{
    if (app::IsCreated() && !Busy() && !m_table->Animating()) {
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
    for (QTimer* timer : {tmrGame, tmrForward, tmrBackward, tmrWallPaper})
        timer->stop();
    m_deferred.clear();
    Lifecycle::ShutDownStep([this] { closeOtherWindows(); });
    disconnectGame();
}

void MainWindow::closeOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}
