#pragma once
// How core code reaches the rules window, which lives in the window layer:
// the window layer installs the two handlers; until then they do nothing.
#include <QString>
#include <functional>

struct RulesWindowHandlers {
    std::function<void(const QString& gName, bool modal)> open;
    std::function<void()> close;
};

void SetRulesWindowHandlers(RulesWindowHandlers handlers);

// Opens the rules window of the current definition, titled for gName.
void OpenRulesWindow(const QString& gName, bool modal);
// Closes it when it is open.
void CloseRulesWindow();
