/*
 * Passes requests to open or close the rules window to the handlers last set, and does nothing
 * where a handler is empty.
 */
#include "library/RulesWindowHandlers.h"

#include <utility>

namespace {
RulesWindowHandlers& handlers()
{
    static RulesWindowHandlers h;
    return h;
}
}  // namespace

void SetRulesWindowHandlers(RulesWindowHandlers h) { handlers() = std::move(h); }

void OpenRulesWindow(const QString& gName, bool modal)
{
    if (handlers().open) handlers().open(gName, modal);
}

void CloseRulesWindow()
{
    if (handlers().close) handlers().close();
}
