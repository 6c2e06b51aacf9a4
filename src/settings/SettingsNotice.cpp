/*
 * Words the two warnings about the settings file and shows one of them. ReportSetAsideStore asks
 * the store's backend for the name of a file set aside and stays silent when that is empty;
 * NotKeptMessage only builds its text and leaves the showing to its caller.
 */
#include "settings/Settings.h"

#include "core/App.h"
#include "platform/IPrompts.h"
#include "platform/ISettingsBackend.h"
#include "storage/SettingsStore.h"

namespace Settings {

QString SetAsideMessage(const QString& keptAs)
{
    return QStringLiteral("The settings file could not be read, so the program starts with its default "
                          "settings.\nThe unreadable file was kept as \"")
        + keptAs + QStringLiteral("\".");
}

QString NotKeptMessage(const QString& problem)
{
    QString text = QStringLiteral("Your settings cannot be kept.");
    // An empty problem is left out together with its line break, so no blank line appears.
    if (!problem.isEmpty())
        text += QLatin1Char('\n') + problem;
    return text + QStringLiteral("\nThe program goes on with the settings it has now, but changes made from now "
                                 "on are lost when it closes.");
}

void ReportSetAsideStore()
{
    const QString keptAs = app::settingsStore().Backend().TakeSetAsideNotice();
    if (!keptAs.isEmpty())
        app::prompts().Message(SetAsideMessage(keptAs), MsgIcon::Warning, MsgButtons::Ok);
}

}  // namespace Settings
