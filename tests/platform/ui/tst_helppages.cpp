/*
 * Checks the built-in help by reading the HTML of its pages and by loading two of them into a
 * QTextBrowser. Page names go through QtHelpViewer::TopicUrl, and the URL it returns is opened as
 * a file and read as text. The link test walks from the contents page along the local links it
 * finds, while the other tests look for expected words. The pages have to be registered before any
 * of this, which initTestCase does by creating a viewer once.
 */
#include "platform/qt/QtHelpViewer.h"
#include "support/GuiTestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

namespace {

QString pageText(const QUrl& url)
{
    // QFile does not take qrc URLs but wants the path behind a colon, so qrc:/x.html is opened as
    // :/x.html. A page that cannot be opened gives empty text, which then fails the callers'
    // checks.
    QFile f(url.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + url.path() : url.toLocalFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList localLinks(const QString& html)
{
    // Targets containing # or : are left out as a whole, which skips anchors and links with a
    // scheme such as https.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)\""));
    QStringList links;
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

}  // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    // The viewer is gone when this returns, so the registration has to outlast the object.
    void initTestCase() { QtHelpViewer viewer; }  // registers the built-in pages

    // Every page reached from the contents exists, and links only to pages
    // that exist.
    void everyLinkLeadsToAPage()
    {
        QSet<QString> seen;
        QStringList queue{QStringLiteral("index.html")};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            // Pages may link back to each other or be queued twice; skipping those already seen is
            // what ends the walk.
            if (seen.contains(page))
                continue;
            seen.insert(page);
            const QUrl url = QtHelpViewer::TopicUrl(page);
            QVERIFY2(url.fileName() == page, qPrintable(page + " is missing"));
            const QString html = pageText(url);
            QVERIFY2(html.contains(QStringLiteral("<h1>")), qPrintable(page));
            queue << localLinks(html);
        }
        // Without a lower bound the walk would pass with index.html alone if no link were matched.
        QVERIFY(seen.size() >= 8);
    }

    void pagesCoverTheGameAndItsFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("games") << "games" << QStringList{"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"};
        QTest::newRow("files") << "files"
                               << QStringList{"~/.config/Varlen Technologies/Quorrel 6.0/6.0.ini",
                                              "~/.local/share/Varlen Technologies/Quorrel 6.0",
                                              "~/Documents/My Games/Quorrel 6.0"};
        QTest::newRow("menus") << "menus" << QStringList{"Ctrl+Z", "Moves Manager", "Game Editor", "High Scores"};
        QTest::newRow("playing") << "playing" << QStringList{"stock", "Undo", "score"};
        QTest::newRow("studio") << "studio" << QStringList{"Space filling card", "Ace-King wrapping"};
        QTest::newRow("statistics") << "statistics" << QStringList{"High Scores", "Session Statistics", "Log Statistics"};
    }
    void pagesCoverTheGameAndItsFiles()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, mentions);
        const QString html = pageText(QtHelpViewer::TopicUrl(page));
        for (const QString& m : mentions)
            QVERIFY2(html.contains(m), qPrintable(page + ": " + m));
    }

    void viewerShowsAPageFromItsLink()
    {
        QTextBrowser browser;
        // An empty topic has to lead to the contents page.
        browser.setSource(QtHelpViewer::TopicUrl(QString()));
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Contents")));
        browser.setSource(QtHelpViewer::TopicUrl(QStringLiteral("games")));
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Klondike Reversed")));
    }
};

QUORREL_GUI_TEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
