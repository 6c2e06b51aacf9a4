#include "platform/SafeFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens with O_NONBLOCK, so that a pipe without a partner answers at once
// instead of waiting for one, then turns blocking back on for the reads or
// writes that follow. -1 on failure (errno set).
int openNow(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode >= 0) ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
    return fd;
}

QString quoted(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

}  // namespace

QString ReadProblemText(ReadProblem problem, const QString& path)
{
    switch (problem) {
    case ReadProblem::None: return QString();
    case ReadProblem::Missing: return QStringLiteral("The file %1 does not exist.").arg(quoted(path));
    case ReadProblem::NotAFile: return QStringLiteral("%1 is not a regular file.").arg(quoted(path));
    case ReadProblem::TooLarge: return QStringLiteral("The file %1 is too large.").arg(quoted(path));
    case ReadProblem::Unreadable: return QStringLiteral("The file %1 cannot be read.").arg(quoted(path));
    }
    return QString();
}

ReadProblem SafeReader::Open(const QString& path, qint64 maxBytes)
{
    if (m_file.isOpen()) m_file.close();
    m_size = 0;
    if (path.isEmpty()) return ReadProblem::Missing;
    const int fd = openNow(path, O_RDONLY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return ReadProblem::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadProblem::NotAFile;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return ReadProblem::TooLarge;
    }
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadProblem::Unreadable;
    }
    m_size = info.st_size;
    return ReadProblem::None;
}

ReadProblem ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    SafeReader reader;
    const ReadProblem problem = reader.Open(path, maxBytes);
    if (problem != ReadProblem::None) return problem;
    // A buffer for the size the file had, not for the limit (a settings
    // file is read at every use). One byte more tells that it has grown
    // since; then it is read on, up to one byte more than the limit.
    QFile& file = reader.File();
    QByteArray read = file.read(std::min(reader.Size(), maxBytes) + 1);
    if (read.size() > reader.Size() && read.size() <= maxBytes) read += file.read(maxBytes + 1 - read.size());
    if (file.error() != QFileDevice::NoError) return ReadProblem::Unreadable;
    if (read.size() > maxBytes) return ReadProblem::TooLarge;
    bytes = std::move(read);
    return ReadProblem::None;
}

SafeWriter::SafeWriter(const QString& path) : m_path(path) {}

SafeWriter::~SafeWriter() = default;

bool SafeWriter::Open()
{
    m_atomic.reset();
    m_stream.reset();
    m_error.clear();
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("No file name was given.");
        return false;
    }
    struct stat info {};
    const QByteArray native = QFile::encodeName(m_path);
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode)) {
            m_error = QStringLiteral("%1 is not a regular file; it was left as it is.").arg(quoted(m_path));
            return false;
        }
        // A pipe or a device takes the bytes as they come.
        const int fd = openNow(m_path, O_WRONLY);
        if (fd < 0) {
            m_error = errno == ENXIO
                          ? QStringLiteral("Nothing reads from the pipe %1.").arg(quoted(m_path))
                          : QStringLiteral("%1 cannot be written.").arg(quoted(m_path));
            return false;
        }
        m_stream = std::make_unique<QFile>();
        if (!m_stream->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            m_stream.reset();
            m_error = QStringLiteral("%1 cannot be written.").arg(quoted(m_path));
            return false;
        }
        return true;
    }
    // A link is followed, so that the file it names is replaced and the
    // link itself stays.
    QString target = m_path;
    const QFileInfo file(m_path);
    if (file.isSymLink()) {
        const QString canonical = file.canonicalFilePath();
        target = canonical.isEmpty() ? file.symLinkTarget() : canonical;
    }
    m_atomic = std::make_unique<QSaveFile>(target);
    m_atomic->setDirectWriteFallback(false);
    if (!m_atomic->open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("The file %1 cannot be written: %2").arg(quoted(m_path), m_atomic->errorString());
        m_atomic.reset();
        return false;
    }
    return true;
}

QIODevice& SafeWriter::Device()
{
    if (m_atomic) return *m_atomic;
    return *m_stream;
}

bool SafeWriter::Commit()
{
    if (m_atomic) {
        const bool ok = m_atomic->error() == QFileDevice::NoError && m_atomic->commit();
        if (!ok) m_error = QStringLiteral("The file %1 could not be written completely.").arg(quoted(m_path));
        m_atomic.reset();
        return ok;
    }
    if (m_stream) {
        const bool ok = m_stream->error() == QFileDevice::NoError && m_stream->flush();
        m_stream->close();
        const bool closed = ok && m_stream->error() == QFileDevice::NoError;
        if (!closed) m_error = QStringLiteral("%1 could not be written completely.").arg(quoted(m_path));
        m_stream.reset();
        return closed;
    }
    if (m_error.isEmpty()) m_error = QStringLiteral("%1 was not opened.").arg(quoted(m_path));
    return false;
}

bool AppendToFile(const QString& path, const QByteArray& bytes, bool separateLines, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (path.isEmpty()) return fail(QStringLiteral("No file name was given."));
    const int fd = openNow(path, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0) return fail(QStringLiteral("The file %1 cannot be written.").arg(quoted(path)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("%1 is not a regular file.").arg(quoted(path)));
    }
    QByteArray out = bytes;
    char last = '\n';
    if (separateLines && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        out.prepend("\r\n");
    qsizetype done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(fd, out.constData() + done, std::size_t(out.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    const bool closed = ::close(fd) == 0;
    if (done != out.size() || !closed)
        return fail(QStringLiteral("The file %1 could not be written completely.").arg(quoted(path)));
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    SafeWriter writer(path);
    bool ok = writer.Open() && writer.Device().write(bytes) == bytes.size();
    ok = writer.Commit() && ok;
    if (!ok && error) *error = writer.Error();
    return ok;
}
