#include "game/GameFileReplay.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "game/NewGameNumber.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"

namespace {

// Whether the header's game can be set up here: a game this installation
// knows (its own rules then replace the file's), or rules the game studio
// could have made.
bool FileRulesUsable(const GameFileHeader& header)
{
    if (Definitions::IsStandardGame(header.GameName)) return true;
    if (Definitions::IsOfferedByStudio(header.Definition())) return true;
    // A created game of this installation brings its own rules.
    return app::catalogue().GameExists(header.GameName) && app::definitions().RulesOf(header.GameName);
}

// Header lines of the move count and the percentage.
constexpr int kMovesLine = 4;
constexpr int kPercentageLine = 6;

}  // namespace

GameFileCheck ReplayGameFile(const GameFile& file)
{
    if (!FileRulesUsable(file.header)) return {GameFileProblem::UnknownRules, 0};
    if (file.header.Moves != file.moves.size()) return {GameFileProblem::MovesDisagree, kMovesLine};
    Definitions& custom = app::definitions();
    custom.LoadGameHeader(file.header);
    custom.Init(file.header.GameName);
    BuildTableLayout();
    if (!CheckGameNumber(file.header.GameNo) || !app::table().Init(file.header.GameNo)) return {GameFileProblem::BadHeader, 0};
    Journal& journal = app::journal();
    journal.Load(file.moves);
    if (!app::game().ReplayAll()) {
        const int move = journal.GetTransID();  // the moves before the bad one
        const int line = move < file.moveLines.size() ? file.moveLines.at(move) : 0;
        return {journal.BrokeRules() ? GameFileProblem::NotAllowed : GameFileProblem::NotThisDeal, line};
    }
    if (app::game().Percentage() != file.header.Percentage)
        return {GameFileProblem::PercentageDisagrees, kPercentageLine};
    return {};
}

GameFileCheck CheckGameFile(const GameFile& file)
{
    app::Sandbox sandbox;
    return ReplayGameFile(file);
}
