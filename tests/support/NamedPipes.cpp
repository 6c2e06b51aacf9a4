/*
 * Wraps the POSIX calls for named pipes, with paths encoded as Qt encodes file names.
 */
#include "support/NamedPipes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

int OpenFifoReader(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

QByteArray DrainFifo(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // 0 means that no writer is left, -1 that a writer is open but nothing waits, or an error;
        // each ends the reading.
        if (n <= 0) break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

bool IsFifo(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}
