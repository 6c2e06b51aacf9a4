// The game: writing the game in play to a game file.
#include "game/Game.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "journal/Journal.h"
#include "storage/GameFileHeader.h"

GameFileHeader Game::FileHeader()
{
    Definitions& custom = definitions();
    // Init makes this game's rules current, so it has to run before Definition() is read for the
    // header below; the figures in between come from the running session.
    custom.Init(m_gameName);
    GameFileHeader h;
    h.GameName = m_gameName;
    h.GameNo = m_gameNo;
    h.Time = Time();
    h.Moves = Moves();
    h.Score = Score();
    h.Percentage = Percentage();
    h.SetDefinition(custom.Definition());
    return h;
}

bool Game::SaveToFile(const QString& path)
{
    return journal().SavetoFile(path, FileHeader());
}

// KeepNow shows the failure text in its warning.
bool Game::WriteGameFile(const QString& path, QString* error)
{
    return journal().WriteGameFile(path, FileHeader(), error);
}
