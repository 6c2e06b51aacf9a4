#pragma once
// The program's large drawn pictures: the splash artwork and the default
// custom background picture.
#include <QImage>
#include <QList>
#include <QSize>

namespace splashart {

// The splash window is 365 x 245 pixels; the artwork fills its top and
// leaves a band below for the version.
constexpr QSize kSplashSize(365, 205);
constexpr QSize kSplashCardSize(78, 106);
constexpr QSize kCustomImageSize(640, 480);

// The cards (pictures of kSplashCardSize, left to right) fanned over green
// baize, with the title "Quorrel".
QImage Splash(const QList<QImage>& fannedCards);

// A calm blue-green picture strewn with faint suit symbols; opaque, so it
// can be saved as a bitmap.
QImage CustomImage();

}  // namespace splashart
