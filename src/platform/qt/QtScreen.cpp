/*
 * Turns the primary screen's pixel width into twips, 1920 pixels giving 28800, with FixedScreen
 * answering when there is no screen.
 */
#include "platform/qt/QtScreen.h"

#include "platform/Headless.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kTwipsPerPixel = 15;
}

int QtScreen::WidthTwips() const
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().width() * kTwipsPerPixel;
    return FixedScreen().WidthTwips();
}
