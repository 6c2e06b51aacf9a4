#pragma once
// A scriptable prompt service: tests queue the answers the player gives and
// read back every message that was shown.
#include "platform/IPrompts.h"

#include <QList>
#include <QQueue>

class FakePrompts : public IPrompts {
public:
    struct Shown {
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
    };

    // Answers used in order; when none is queued a box answers OK, Yes for a
    // question, and dialogs are cancelled.
    QQueue<MsgAnswer> answers;
    QQueue<QString> inputs;       // an input box answers with the next one; none queued: cancelled
    QQueue<QString> openFiles;    // next path for an open dialog; none queued: cancelled
    QQueue<QString> saveFiles;
    QQueue<QString> folders;

    QList<Shown> messages;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }

    MsgAnswer Message(const QString& text, MsgIcon icon, MsgButtons buttons) override;
    bool Input(const QString& prompt, const QString& title, const QString& defaultValue,
               QString& value) override;
    QString OpenFile(const FileDialogRequest& request) override;
    QString SaveFile(const FileDialogRequest& request) override;
    QString PickFolder(const QString& title, const QString& initialDir) override;
};
