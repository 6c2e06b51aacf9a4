/*
 * Opens a game's rules or the help with a sound; an open rules window is told to close before Init
 * changes the definition, and the new one is requested after it.
 */
#include "library/RulesAndHelp.h"

#include "appearance/SoundEvents.h"
#include "core/App.h"
#include "core/Definitions.h"
#include "core/WindowRequests.h"
#include "platform/IHelpViewer.h"

namespace RulesAndHelp {

void ShowRules(const QString& gName, bool modal)
{
    emit app::windowRequests().RulesClosing();
    app::definitions().Init(gName);
    emit app::windowRequests().RulesWanted(gName, modal);
    app::sounds().Rules();
}

void ShowContents()
{
    app::help().ShowTopic(QString());
    app::sounds().Contents();
}

}  // namespace RulesAndHelp
