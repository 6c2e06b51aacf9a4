// The journal: writing and reading game files.
#include "journal/Journal.h"

#include "core/App.h"
#include "storage/GameFile.h"
#include "platform/IPrompts.h"
#include "platform/SafeFile.h"

bool Journal::SavetoFile(const QString& path, const GameFileHeader& header)
{
    QString why;
    if (WriteGameFile(path, header, &why)) return true;
    app::prompts().Message(QStringLiteral("The game could not be saved to \"%1\".\n").arg(path) + why,
                           MsgIcon::Error, MsgButtons::Ok);
    return false;
}

bool Journal::WriteGameFile(const QString& path, const GameFileHeader& header, QString* error)
{
    // Skips the zero record at index 0 and leaves out undone moves: at position 3 of 5, three
    // transactions are written.
    const QList<Transaction> applied(m_trans.begin() + 1, m_trans.begin() + 1 + m_transID);
    return WriteWholeFile(path, GameFileText(header, applied), error);
}

bool Journal::LoadFile(const QString& path)
{
    GameFile file;
    // Reading into a local keeps the journal intact until the read has succeeded. Load then leaves
    // the position at 0, with the moves still to be redone.
    if (!ReadGameFile(path, file).ok()) return false;
    Load(file.moves);
    return true;
}
