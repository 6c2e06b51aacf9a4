// The journal: writing and reading game files.
#include "journal/Journal.h"

#include "core/App.h"
#include "game/Game.h"
#include "core/Definitions.h"
#include "journal/GameFile.h"
#include "platform/IPrompts.h"
#include "platform/SafeFile.h"


namespace {

GameFileHeader sessionHeader()
{
    const Game& session = app::game();
    Definitions& custom = app::definitions();
    // The header carries the definition as the game's name gives it now; a
    // game this installation does not know keeps the one it was opened with.
    custom.Init(session.GameName());
    GameFileHeader h;
    h.GameName = session.GameName();
    h.GameNo = session.GameNo().toString();
    h.Time = session.Time();
    h.Moves = session.Moves();
    h.Score = session.Score();
    h.Percentage = session.Percentage();
    h.SetDefinition(custom.Definition());
    return h;
}

}  // namespace

bool Journal::SavetoFile(const QString& path)
{
    QString why;
    if (WriteGameFile(path, &why)) return true;
    app::prompts().Message(QStringLiteral("The game could not be saved to \"%1\".\n").arg(path) + why,
                           MsgIcon::Error, MsgButtons::Ok);
    return false;
}

bool Journal::WriteGameFile(const QString& path, QString* error)
{
    const QList<Transaction> applied(m_trans.begin() + 1, m_trans.begin() + 1 + m_transID);
    return WriteWholeFile(path, GameFileText(sessionHeader(), applied), error);
}

bool Journal::LoadFile(const QString& path)
{
    GameFile file;
    if (!ReadGameFile(path, file).ok()) return false;
    Load(file.moves);
    return true;
}
