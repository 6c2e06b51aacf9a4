#pragma once
// Everything the background dialog chooses, read from the settings (with
// their read rules) or stored back, and the background it paints.
#include "platform/TableBackground.h"

#include <QString>

#include <optional>

struct BackgroundChoice {
    enum Mode { TextureMode = 0, ColorMode, PictureMode, SchemeMode, CustomImageMode, ImageFolderMode };
    static constexpr int kModeCount = 6;

    int mode = ColorMode;
    int texture = 1;
    int color = 7;
    bool fade = true;
    int image = 1;
    QString schemeFile;
    QString custImageFile;
    QString imageFolderFile;
    bool tile = true;
    int interval = 4;  // WPTimerValue

    // The stored choice; the files are the getters' (so the default scheme
    // and the default custom image exist afterwards).
    static BackgroundChoice Stored();
    // The same, reading only what the stored mode paints (the other files
    // are neither looked at nor created): what painting the table needs.
    static BackgroundChoice StoredForPainting();
    // Stores every part of the choice.
    void Store() const;

    // The background of the chosen mode; nothing when its scheme or picture
    // cannot be read, and for a mode outside 0 to 5.
    std::optional<TableBackground> Background() const;
};

namespace backgrounds {

// What a fresh installation shows, and what is shown when the chosen
// background cannot be: colour 7 (colour 1 when there are fewer) fading to
// black.
TableBackground DefaultBackground();

TableBackground ColorBackground(int color, bool fade);
// A picture tiled or centred; nothing for a null picture.
std::optional<TableBackground> PictureBackground(const QImage& picture, bool tile);

// The change interval of the background timer in ms for a "WPTimerValue";
// 0 when the timer does not run.
int TimerInterval(int value);

// The random pick of ChangeBackground for a fraction r in [0, 1): a
// number 1 to count (builtIn) or a position 0 to count - 1 (lists).
int PickNumber(int count, double r);
int PickPosition(int count, double r);

// ChangeBackground with a given fraction.
void ChangeBackgroundWith(double r);

}  // namespace backgrounds
