#pragma once
// Stand-ins for services a run does not have: a program without a window
// (the command-line tool) or a test that does not care about one of them.
#include "platform/IClock.h"
#include "platform/IHelpViewer.h"
#include "platform/IMenuIcons.h"
#include "platform/IPrompts.h"
#include "platform/IScreen.h"
#include "platform/ISoundPlayer.h"
#include "platform/ITableSurface.h"

#include <QHash>

// Writes each message to stderr and answers with the safe choice:
// OK for a plain message, No or Cancel for a question; dialogs are cancelled.
class HeadlessPrompts : public IPrompts {
public:
    MsgAnswer Message(const QString& text, MsgIcon icon, MsgButtons buttons) override;
    bool Input(const QString& prompt, const QString& title, const QString& defaultValue,
               QString& value) override;
    QString OpenFile(const FileDialogRequest& request) override;
    QString SaveFile(const FileDialogRequest& request) override;
    QString PickFolder(const QString& title, const QString& initialDir) override;
};

class NoHelpViewer : public IHelpViewer {
public:
    void ShowTopic(const QString&) override {}
    void CloseAll() override {}
};

// The table is 11550 twips wide; a screen of that width centres it exactly.
class FixedScreen : public IScreen {
public:
    explicit FixedScreen(int widthTwips = 11550) : m_width(widthTwips) {}
    int WidthTwips() const override { return m_width; }
private:
    int m_width;
};

class SilentSoundPlayer : public ISoundPlayer {
public:
    void PlayWave(const QString&) override {}
};

// Remembers where sprites are and nothing else.
class NullSurface : public ITableSurface {
public:
    void CreateSprite(SpriteId) override {}
    void DestroySprite(SpriteId id) override { m_pos.remove(key(id)); }
    void MoveSprite(SpriteId id, int x, int y) override { m_pos[key(id)] = QPoint(x, y); }
    QPoint SpritePos(SpriteId id) const override { return m_pos.value(key(id)); }
    void BringToFront(SpriteId) override {}
    void SetVisible(SpriteId, bool) override {}
    void SetPicture(SpriteId, PictureRef) override {}
    void SetSize(SpriteId, int, int) override {}
    void Attach(SpriteId, SpriteId, int, int) override {}
    void Release(SpriteId) override {}
    void AnimationStep() override {}
    void ProcessEvents() override {}
private:
    static int key(SpriteId id) { return int(id.kind) * 1000 + id.index; }
    QHash<int, QPoint> m_pos;
};

// A menu bar that is not there: entries are not kept.
class NoMenuIcons : public IMenuIcons {
public:
    void SetImageList(const QList<QImage>&) override {}
    void ItemIcon(const QString&, int) override {}
    int MenuId(const QString&) override { return -1; }
    int AddEntry(int, int, int, const QString&, const QString&, const QString&, bool, bool) override
    {
        return -1;
    }
    QString EntryKey(int) const override { return {}; }
    int EntryCode(const QString&) const override { return kEntryNone; }
    QString EntryText(const QString&) const override { return {}; }
    void SetEntryText(const QString&, const QString&) override {}
    QString EntryCaption(const QString&) const override { return {}; }
    void SetEntryCaption(const QString&, const QString&) override {}
    void EntryEnabled(const QString&, bool) override {}
    void RemoveEntry(const QString&) override {}
    void ClearEntries(const QString&) override {}
};
