/*
 * Answers each prompt at once without waiting for anyone: a message goes to stderr and gets a
 * fixed answer, and the dialogs return what a cancelled dialog would.
 */
#include "platform/Headless.h"

#include <cstdio>

MsgAnswer HeadlessPrompts::Message(const QString& text, MsgIcon, MsgButtons buttons)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    // Reached only when buttons holds a value outside the enumerators.
    return MsgAnswer::Cancel;
}

bool HeadlessPrompts::Input(const QString&, const QString&, const QString&, QString&)
{
    // The output argument is left untouched.
    return false;
}

QString HeadlessPrompts::OpenFile(const FileDialogRequest&) { return {}; }
QString HeadlessPrompts::SaveFile(const FileDialogRequest&) { return {}; }
QString HeadlessPrompts::PickFolder(const QString&, const QString&) { return {}; }
