/*
 * Routes a command key or a clicked menu entry to what it stands for. DispatchCommand first offers
 * the key to CommandActions and, if that declines, looks for a window opener in a table.
 * DispatchEntryClick serves the entries that name a game or a file: it resolves the entry id to a
 * key, a text and a code, and the code picks the way the session plays it.
 */
#include "mainwindow/ui/CommandDispatcher.h"

#include "appearance/ui/AnimationDialog.h"
#include "appearance/ui/BackgroundDialog.h"
#include "appearance/ui/CardDeckDialog.h"
#include "core/App.h"
#include "game/Game.h"
#include "journal/ui/HistoryWindow.h"
#include "journal/ui/MovesManagerWindow.h"
#include "library/ui/AddFavoriteDialog.h"
#include "library/ui/GameEditorWindow.h"
#include "library/ui/HotGamesDialog.h"
#include "library/ui/NewGameWizard.h"
#include "library/ui/OrganizeFavoritesDialog.h"
#include "library/ui/SelectDialog.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/ui/AboutDialog.h"
#include "mainwindow/ui/AutoSaveDialog.h"
#include "mainwindow/ui/NumberChooserDialog.h"
#include "mainwindow/ui/PendingDialog.h"
#include "mainwindow/ui/SoundsDialog.h"
#include "mainwindow/ui/ToolbarDialog.h"
#include "platform/IMenuIcons.h"
#include "platform/Pictures.h"
#include "settings/ui/OptionsDialog.h"
#include "stats/ui/GameStatisticsWindow.h"
#include "stats/ui/HighScoresWindow.h"
#include "stats/ui/LogStatisticsWindow.h"
#include "stats/ui/PlayersDialog.h"
#include "stats/ui/SessionStatisticsWindow.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace {

using Opener = std::function<void(QWidget*)>;

// The studio windows show previews the picture component draws first.
Opener withPreviews(void (*open)(QWidget*))
{
    // The function pointer is captured by value, because the opener is kept in the table long
    // after withPreviews has returned. The previews are prepared at each opening, not when the
    // table is built.
    return [open](QWidget* owner) {
        app::pictures().PreparePreviews();
        open(owner);
    };
}

// Built on the first call and kept. An opener gets the owner window at call time; "Exit" calls
// close on it directly, so that key needs an owner that is not null.
const QHash<QString, Opener>& windows()
{
    static const QHash<QString, Opener> table = {
        {"Select", ShowSelectDialog},
        {"SelNum", ShowNumberChooser},
        {"Exit", [](QWidget* owner) { owner->close(); }},
        {"MovesMan", ShowMovesManager},
        {"AddFav", ShowAddToFavoritesDialog},
        {"OrgFav", ShowOrganizeFavoritesDialog},
        {"OrgPend", ShowPendingDialog},
        {"HighScore", ShowHighScoreDialog},
        {"LogStat", ShowLogStatDialog},
        {"GameStat", ShowGameStatDialog},
        {"SessionStat", ShowSessionStatDialog},
        {"Toolbar", ShowToolbarDialog},
        {"Sounds", ShowSoundsDialog},
        {"Animation", ShowAnimationDialog},
        {"Background", ShowBackgroundDialog},
        {"Deck", ShowCardDeckDialog},
        {"Players", ShowPlayersDialog},
        {"AutoSave", ShowAutoSaveDialog},
        {"Hot", ShowHotGamesDialog},
        {"History", ShowHistoryDialog},
        {"Options", ShowOptionsDialog},
        {"Editor", withPreviews(ShowGameStudio)},
        {"Wizard", withPreviews(ShowNewGameWizard)},
        {"About", ShowAboutDialog},
    };
    return table;
}

}  // namespace

void DispatchCommand(QWidget* owner, const QString& key)
{
    // Actions come first: a key that Perform accepts never reaches the window table, even if it
    // were listed there too.
    if (CommandActions::Perform(key))
        return;
    const auto open = windows().constFind(key);
    // MayOpen is asked only for a key that has a window. A key found nowhere, or one whose window
    // may not open now, is dropped without a message.
    if (open != windows().constEnd() && CommandActions::MayOpen(key))
        (*open)(owner);
}

void DispatchEntryClick(int entryId)
{
    // The accessors below need the application objects, so a click that comes before they exist is
    // ignored.
    if (!app::IsCreated())
        return;
    const IMenuIcons& menu = app::menuIcons();
    // The id gives the key, and the key in turn gives both the text and the code.
    const QString key = menu.EntryKey(entryId);
    const QString text = menu.EntryText(key);
    // The entry carries its file or deal as its text, or else as its key.
    const QString target = text.isEmpty() ? key : text;
    Game& session = app::game();
    switch (menu.EntryCode(key)) {
    case kEntryRecentSaved:
    // Recently saved and recently opened entries both name a file and are played the same way.
    case kEntryRecentOpened: session.PlayFile(target, true); break;
    // A recently played entry goes to PlayString instead, as its target describes a deal and not a
    // file.
    case kEntryRecentPlayed: session.PlayString(target); break;
    case kEntryPending: session.PlayPendFile(target); break;
    case kEntryFavorite: session.PlayFavFile(target); break;
    // Entries with any other code start nothing here.
    default: break;
    }
}
