/*
 * Carries the program from the creation of its shared objects to their release. Work at the start
 * is a list of named steps; RunSteps takes them in order, logs one that throws and goes on with
 * the next, and the shutdown uses the same runner. The steps reach the shared objects through
 * accessors such as app::Data(), so CreateObjects has to come before them. StartGameStep then
 * chooses between a named game file, the unfinished game and the select dialog.
 */
#include "core/m_Main.h"

#include "appearance/mCustomize.h"
#include "core/App.h"
#include "core/cData.h"
#include "engine/cCustom.h"
#include "core/cGamePlay.h"
#include "core/mGeneral.h"
#include "library/mFavorites.h"
#include "library/mRecent.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mPending.h"
#include "mainwindow/mToolbar.h"
#include "platform/IClock.h"
#include "platform/IHelpViewer.h"
#include "platform/IPrompts.h"
#include "settings/mReg.h"
#include "settings/mRegistry.h"
#include "stats/mPlayers.h"

#include <QDebug>

#include <exception>

namespace m_Main {

namespace {

// The background changes once per run in this mode.
constexpr qint16 kChangeOncePerRun = 5;

void rememberSessionStart()
{
    app::Data().SetSesStartTime(app::Clock().Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void makeFirstPlayer()
{
    if (mPlayers::PlayerCount() == 0)
        mPlayers::SetPlayerName(1, QString::fromLatin1(FirstPlayerName), true);
}

// With a timer value of 5 the single change of the run is made here, at the start; for other
// values this function only starts the timer.
void startBackgroundTimer()
{
    mCustomize::StartBackgroundTimer();
    if (mCustomize::WPTimerValue.Get() == kChangeOncePerRun)
        mCustomize::ChangeBackground();
}

// One missing association is enough to register the types. When both extensions already have an
// entry, nothing is written, whatever that entry names.
void registerFileTypes()
{
    const cData& data = app::Data();
    if (mReg::AssociationOf(data.IncExt()).isEmpty() || mReg::AssociationOf(data.FinExt()).isEmpty())
        mReg::RegisterFileTypes();
}

// Opens a game file; a file that cannot be opened is reported by the
// session and leaves the table empty, and never stops the start.
void playFile(const StartGameHooks& hooks, const QString& fileName, bool addToRecent)
{
    try {
        hooks.playFile(fileName, addToRecent);
    } catch (const std::exception& e) {
        qWarning("Game file \"%s\" not opened: %s", qPrintable(fileName), e.what());
    } catch (...) {
        qWarning("Game file \"%s\" not opened", qPrintable(fileName));
    }
}

void playUnfinishedGame(const StartGameHooks& hooks)
{
    playFile(hooks, app::Data().UnFinFile(), false);
}

}  // namespace

void CreateObjects(const Services& services) { app::Create(services); }

void SetupProduct()
{
    cData& data = app::Data();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    // Games are numbered from 1, so list entry 0 becomes game 1. The refresh waits until the whole
    // list has been set.
    const QStringList standardGames = cCustom::StandardGameNames();
    for (int i = 0; i < standardGames.size(); ++i)
        data.SetGame(qint16(i + 1), standardGames.at(i), false, 1);
    data.Refresh_NewGames();
}

// Joining with blanks puts together a path that was split at its spaces: "My" and "Game.qv" become
// "My Game.qv". No arguments give an empty string.
QString CommandLine(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed();
}

// Returns the names of the steps that threw, in running order; an empty list means that all of
// them finished. The second handler takes exceptions not derived from std::exception, which have
// no what() to log.
QStringList RunSteps(const QList<StartupStep>& steps)
{
    QStringList failed;
    for (const StartupStep& step : steps) {
        try {
            step.run();
        } catch (const std::exception& e) {
            qWarning("Step \"%s\" skipped: %s", qPrintable(step.name), e.what());
            failed.append(step.name);
        } catch (...) {
            qWarning("Step \"%s\" skipped", qPrintable(step.name));
            failed.append(step.name);
        }
    }
    return failed;
}

// Each job is a step of its own, so a failure in one menu costs that menu alone and the later
// steps still run.
QList<StartupStep> LoadSteps()
{
    return {
        {QStringLiteral("settings root"), [] { mRegistry::SetRoot(); }},
        {QStringLiteral("background"), [] { mCustomize::ApplyBackground(); }},
        {QStringLiteral("session start time"), rememberSessionStart},
        {QStringLiteral("first player"), makeFirstPlayer},
        {QStringLiteral("favourites menu"), [] { mFavorites::RebuildFavoritesMenu(); }},
        {QStringLiteral("recent menus"), [] { mRecent::RefreshRecentMenus(); }},
        {QStringLiteral("pending menu"), [] { mPending::RebuildPendingMenu(); }},
        {QStringLiteral("menus"), [] { mMenu::SetupMenus(); }},
        {QStringLiteral("toolbar"), [] { mToolbar::ApplyToolbar(); }},
        {QStringLiteral("background timer"), startBackgroundTimer},
        {QStringLiteral("file types"), registerFileTypes},
    };
}

// The list of failed steps is dropped here: the start goes on regardless, and the warnings in the
// log are the only record.
void LoadStep() { RunSteps(LoadSteps()); }

QString UnfinishedGameQuestion()
{
    return QStringLiteral("An unfinished game from previous session exists! If you start this game "
                          "then you will loose the previous Game.\n"
                          "Click 'Yes' to start this game or 'No' to start the previous game.");
}

void StartGameStep(const QString& commandLine, const StartGameHooks& hooks)
{
    // A command line of nothing but blanks counts as no file name.
    const QString fileName = commandLine.trimmed();
    const bool unfinished = mGeneral::UnFin.Get() == 1;
    if (fileName.isEmpty()) {
        if (unfinished)
            playUnfinishedGame(hooks);
        else
            hooks.showSelectDialog();
        return;
    }
    if (!unfinished) {
        playFile(hooks, fileName, true);
        return;
    }
    const MsgAnswer answer = app::Prompts().Message(UnfinishedGameQuestion(), MsgIcon::Question, MsgButtons::YesNo);
    // Only Yes gives up the unfinished game. Anything else resumes it and leaves the UnFin flag as
    // it was.
    if (answer == MsgAnswer::Yes) {
        playFile(hooks, fileName, true);
        mGeneral::UnFin.Save(0);
    } else {
        playUnfinishedGame(hooks);
    }
}

void ShutDownStep(const std::function<void()>& closeWindows)
{
    if (!app::IsCreated())
        return;
    // The game is unloaded before the windows close. Capturing closeWindows by reference is sound
    // because the steps run before this function returns; an empty function is passed over.
    const QList<StartupStep> steps = {
        {QStringLiteral("end the game"), [] { app::GamePlay().Unload(); }},
        {QStringLiteral("close help"), [] { app::Help().CloseAll(); }},
        {QStringLiteral("close windows"), [&closeWindows] { if (closeWindows) closeWindows(); }},
    };
    RunSteps(steps);
    // Release comes last because the steps above still use app::GamePlay() and app::Help(). It is
    // reached even when one of them throws.
    app::Release();
}

}  // namespace m_Main
