#pragma once
// The program's help: bundled HTML pages shown in a window of the program.
// Pages are looked for in the "help" folder beside the program first, then
// in the help built into the program.
#include "platform/IHelpViewer.h"

#include <QPointer>
#include <QUrl>

class QWidget;
class QTextBrowser;

class QtHelpViewer : public IHelpViewer {
public:
    QtHelpViewer();
    ~QtHelpViewer() override;

    // The window the help window belongs to (the main window).
    void SetOwner(QWidget* owner);

    void ShowTopic(const QString& topic) override;
    void CloseAll() override;

    // Where the page of a topic is found ("" is the contents page); an
    // unknown topic gives the contents page.
    static QUrl TopicUrl(const QString& topic);

private:
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_window;
    QPointer<QTextBrowser> m_browser;
};
