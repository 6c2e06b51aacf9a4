#pragma once
// The commands of the main window, named by short keys ("New", "Undo",
// "MovesMan", ...). Menu items and toolbar buttons carry their key; both end
// in the window's dispatcher, which stops any replay, performs here what
// needs no window and opens the window of the others.
#include <QString>
#include <QStringList>

namespace CommandActions {

// Every command key, in the order of the command table.
const QStringList& Keys();

// Performs a command that opens no window of its own (the session, the
// journal, the replay, the options, the file dialogs, the help). False for
// any other key: the window's dispatcher handles those.
bool Perform(const QString& key);

// Whether the window of a command may open now: the moves manager needs a
// journal with a move in it, adding a favourite a game on the table.
bool MayOpen(const QString& key);

}  // namespace CommandActions
