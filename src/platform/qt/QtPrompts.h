#pragma once
// Message boxes, input boxes and file dialogs as Qt dialogs: modal, owned by
// the main window once it exists, titled with the product name.
#include "platform/IPrompts.h"

#include <QPointer>

class QWidget;

class QtPrompts : public IPrompts {
public:
    // The window that owns every dialog; until one is set, dialogs belong to
    // the active window, if any.
    void SetOwner(QWidget* owner);

    MsgAnswer Message(const QString& text, MsgIcon icon, MsgButtons buttons) override;
    bool Input(const QString& prompt, const QString& title, const QString& defaultValue,
               QString& value) override;
    QString OpenFile(const FileDialogRequest& request) override;
    QString SaveFile(const FileDialogRequest& request) override;
    QString PickFolder(const QString& title, const QString& initialDir) override;

private:
    QWidget* owner() const;
    QString runFileDialog(const FileDialogRequest& request, bool save);
    QPointer<QWidget> m_owner;
};
