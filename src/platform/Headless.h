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

#include <array>
#include <vector>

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
    bool Silent() const override { return true; }
};

// Remembers where sprites are and nothing else; cheap enough for the
// command-line tool and the benchmarks to deal thousands of games a second.
class NullSurface : public ITableSurface {
public:
    void CreateSprite(SpriteId) override {}
    void DestroySprite(SpriteId id) override { slot(id) = QPoint(); }
    void MoveSprite(SpriteId id, int x, int y) override { slot(id) = QPoint(x, y); }
    QPoint SpritePos(SpriteId id) const override
    {
        const std::vector<QPoint>& kind = m_pos[std::size_t(id.kind)];
        return id.index >= 0 && std::size_t(id.index) < kind.size() ? kind[id.index] : QPoint();
    }
    void BringToFront(SpriteId) override {}
    void SetVisible(SpriteId, bool) override {}
    void SetPicture(SpriteId, PictureRef) override {}
    void SetSize(SpriteId, int, int) override {}
    void Attach(SpriteId, SpriteId, int, int) override {}
    void Release(SpriteId) override {}
    void AnimateSprite(SpriteId id, int x, int y, int) override { MoveSprite(id, x, y); }
    void FinishAnimations() override {}
    bool Animating() const override { return false; }
    void AfterAnimations(std::function<void()> call) override { call(); }
private:
    QPoint& slot(SpriteId id)
    {
        static QPoint ignored;
        if (id.index < 0) return ignored = QPoint();
        std::vector<QPoint>& kind = m_pos[std::size_t(id.kind)];
        if (std::size_t(id.index) >= kind.size()) kind.resize(id.index + 1);
        return kind[id.index];
    }
    std::array<std::vector<QPoint>, 6> m_pos;  // one list per sprite kind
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
