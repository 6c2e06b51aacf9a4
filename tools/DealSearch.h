#pragma once
// The frame of the helper programs that look for a deal to show in the
// screenshot scripts: a private home, the long-lived objects with the
// standard games, and a walk over "Klondike" deals 1 to 400 until one
// serves. Header only: build_helper compiles one file per helper.
#include "core/App.h"
#include "game/Game.h"
#include "settings/OptionSettings.h"
#include "support/ProgramFolders.h"
#include "support/TableFixture.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <cstdio>
#include <functional>

// Calls `serves` with each deal dealt and OUTPUT, the file named on the
// command line; it returns 0 when it wrote the file, 1 on a failure, and -1
// to go on to the next deal. `none` is said when no deal served.
inline int SearchDeals(int argc, char** argv, const char* usage, bool autoplay, const char* none,
                       const std::function<int(int number, const QString& output)>& serves)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    TestHome home;
    QGuiApplication application(argc, argv);
    TableFixture table;
    SetupCatalogue();
    OptionSettings::AutoPlay.Save(autoplay ? 1 : 0);
    for (int number = 1; number <= 400; ++number) {
        if (!app::game().PlayNumber(QStringLiteral("Klondike"), number)) return 1;
        const int result = serves(number, output);
        if (result >= 0) return result;
    }
    std::fprintf(stderr, "%s\n", none);
    return 1;
}
