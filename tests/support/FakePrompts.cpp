/*
 * Records each message box and file dialog request, then answers from the matching queue, first
 * in, first out. An empty queue gives the default: OK or Yes for a box, an empty path or false for
 * a dialog.
 */
#include "support/FakePrompts.h"

MsgAnswer FakePrompts::Message(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    messages.append({text, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    }
    return MsgAnswer::Ok;
}

bool FakePrompts::Input(const QString&, const QString&, const QString&, QString& value)
{
    // On a cancelled input box the caller's value stays as it was.
    if (inputs.isEmpty())
        return false;
    value = inputs.dequeue();
    return true;
}

QString FakePrompts::OpenFile(const FileDialogRequest& request)
{
    openRequests.append(request);
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

QString FakePrompts::SaveFile(const FileDialogRequest& request)
{
    saveRequests.append(request);
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

QString FakePrompts::PickFolder(const QString&, const QString&)
{
    return folders.isEmpty() ? QString() : folders.dequeue();
}
