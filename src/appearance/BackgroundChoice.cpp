/*
 * Gathers the background settings into one value, stores it back and turns it into something the
 * table can paint. One reader serves both uses: the full choice, and the reduced one that holds
 * just what the stored mode needs. Background() picks the source by mode and passes colours and
 * pictures to the builders in backgrounds; an unreadable scheme or picture comes out as an empty
 * result that the caller has to handle.
 */
#include "appearance/BackgroundChoice.h"

#include "appearance/BackgroundPicture.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/ColorScheme.h"
#include "core/App.h"
#include "platform/Pictures.h"

#include <cmath>

namespace {

BackgroundChoice storedChoice(bool everything)
{
    using namespace BackgroundSettings;
    BackgroundChoice c;
    c.mode = BackIndex.Get();
    // A part that is not wanted keeps its default from the struct: with mode 1 stored, colour and
    // fade are read, while texture stays 1 and the file paths stay empty. Such a reduced choice
    // must not be passed to Store, which would write those defaults over the saved values.
    const auto wanted = [&](int mode) { return everything || c.mode == mode; };
    if (wanted(BackgroundChoice::TextureMode))
        c.texture = GetTextureIndex();
    if (wanted(BackgroundChoice::ColorMode)) {
        c.color = GetColorIndex();
        c.fade = FadeIndex.Get() != 0;
    }
    if (wanted(BackgroundChoice::PictureMode))
        c.image = GetImageIndex();
    if (wanted(BackgroundChoice::SchemeMode))
        c.schemeFile = GetSchemeFile();
    if (wanted(BackgroundChoice::CustomImageMode))
        c.custImageFile = GetCustImageFile();
    if (wanted(BackgroundChoice::ImageFolderMode))
        c.imageFolderFile = GetImageFolderFile();
    // Read in either case, because tiling matters to three of the modes and the interval to none
    // in particular.
    c.tile = EnableTile.Get() != 0;
    c.interval = WPTimerValue.Get();
    return c;
}

}  // namespace

BackgroundChoice BackgroundChoice::Stored() { return storedChoice(true); }
BackgroundChoice BackgroundChoice::StoredForPainting() { return storedChoice(false); }

void BackgroundChoice::Store() const
{
    using namespace BackgroundSettings;
    // The casts narrow the int fields to 16 bits, so a value outside -32768 to 32767 would not be
    // stored as it is.
    BackIndex.Save(qint16(mode));
    EnableTile.Save(tile ? 1 : 0);
    SaveTextureIndex(qint16(texture));
    SaveColorIndex(qint16(color));
    FadeIndex.Save(fade ? 1 : 0);
    SaveImageIndex(qint16(image));
    SaveSchemeFile(schemeFile);
    SaveCustImageFile(custImageFile);
    SaveImageFolderFile(imageFolderFile);
    WPTimerValue.Save(qint16(interval));
}

std::optional<TableBackground> BackgroundChoice::Background() const
{
    Pictures& pictures = app::pictures();
    switch (mode) {
    case TextureMode:
        return TableBackground::Tiled(pictures.Texture(texture));
    case ColorMode:
        return backgrounds::ColorBackground(color, fade);
    case PictureMode:
        return backgrounds::PictureBackground(pictures.LargePicture(image), tile);
    case SchemeMode:
        if (const std::optional<ColorScheme> scheme = colorschemes::Read(schemeFile))
            return TableBackground::Gradient(scheme->Top(), scheme->Bottom());
        return std::nullopt;
    case CustomImageMode:
        return backgrounds::PictureBackground(backgroundpicture::Load(custImageFile), tile);
    case ImageFolderMode:
        return backgrounds::PictureBackground(backgroundpicture::Load(imageFolderFile), tile);
    default:
        return std::nullopt;
    }
}

namespace backgrounds {

TableBackground ColorBackground(int color, bool fade)
{
    const QColor top = app::pictures().ColorValue(color);
    // Without fading, both ends of the gradient have the same colour, which gives a plain surface
    // with no separate kind of background.
    return TableBackground::Gradient(top, fade ? QColor(Qt::black) : top);
}

TableBackground DefaultBackground()
{
    constexpr int kDefaultColor = 7;
    return ColorBackground(app::pictures().ColorCount() >= kDefaultColor ? kDefaultColor : 1, true);
}

std::optional<TableBackground> PictureBackground(const QImage& picture, bool tile)
{
    if (picture.isNull())
        return std::nullopt;
    return tile ? TableBackground::Tiled(picture) : TableBackground::Centered(picture);
}

int TimerInterval(int value)
{
    // Value 4 gives 0 because that change comes with each new game, through
    // ChangeBackgroundForNewGame, and not from the timer.
    switch (value) {
    case 1: return 5000;
    case 2: return 15000;
    case 3: return 60000;
    default: return 0;
    }
}

// With count 7, r = 0 gives 1, r = 0.5 gives floor(4.5) = 4 and r = 0.99 gives floor(7.93) = 7. A
// count of 0 still gives 1.
int PickNumber(int count, double r) { return int(std::floor(count * r + 1)); }
// With count 7, r = 0.5 gives floor(3.5) = 3. A count of 0 gives position 0, which no empty list
// has, so callers must check for an empty list first.
int PickPosition(int count, double r) { return int(std::floor(count * r)); }

}  // namespace backgrounds
