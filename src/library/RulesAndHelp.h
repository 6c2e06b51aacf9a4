#pragma once
// Opening the rules of a game and the help, with their sounds.
#include <QString>

namespace RulesAndHelp {

// Makes gName the current definition and opens the rules window (modal or
// not), closing an open one first.
void ShowRules(const QString& gName, bool modal);
// Opens the help at its contents.
void ShowContents();

}  // namespace RulesAndHelp
