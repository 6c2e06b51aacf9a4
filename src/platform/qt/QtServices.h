#pragma once
// The platform services of the windowed program, made once by the entry
// point and handed to the long-lived objects.
#include "platform/IniSettingsBackend.h"
#include "platform/Services.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtPrompts.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSoundPlayer.h"

class QWidget;

class QtServices {
public:
    QtPrompts prompts;
    QtHelpViewer help;
    QtScreen screen;
    QtSoundPlayer sound;
    IniSettingsBackend settings;

    // The services as the long-lived objects take them; the clock and the
    // table surface are not given here.
    Services AsServices();

    // The window that owns every dialog and the help window.
    void SetOwner(QWidget* owner);
};
