/*
 * Shows the artwork with the version below it until the timer, a click, a key or a close ends it.
 * All of these meet in finish, which hides the window and emits Finished once, so the start-up can
 * go on from that signal. The constructor reads the pictures and the catalogue, so app::Create has
 * to come first.
 */
#include "app/ui/SplashWindow.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, QColor(64, 64, 64));
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);

    m_artwork = app::pictures().SplashPicture();

    lblVersion = new QLabel(QStringLiteral("Version : ") + app::catalogue().Version(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont font = lblVersion->font();
    font.setBold(true);
    lblVersion->setFont(font);
    // The version takes the band left under the artwork, so its height follows from the picture's.
    const int bandTop = m_artwork.height();
    lblVersion->setGeometry(14, bandTop, kWidth - 28, kHeight - bandTop);
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    tmrSplash.setObjectName(QStringLiteral("tmrSplash"));
    tmrSplash.setSingleShot(true);
    tmrSplash.setInterval(kShowMs);
    connect(&tmrSplash, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::Start()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
    show();
    raise();
    activateWindow();
    // Without the focus, key presses would not reach keyPressEvent.
    setFocus();
    tmrSplash.start();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_artwork);
    p.setPen(QColor(96, 96, 96));
    // An outline one pixel wide reaches one pixel past its rectangle at the right and bottom, so
    // it is drawn smaller to stay inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashWindow::mousePressEvent(QMouseEvent*) { finish(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { finish(); }

// Closed by the desktop: the start-up goes on as after a click.
void SplashWindow::closeEvent(QCloseEvent*) { finish(); }

void SplashWindow::finish()
{
    // A click and the timer may both arrive; only the first counts.
    if (m_finished)
        return;
    m_finished = true;
    tmrSplash.stop();
    hide();
    emit Finished();
}
