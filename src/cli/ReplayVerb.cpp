// quorrel-cli replay FILE
#include "cli/CliVerbs.h"

#include "core/App.h"
#include "engine/TablePrinter.h"
#include "engine/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/GameFile.h"
#include "journal/Journal.h"

#include <cstdio>

namespace cli {

namespace {

void printHeader(const GameFileHeader& h)
{
    const QList<QPair<const char*, QString>> fields = {
        {"GameName", h.GameName},
        {"GameNo", h.GameNo},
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
    for (const auto& [name, value] : fields) std::printf("%s: %s\n", name, qPrintable(value));
}

// Deals the file's game and redoes every move; the check says why not.
GameFileCheck rebuild(const QString& path, GameFile& file)
{
    GameFileCheck check = ReadGameFile(path, file);
    if (!check.ok()) return check;
    if (!FileRulesUsable(file.header)) return {GameFileProblem::UnknownRules, 0};
    Definitions& custom = app::definitions();
    custom.LoadGameHeader(file.header);
    custom.Init(file.header.GameName);
    app::layout().BuildLayout();
    if (!app::table().Init(file.header.GameNo)) return {GameFileProblem::BadHeader, 0};
    Journal& journal = app::journal();
    journal.Load(file.moves);
    if (!journal.ReplayAll()) return {GameFileProblem::NotThisDeal, journal.GetTransID() + 1};
    return check;
}

}  // namespace

int Replay(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorrel-cli replay FILE\n");
        return kBadArguments;
    }
    StartHeadless();
    GameFile file;
    const GameFileCheck check = rebuild(args.at(0), file);
    int status = kDone;
    if (!check.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(GameFileProblemMessage(args.at(0), check)));
        status = kBadArguments;
    } else {
        printHeader(file.header);
        for (const QString& line : TableLines(app::table(), app::layout()))
            std::printf("%s\n", qPrintable(line));
    }
    app::Release();
    return status;
}

}  // namespace cli
