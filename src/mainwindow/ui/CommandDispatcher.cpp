#include "mainwindow/ui/CommandDispatcher.h"

#include "appearance/ui/frmAnimation.h"
#include "appearance/ui/frmBackGround.h"
#include "appearance/ui/frmCardDeck.h"
#include "core/App.h"
#include "core/cGamePlay.h"
#include "journal/ui/frmHistory.h"
#include "journal/ui/frmQuickMove.h"
#include "library/ui/frmAddtoFav.h"
#include "library/ui/frmGameStudio.h"
#include "library/ui/frmHotGames.h"
#include "library/ui/frmNewGameWizard.h"
#include "library/ui/frmOrgFav.h"
#include "library/ui/frmSelect.h"
#include "mainwindow/mCommands.h"
#include "mainwindow/ui/frmAbout.h"
#include "mainwindow/ui/frmAutoSave.h"
#include "mainwindow/ui/frmChoose.h"
#include "mainwindow/ui/frmPending.h"
#include "mainwindow/ui/frmSounds.h"
#include "mainwindow/ui/frmToolbar.h"
#include "platform/IMenuIcons.h"
#include "platform/cPictures.h"
#include "settings/ui/frmOptions.h"
#include "stats/ui/frmGameStat.h"
#include "stats/ui/frmHighScore.h"
#include "stats/ui/frmLogStat.h"
#include "stats/ui/frmPlayers.h"
#include "stats/ui/frmSesStat.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace {

using Opener = std::function<void(QWidget*)>;

// The studio windows show previews the picture component draws first.
Opener withPreviews(void (*open)(QWidget*))
{
    return [open](QWidget* owner) {
        app::Pictures().PreparePreviews();
        open(owner);
    };
}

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
    if (mCommands::Perform(key))
        return;
    const auto open = windows().constFind(key);
    if (open != windows().constEnd() && mCommands::MayOpen(key))
        (*open)(owner);
}

void DispatchEntryClick(int entryId)
{
    if (!app::IsCreated())
        return;
    const IMenuIcons& menu = app::MenuIcons();
    const QString key = menu.EntryKey(entryId);
    const QString text = menu.EntryText(key);
    // The entry carries its file or deal as its text, or else as its key.
    const QString target = text.isEmpty() ? key : text;
    cGamePlay& session = app::GamePlay();
    switch (menu.EntryCode(key)) {
    case kEntryRecentSaved:
    case kEntryRecentOpened: session.PlayFile(target, true); break;
    case kEntryRecentPlayed: session.PlayString(target); break;
    case kEntryPending: session.PlayPendFile(target); break;
    case kEntryFavorite: session.PlayFavFile(target); break;
    default: break;
    }
}
