#pragma once
// Section "BackGround": the background of the table and the card deck.
// Getters apply the read rules: indexes outside the picture component's
// range and files or folders that have gone fall back as noted.
#include "settings/Setting.h"

#include <QString>
#include <QtGlobal>

namespace BackgroundSettings {

inline constexpr const char* Section = "BackGround";

// Background mode 0..5 (textures, colours, pictures, schemes, custom
// images, image folder).
inline constexpr IntSetting BackIndex{Section, "BackIndex", 1};
// Not 0: fade the colour to black.
inline constexpr IntSetting FadeIndex{Section, "FadeIndex", 1};
// Not 0: tile pictures.
inline constexpr IntSetting EnableTile{Section, "EnableTile", 1};
// Change interval 0..5 (none, 5 s, 15 s, 1 min, every game, once per run).
inline constexpr IntSetting WPTimerValue{Section, "WPTimerValue", 4};

// Called as every game starts: changes the background picture when the
// change interval is 4 (every game).
void ChangeBackgroundForNewGame();

// Default 1; outside 1..TextureCount reads as 1.
qint16 GetTextureIndex();
void SaveTextureIndex(qint16 index);
// Default 7; outside 1..ColorCount reads as 1.
qint16 GetColorIndex();
void SaveColorIndex(qint16 index);
// Default 1; above LargePictureCount or below 0 reads as 1 (0 stays 0).
qint16 GetImageIndex();
void SaveImageIndex(qint16 index);
// Default 7; outside 1..DeckCount reads as 7.
qint16 GetDeckIndex();
void SaveDeckIndex(qint16 index);

// Default the default colour scheme; a missing file reads as the default
// scheme, which is created first when missing.
QString GetSchemeFile();
void SaveSchemeFile(const QString& path);
// Default the default custom image; a missing file, or one not in the
// custom images list ("LIST0"), reads as the default custom image.
QString GetCustImageFile();
void SaveCustImageFile(const QString& path);
// Default the default custom image; a missing file reads as it.
QString GetImageFolderFile();
void SaveImageFolderFile(const QString& path);
// Default the user's documents folder; a missing folder reads as it.
QString GetCustImageInitDir();
void SaveCustImageInitDir(const QString& folder);

// ---- The painted background ----
// Paints the stored background on the table, then restarts the background
// timer.
void ApplyBackground();
// Paints a random background of the stored mode, storing nothing.
void ChangeBackground();
// Runs the background timer at the stored change interval, or stops it.
void StartBackgroundTimer();

}  // namespace BackgroundSettings
