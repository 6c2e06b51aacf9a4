/*
 * Turns a help topic into the address of a page and shows it in a single reusable window. A topic
 * becomes a file name, which is looked up on disk and then in the resources, with the contents
 * page as the last resort. The window is built on the first request and deletes itself when
 * closed; the guarded pointers then become null, so the next request builds a new one.
 */
#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one below.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace {

const char* const kContentsPage = "index.html";

QString pageName(const QString& topic)
{
    QString page = topic.trimmed();
    if (page.isEmpty())
        return QString::fromLatin1(kContentsPage);
    // "rules" becomes "rules.html", while a name that already has a suffix is kept.
    if (QFileInfo(page).suffix().isEmpty())
        page += QStringLiteral(".html");
    return page;
}

QUrl existingPage(const QString& page)
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/") + page);
    if (QFileInfo::exists(besideProgram))
        return QUrl::fromLocalFile(besideProgram);
    // The same resource has two spellings: QFileInfo takes ":/help/index.html", QUrl takes
    // "qrc:/help/index.html".
    const QString builtIn = QStringLiteral(":/help/") + page;
    if (QFileInfo::exists(builtIn))
        return QUrl(QStringLiteral("qrc") + builtIn);
    // An empty URL is invalid, which tells TopicUrl to fall back to the contents page.
    return {};
}

}  // namespace

QtHelpViewer::QtHelpViewer() { initHelpResource(); }

QtHelpViewer::~QtHelpViewer() { CloseAll(); }

void QtHelpViewer::SetOwner(QWidget* owner) { m_owner = owner; }

QUrl QtHelpViewer::TopicUrl(const QString& topic)
{
    const QUrl page = existingPage(pageName(topic));
    // If the contents page is not found either, the result is an invalid URL.
    return page.isValid() ? page : existingPage(QString::fromLatin1(kContentsPage));
}

void QtHelpViewer::ShowTopic(const QString& topic)
{
    // While the window is open it is reused, so Back and Forward keep their history across topics.
    if (!m_window) {
        auto* window = new QWidget(m_owner, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QApplication::applicationDisplayName() + QStringLiteral(" Help"));
        window->resize(720, 540);
        auto* browser = new QTextBrowser(window);
        browser->setOpenExternalLinks(true);
        auto* bar = new QToolBar(window);
        bar->addAction(QStringLiteral("Back"), browser, &QTextBrowser::backward);
        bar->addAction(QStringLiteral("Forward"), browser, &QTextBrowser::forward);
        bar->addAction(QStringLiteral("Contents"), browser, &QTextBrowser::home);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(bar);
        layout->addWidget(browser);
        m_window = window;
        m_browser = browser;
    }
    m_browser->setSource(TopicUrl(topic));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtHelpViewer::CloseAll()
{
    // Null when no help was shown, the user has closed the window, or its owner has deleted it.
    if (m_window)
        m_window->close();
}
