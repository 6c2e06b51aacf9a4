#include "app/Lifecycle.h"

#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "text/DateText.h"
#include "game/Game.h"
#include "settings/GeneralSettings.h"
#include "library/Favorites.h"
#include "library/RecentSlots.h"
#include "mainwindow/MenuEntries.h"
#include "library/PendingList.h"
#include "mainwindow/ToolbarButtons.h"
#include "game/GameFileReplay.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/SetAsideName.h"
#include "stats/ScoreStore.h"
#include "storage/GameFile.h"
#include "platform/IHelpViewer.h"
#include "platform/IPrompts.h"
#include "settings/FileTypes.h"
#include "settings/OptionSettings.h"
#include "settings/Settings.h"
#include "stats/PlayerSettings.h"

#include <QDebug>

#include <exception>

namespace Lifecycle {

namespace {

// The background changes once per run in this mode.
constexpr qint16 kChangeOncePerRun = 5;

void rememberSessionStart()
{
    app::catalogue().SetSesStartTime(GeneralDateText(app::clock().Now()));
}

void makeFirstPlayer()
{
    if (PlayerSettings::PlayerCount() == 0)
        PlayerSettings::SetPlayerName(1, QString::fromLatin1(FirstPlayerName), true);
}

void startBackgroundTimer()
{
    BackgroundSettings::StartBackgroundTimer();
    if (BackgroundSettings::WPTimerValue.Get() == kChangeOncePerRun)
        BackgroundSettings::ChangeBackground();
}

void registerFileTypes()
{
    const GameCatalogue& data = app::catalogue();
    if (FileTypes::AssociationOf(data.IncExt()).isEmpty() || FileTypes::AssociationOf(data.FinExt()).isEmpty())
        FileTypes::RegisterFileTypes();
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

// True when the unfinished game of the last run is there but damaged: it
// is set aside once, as "Unfin.qv0.broken", and the player told so, so that
// the same error does not come back at every start.
bool unfinishedGameDamaged()
{
    IFileSystem& files = app::fileSystem();
    const QString path = app::catalogue().UnFinFile();
    if (!files.FileExists(path)) return false;
    GameFile file;
    GameFileCheck check = ReadGameFile(path, file);
    if (check.ok()) check = CheckGameFile(file);
    if (check.ok()) return false;
    QString text = GameFileProblemMessage(path, check);
    // A file that cannot be opened now may open later; a damaged one never.
    if (check.problem != GameFileProblem::Unreadable) {
        GeneralSettings::UnFin.Save(0);
        GeneralSettings::UnFinKept.Save(0);
        const QString target = SetAsideName(path, [&files](const QString& name) { return files.FileExists(name); });
        if (files.Rename(path, target))
            text += QStringLiteral("\nThe unfinished game was set aside as \"%1\".").arg(target);
    }
    app::prompts().Message(text, MsgIcon::Warning, MsgButtons::Ok);
    return true;
}

void playUnfinishedGame(const StartGameHooks& hooks)
{
    if (!unfinishedGameDamaged()) playFile(hooks, app::catalogue().UnFinFile(), false);
}

// The last run recorded the kept game (the line named before it was
// appended ends the score file) or put it aside in the pending list (the
// file named before it was written is there), and stopped before letting it
// go: it is let go now, neither restored nor recorded again.
bool keptGameLeft()
{
    const QString where = GeneralSettings::UnFinLeft.Get();
    if (where.isEmpty()) return false;
    if (where.startsWith(app::catalogue().PendingFolder() + QLatin1Char('/')))
        return app::fileSystem().FileExists(where);
    return app::scores().LastLineIs(where);
}

void letKeptGameGo()
{
    GeneralSettings::UnFin.Save(0);
    GeneralSettings::UnFinKept.Save(0);
    GeneralSettings::UnFinLeft.Save(QString());
    app::fileSystem().DeleteFile(app::catalogue().UnFinFile());
}

// The last run ended without its shut-down (a crash, a power cut) while a
// game was in play, and the player does not keep unfinished games: the
// game is ended now as the shut-down would have ended it, recorded as lost
// and saved automatically.
void endCrashedGame()
{
    Game& session = app::game();
    const QString path = app::catalogue().UnFinFile();
    if (!app::fileSystem().FileExists(path) || unfinishedGameDamaged()) return;
    if (session.PlayFile(path, false)) {
        session.EndGame(false, true);
        session.ClearArea();
    }
}

}  // namespace

void CreateObjects(const Services& services) { app::Create(services); }

void SetupProduct()
{
    GameCatalogue& data = app::catalogue();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    const QStringList standardGames = Definitions::StandardGameNames();
    for (int i = 0; i < standardGames.size(); ++i)
        data.SetGame(qint16(i + 1), standardGames.at(i), false, 1);
    data.Refresh_NewGames();
}

QString CommandLine(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed();
}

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

QList<StartupStep> LoadSteps()
{
    return {
        {QStringLiteral("settings root"), [] { Settings::SetRoot(); }},
        {QStringLiteral("settings file"), [] { Settings::ReportSetAsideStore(); }},
        {QStringLiteral("background"), [] { BackgroundSettings::ApplyBackground(); }},
        {QStringLiteral("session start time"), rememberSessionStart},
        {QStringLiteral("first player"), makeFirstPlayer},
        {QStringLiteral("favourites menu"), [] { Favorites::RebuildFavoritesMenu(); }},
        {QStringLiteral("recent menus"), [] { RecentSlots::RefreshRecentMenus(); }},
        {QStringLiteral("pending menu"), [] { PendingList::RebuildPendingMenu(); }},
        {QStringLiteral("menus"), [] { MenuEntries::SetupMenus(); }},
        {QStringLiteral("toolbar"), [] { ToolbarButtons::ApplyToolbar(); }},
        {QStringLiteral("background timer"), startBackgroundTimer},
        {QStringLiteral("file types"), registerFileTypes},
    };
}

void LoadStep() { RunSteps(LoadSteps()); }

QString UnfinishedGameQuestion()
{
    return QStringLiteral("An unfinished game from previous session exists! If you start this game "
                          "then you will loose the previous Game.\n"
                          "Click 'Yes' to start this game or 'No' to start the previous game.");
}

void StartGameStep(const QString& commandLine, const StartGameHooks& hooks)
{
    const QString fileName = commandLine.trimmed();
    // A game kept against a crash comes back as a kept unfinished game
    // would, or ends as the shut-down would have ended it.
    bool unfinished = GeneralSettings::UnFin.Get() == 1;
    if (GeneralSettings::UnFinKept.Get() == 1) {
        if (keptGameLeft()) {
            letKeptGameGo();
            unfinished = false;
        } else if (OptionSettings::GameSave.Get() == 1) {
            unfinished = true;
        } else {
            try {
                endCrashedGame();
            } catch (...) {
                qWarning("The game of the last run could not be ended");
            }
            GeneralSettings::UnFinKept.Save(0);
            unfinished = false;
        }
    }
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
    const MsgAnswer answer = app::prompts().Message(UnfinishedGameQuestion(), MsgIcon::Question, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes) {
        playFile(hooks, fileName, true);
        GeneralSettings::UnFin.Save(0);
    } else {
        playUnfinishedGame(hooks);
    }
}

void ShutDownStep(const std::function<void()>& closeWindows)
{
    if (!app::IsCreated())
        return;
    const QList<StartupStep> steps = {
        {QStringLiteral("end the game"), [] { app::game().Unload(); }},
        {QStringLiteral("close help"), [] { app::help().CloseAll(); }},
        {QStringLiteral("close windows"), [&closeWindows] { if (closeWindows) closeWindows(); }},
    };
    RunSteps(steps);
    app::Release();
}

}  // namespace Lifecycle
