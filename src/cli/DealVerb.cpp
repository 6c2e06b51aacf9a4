// quorrel-cli deal NAME NUMBER
#include "cli/CliVerbs.h"

#include "core/App.h"
#include "core/TableSetup.h"
#include "core/GameCatalogue.h"
#include "game/NewGameNumber.h"
#include "engine/TablePrinter.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"

#include <cstdio>

namespace cli {

int Deal(const QStringList& args)
{
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorrel-cli deal NAME NUMBER\n");
        return kBadInput;
    }
    const QString& name = args.at(0);
    StartHeadless();
    int status = kDone;
    if (!app::catalogue().GameExists(name) || !app::definitions().Init(name)) {
        std::fprintf(stderr, "Unknown game: %s\n", qPrintable(name));
        status = kBadInput;
    } else {
        BuildTableLayout();
        // The number stays text, as a game number typed by the player does;
        // a text that is not a number is refused with a message on stderr.
        if (!CheckGameNumber(args.at(1)) || !app::table().Init(args.at(1))) {
            status = kBadInput;
        } else {
            if (!PrintLines(TableLines(app::table(), app::layout()))) status = kNotWritten;
        }
    }
    TellSettingsSetAside();
    app::Release();
    return status;
}

}  // namespace cli
