/*
 * Passes a file name from a later start to the window already running, over a local socket. The
 * later start calls HandOver, which sends one line of UTF-8 and waits for a fixed answer; if none
 * comes, the caller can go on to Listen. There takeConnection collects the line, answers, and
 * emits FileHanded.
 */
#include "app/ui/SingleWindow.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace {

// Applies to each wait separately, so HandOver can block for longer than this in total.
constexpr int kWaitMs = 3000;
// A file name is a path; more than this is not one.
constexpr qint64 kLongestMessage = 64 * 1024;
const QByteArray kTaken = "taken\n";

}  // namespace

SingleWindow::SingleWindow(QObject* parent) : QObject(parent) {}

SingleWindow::~SingleWindow() = default;

QString SingleWindow::ServerName()
{
    // The line break keeps the pairs "/a/b", "/c" and "/a", "/b/c" from joining into the same text
    // and so the same name.
    const QByteArray folders = (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                + QLatin1Char('\n')
                                + QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                   .toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folders, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("quorrel-6.0-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

bool SingleWindow::HandOver(const QString& file)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kWaitMs)) return false;
    // The line break ends the message, so an empty file name still sends one byte and gets its
    // answer.
    socket.write(file.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    // The window says it took the file; a window that died meanwhile does not.
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(kWaitMs)) answer += socket.readAll();
    return answer == kTaken;
}

bool SingleWindow::Listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleWindow::takeConnection);
    if (m_server->listen(ServerName())) return true;
    // Nobody answered HandOver, so the socket is what a crashed run left.
    QLocalServer::removeServer(ServerName());
    return m_server->listen(ServerName());
}

void SingleWindow::takeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the lambda, so it lasts as long as the connection: a message may arrive in
        // several pieces, and nothing is done until its line break is there.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (buffer->size() > kLongestMessage) {
                socket->abort();
                return;
            }
            const qsizetype end = buffer->indexOf('\n');
            if (end < 0) return;
            const QString file = QString::fromUtf8(buffer->left(end));
            // Answered before the signal, so the later start need not wait while the file is being
            // opened.
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            emit FileHanded(file);
        });
    }
}
