#pragma once
// Points HOME and the XDG folders at a temporary folder, so that a
// benchmark never touches a real player's settings or games, and runs Qt
// headless. Call before the application object is made.
#include <QByteArray>
#include <QTemporaryDir>

inline void UseTemporaryHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
