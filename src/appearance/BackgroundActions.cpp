/*
 * Carries out the scheme and custom picture buttons as short conversations: check, ask or tell
 * through the prompts, then change what is stored. The result is a path or a flag, so the caller
 * can tell a finished action from a cancelled or refused one. Schemes are files that are written
 * and deleted here, while custom images are only entries in a list.
 */
#include "appearance/BackgroundActions.h"

#include "appearance/BackgroundPicture.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/CustomImageList.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "text/Names.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"

#include <QFileInfo>

namespace BackgroundActions {

namespace {

const QString kSchemeTitle = QStringLiteral("Color Schemes");

// Both paths are made absolute first, so a relative and a full spelling of one file match, and
// letter case is ignored. Links are not followed.
bool samePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<QString> SaveSchemeAs(const ColorScheme& scheme)
{
    IPrompts& prompts = app::prompts();
    QString name;
    // Only an invalid name asks again; cancelling, or entering nothing but blanks, ends the save
    // without a message.
    for (;;) {
        if (!prompts.Input(QStringLiteral("Please Enter a Name"), kSchemeTitle, QStringLiteral("Color Scheme 1"), name))
            return std::nullopt;
        name = name.trimmed();
        if (name.isEmpty())
            return std::nullopt;
        // One or two dots alone stand for folders in a path, so they are refused here along with
        // the names IsValidName rejects.
        if (IsValidName(name) && name != QLatin1String(".") && name != QLatin1String(".."))
            break;
        prompts.Message(QStringLiteral("Name should not contain these characters : /\\:*?\"<>|"), MsgIcon::Error,
                        MsgButtons::Ok);
    }
    const QString path = colorschemes::PathOf(name);
    if (app::fileSystem().FileExists(path)
        && prompts.Message(QStringLiteral("A scheme already exists with the name \"") + name
                               + QStringLiteral("\". Do you want to overwrite ?"),
                           MsgIcon::Error, MsgButtons::YesNo)
            != MsgAnswer::Yes)
        return std::nullopt;
    if (!colorschemes::Write(path, scheme)) {
        prompts.Message(QStringLiteral("The colour scheme \"") + name + QStringLiteral("\" could not be saved."),
                        MsgIcon::Error, MsgButtons::Ok);
        return std::nullopt;
    }
    return path;
}

bool DeleteScheme(const QString& path)
{
    // The default scheme is what GetSchemeFile falls back to when the stored file has gone, so it
    // is kept from deletion.
    if (samePath(path, app::catalogue().DefaultSchemeFile())) {
        app::prompts().Message(QStringLiteral("Default Scheme cannot be deleted."), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return app::fileSystem().DeleteFile(path);
}

std::optional<QString> AddCustomImage()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Add Picture");
    request.filter = backgroundpicture::DialogFilter();
    request.initialDir = BackgroundSettings::GetCustImageInitDir();
    const QString path = app::prompts().OpenFile(request);
    if (path.isEmpty() || !app::fileSystem().FileExists(path))
        return std::nullopt;
    // Add fails both for a duplicate and for a full list, and Holds tells them apart. A picture
    // listed already gives its path back without a message, as if just added; a full list gives
    // the message and nothing. The folder to browse next is stored only after a new entry.
    if (!CustomImageList::Add(path)) {
        if (!CustomImageList::Holds(path))
            app::prompts().Message(QStringLiteral("The list holds ten pictures already. Remove one to make room."),
                                   MsgIcon::Information, MsgButtons::Ok);
        return CustomImageList::Holds(path) ? std::optional<QString>(path) : std::nullopt;
    }
    BackgroundSettings::SaveCustImageInitDir(QFileInfo(path).absolutePath());
    return path;
}

bool RemoveCustomImage(const QString& path)
{
    const QString fallback = app::catalogue().DefaultCustImageFile();
    if (samePath(path, fallback)) {
        app::prompts().Message(QStringLiteral("Default Picture cannot be deleted."), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    CustomImageList::Remove(path);
    // The stored picture goes back to the default whichever entry was removed, so the setting
    // cannot go on naming a picture that has left the list.
    BackgroundSettings::SaveCustImageFile(fallback);
    return true;
}

}  // namespace BackgroundActions
