// Painting the table's background: the stored one, a random one of the
// stored mode, and the timer that changes it.
#include "appearance/BackgroundChoice.h"
#include "appearance/BackgroundPicture.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/ColorScheme.h"
#include "appearance/CustomImageList.h"
#include "core/App.h"
#include "core/WindowRequests.h"
#include "platform/IFileSystem.h"
#include "platform/Pictures.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace backgrounds {

namespace {

// The stored choice with one item picked at random; nothing when there is
// nothing to pick from.
std::optional<BackgroundChoice> randomChoice(double r)
{
    // Only the part of the stored mode is filled in, which is enough because Background() looks at
    // no other mode's part. The rest of the choice, such as fade or tile, stays as stored.
    BackgroundChoice c = BackgroundChoice::StoredForPainting();
    Pictures& pictures = app::pictures();
    switch (c.mode) {
    case BackgroundChoice::TextureMode:
        // Built-in items are numbered from 1, hence PickNumber: with 12 textures and r = 0.5 the
        // pick is floor(12 * 0.5 + 1) = 7.
        c.texture = PickNumber(pictures.TextureCount(), r);
        return c;
    case BackgroundChoice::ColorMode:
        c.color = PickNumber(pictures.ColorCount(), r);
        return c;
    case BackgroundChoice::PictureMode:
        c.image = PickNumber(pictures.LargePictureCount(), r);
        return c;
    case BackgroundChoice::SchemeMode: {
        const QStringList names = colorschemes::Names();
        // For an empty list PickPosition would still give 0, and at(0) would be out of range.
        if (names.isEmpty())
            return std::nullopt;
        c.schemeFile = colorschemes::PathOf(names.at(PickPosition(int(names.size()), r)));
        return c;
    }
    case BackgroundChoice::CustomImageMode: {
        const QStringList entries = CustomImageList::Entries();
        if (entries.isEmpty())
            return std::nullopt;
        // PickNumber counts from 1 and the list from 0: with 4 entries and r = 0.8 the number is
        // floor(4.2) = 4, which is position 3, the last entry.
        c.custImageFile = entries.at(PickNumber(int(entries.size()), r) - 1);
        return c;
    }
    case BackgroundChoice::ImageFolderMode: {
        // The stored file only tells which folder to pick from. If it has gone, the getter has put
        // the default custom image in its place, so the pick comes from that picture's folder.
        const QString folder = QFileInfo(c.imageFolderFile).absolutePath();
        const QStringList files = backgroundpicture::FolderPictures(folder);
        if (files.isEmpty())
            return std::nullopt;
        c.imageFolderFile = JoinPath(folder, files.at(PickPosition(int(files.size()), r)));
        return c;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

// The fraction comes from the caller, so the same r picks the same item as long as the settings
// and lists stay the same. There is one try: no second item is picked when the first cannot be
// shown.
void ChangeBackgroundWith(double r)
{
    // A pick that cannot be shown leaves the background as it is.
    if (const std::optional<BackgroundChoice> c = randomChoice(r))
        if (const std::optional<TableBackground> background = c->Background())
            app::windowRequests().ShowBackground(*background);
}

}  // namespace backgrounds

namespace BackgroundSettings {

void ApplyBackground()
{
    const BackgroundChoice choice = BackgroundChoice::StoredForPainting();
    // Unlike the random change, this paints in every case: a scheme or picture that cannot be read
    // is replaced by the default background.
    app::windowRequests().ShowBackground(choice.Background().value_or(backgrounds::DefaultBackground()));
    // Comes after the background is built, because building it asks this same object for textures,
    // colours and pictures.
    app::pictures().ReleaseAppearance();
    StartBackgroundTimer();
}

void ChangeBackground()
{
    // generateDouble gives a value from 0 up to but not including 1, the range the pick functions
    // need to stay within their count.
    backgrounds::ChangeBackgroundWith(QRandomGenerator::global()->generateDouble());
}

void StartBackgroundTimer()
{
    // Sent even when no timer is wanted, so that a running one can be stopped: a stored 2 sends
    // 15000, a stored 4 sends 0.
    emit app::windowRequests().WallPaperTimerWanted(backgrounds::TimerInterval(WPTimerValue.Get()));
}

}  // namespace BackgroundSettings
