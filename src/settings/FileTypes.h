#pragma once
// Registration of the two game-file types with the desktop, so that opening
// a game file starts the program with it.
#include <QString>

namespace FileTypes {

// The file type registered for an extension (".qv0"); empty when none.
QString AssociationOf(const QString& extension);
// Registers both game-file types for this program.
void RegisterFileTypes();

}  // namespace FileTypes
