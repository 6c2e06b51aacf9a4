#pragma once
// Message boxes, input boxes and the common file dialogs, as game logic sees
// them. The Qt implementation lives in platform/qt; tests script the answers
// with a double. Every box carries the product title ("Quorrel 6.0").
#include <QString>
#include <QStringList>

enum class MsgIcon { None, Information, Question, Warning, Error };

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    // Filter in the classic "Text|pattern|Text|pattern" form, for example
    // "Quorrel Game Files (*.qv0)|*.qv0|All Files (*.*)|*.*".
    QString filter;
    int filterIndex = 1;          // 1-based, as in the classic dialogs
    QString defaultExt;           // without the dot, added when the name has none
    QString initialDir;
    QString fileName;
    bool overwritePrompt = true;  // save dialog only
};

class IPrompts {
public:
    virtual ~IPrompts() = default;

    virtual MsgAnswer Message(const QString& text, MsgIcon icon, MsgButtons buttons) = 0;

    // Returns false when the player cancels; otherwise fills value.
    virtual bool Input(const QString& prompt, const QString& title,
                       const QString& defaultValue, QString& value) = 0;

    // Each returns the chosen path, or an empty text when cancelled.
    virtual QString OpenFile(const FileDialogRequest& request) = 0;
    virtual QString SaveFile(const FileDialogRequest& request) = 0;
    virtual QString PickFolder(const QString& title, const QString& initialDir) = 0;
};
