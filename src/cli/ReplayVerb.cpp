// quorrel-cli replay FILE
#include "cli/CliVerbs.h"

#include "core/App.h"
#include "engine/TableLayout.h"
#include "engine/TablePrinter.h"
#include "engine/TableModel.h"
#include "storage/GameFile.h"
#include "game/GameFileReplay.h"

#include <cstdio>

namespace cli {

namespace {

// Gives one "name: value" line per header field, in the order of the list below. The names are
// printed exactly as written there, so renaming or moving an entry changes the output of the verb.
QStringList headerLines(const GameFileHeader& h)
{
    const QList<QPair<const char*, QString>> fields = {
        {"GameName", h.GameName},
        {"GameNo", h.GameNo.toString()},
        {"Time", QString::number(h.Time)},
        {"Moves", QString::number(h.Moves)},
        {"Score", QString::number(h.Score)},
        {"Percentage", QString::number(h.Percentage)},
        {"CreationDate", h.CreationDate},
        {"GOrder", QString::number(h.GOrder)},
        {"GBase", QString::number(h.GBase)},
        {"GCards", QString::number(h.GCards)},
        {"HOrder", QString::number(h.HOrder)},
        {"HSpace", QString::number(h.HSpace)},
        {"HPiles", QString::number(h.HPiles)},
        {"HAK", QString::number(h.HAK)},
        {"HMulti", QString::number(h.HMulti)},
        {"RPiles", QString::number(h.RPiles)},
        {"RCards", QString::number(h.RCards)},
        {"MOrder", QString::number(h.MOrder)},
        {"Suits", QString::number(h.Suits)},
    };
    QStringList lines;
    for (const auto& [name, value] : fields) lines << QLatin1String(name) + QStringLiteral(": ") + value;
    return lines;
}

}  // namespace

int Replay(const QStringList& args)
{
    // Checked before StartHeadless(), so this early return has nothing to release.
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorrel-cli replay FILE\n");
        return kBadInput;
    }
    StartHeadless();
    GameFile file;
    GameFileCheck check = ReadGameFile(args.at(0), file);
    // The moves are redone only when the file could be read, and check keeps the first problem, so
    // one message below serves both stages. The replay leaves its outcome on app::table(), which
    // is then printed; after a failure at either stage nothing goes to standard output.
    if (check.ok()) check = ReplayGameFile(file);
    int status = kDone;
    if (!check.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(GameFileProblemMessage(args.at(0), check)));
        status = kBadInput;
    } else if (!PrintLines(headerLines(file.header) + TableLines(app::table(), app::layout()))) {
        status = kNotWritten;
    }
    // Needs the settings store, so it comes before Release(). Its result is not used: lost
    // settings are told but leave the status as it is.
    TellSettingsSetAside();
    app::Release();
    return status;
}

}  // namespace cli
