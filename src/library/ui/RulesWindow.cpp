/*
 * Shows the composed rules page as a small window of labels and answers the program's requests to
 * open and close it. The constructor turns each composed line into one or two labels named after
 * the line's height, and PageTexts finds them again by those names. InstallRulesWindow connects
 * the requests; the window last opened is kept in a guarded pointer so that a closing request can
 * reach it.
 */
#include "library/ui/RulesWindow.h"
#include "core/WindowRequests.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "library/RulesPage.h"
#include "library/RulesAndHelp.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>

namespace {

// Positions arrive in twips and are divided as integers, dropping any remainder: the width 5265
// becomes 351 pixels and the height 6390 becomes 426.
constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr int kWidth = px(5265);
constexpr int kHeight = px(6390);
// Space between a caption and the value that follows it.
constexpr int kValueGap = 4;

// The QPointer turns null when the window deletes itself, so a later closing request does not
// reach a dead object.
QPointer<RulesWindow>& openWindow()
{
    static QPointer<RulesWindow> window;
    return window;
}

QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->move(x, y);
    // Gives the label its real width at once; the constructor needs it to place the value and to
    // measure the page.
    label->adjustSize();
    return label;
}

}  // namespace

RulesWindow::RulesWindow(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("RulesWindow"));
    setWindowTitle(QStringLiteral("Rules"));
    // The window deletes itself when closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QFont regular = font();
    QFont bold = regular;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(regular.pointSizeF() * 1.5);

    int widest = kWidth;
    for (const RulesLine& line : RulesPage::Compose(app::definitions().Definition())) {
        const int x = px(RulesPage::Left);
        const int y = px(line.y);
        QLabel* label = nullptr;
        switch (line.kind) {
        // A rule gets no name and no entry in m_lines, so PageTexts does not list it.
        case RulesLine::Rule: {
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            rule->setGeometry(x, y, px(RulesPage::RuleRight - RulesPage::Left), 2);
            continue;
        }
        case RulesLine::Title:
            label = addLabel(this, line.caption, x, y, title, Qt::black);
            break;
        case RulesLine::Heading:
            label = addLabel(this, line.caption, x, y, bold, Qt::black);
            break;
        case RulesLine::Text:
            label = addLabel(this, line.caption, x, y, regular,
                             line.fromDefinition ? RulesPage::DefinitionColor : QColor(Qt::black));
            break;
        }
        // The name uses the unconverted height, the same number stored in m_lines. Two labelled
        // lines at one height would share a name, and PageTexts would find only one of them.
        label->setObjectName(QStringLiteral("lbl") + QString::number(line.y));
        m_lines << line.y;
        if (!line.value.isEmpty()) {
            const QColor color =
                line.valueKind == RulesLine::PileCount ? RulesPage::PileCountColor : RulesPage::DefinitionColor;
            // Reuses label, so the measurement below takes in the value when there is one, and the
            // caption otherwise.
            label = addLabel(this, line.value, label->x() + label->width() + kValueGap, y, regular, color);
            label->setObjectName(QStringLiteral("val") + QString::number(line.y));
        }
        // Leaves the same margin on the right as on the left. The page can grow wider than kWidth
        // but never narrower.
        widest = qMax(widest, label->x() + label->width() + px(RulesPage::Left));
    }
    setFixedSize(widest, kHeight);
    if (owner) move(owner->geometry().center() - rect().center());
}

QStringList RulesWindow::PageTexts() const
{
    QStringList texts;
    for (const int y : m_lines) {
        const auto* caption = findChild<QLabel*>(QStringLiteral("lbl") + QString::number(y));
        const auto* value = findChild<QLabel*>(QStringLiteral("val") + QString::number(y));
        QString text = caption ? caption->text() : QString();
        if (value) text += QLatin1Char('\t') + value->text();
        texts << text;
    }
    return texts;
}

void ShowRulesDialog(QWidget* owner, const QString& gName)
{
    Q_UNUSED(owner);
    RulesAndHelp::ShowRules(gName, false);
}

void InstallRulesWindow(QWidget* owner)
{
    QPointer<QWidget> window(owner);
    // One rules window answers: a second installation replaces the first.
    static QMetaObject::Connection opening, closing;
    // On the first call both connections are still empty, and disconnecting an empty connection
    // does nothing.
    QObject::disconnect(opening);
    QObject::disconnect(closing);
    WindowRequests* requests = &app::windowRequests();
    // The owner is held weakly: if it has been destroyed by then, the window is created without a
    // parent.
    opening = QObject::connect(requests, &WindowRequests::RulesWanted, requests, [window](const QString&, bool modal) {
        auto* rules = new RulesWindow(window);
        // Stored before exec, which does not return until the window closes; otherwise a closing
        // request could not find a modal window.
        openWindow() = rules;
        if (modal) {
            rules->exec();
        } else {
            rules->show();
        }
    });
    closing = QObject::connect(requests, &WindowRequests::RulesClosing, requests, [] {
        if (openWindow()) openWindow()->close();
    });
}
