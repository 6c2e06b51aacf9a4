/*
 * Keeps one replaceable callback in a function-local static, which is built on first use.
 */
#include "mainwindow/FinishDialogHook.h"

namespace {
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
}  // namespace

void OpenFinishDialog()
{
    if (handler()) handler()();
}

void SetFinishDialogHandler(std::function<void()> handler_)
{
    handler() = std::move(handler_);
}
