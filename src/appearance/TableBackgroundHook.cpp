/*
 * Keeps the last background handed over and passes each new one to the installed handler, if there
 * is one.
 */
#include "appearance/TableBackgroundHook.h"

namespace {

struct Hook {
    std::function<void(const TableBackground&)> handler;
    TableBackground shown;
};

Hook& hook()
{
    static Hook h;
    return h;
}

}  // namespace

void ShowTableBackground(const TableBackground& background)
{
    // Stored before the handler runs, so ShownTableBackground already returns the new one inside
    // it.
    hook().shown = background;
    if (hook().handler)
        hook().handler(background);
}

void SetTableBackgroundHandler(std::function<void(const TableBackground&)> handler)
{
    hook().handler = std::move(handler);
}

const TableBackground& ShownTableBackground() { return hook().shown; }
