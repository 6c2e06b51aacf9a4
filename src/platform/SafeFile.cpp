#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens with O_NONBLOCK, so that a pipe without a partner answers at once
// instead of waiting for one, then turns blocking back on for the reads or
// writes that follow. -1 on failure (errno set).
int openNow(const QString& path, int flags, mode_t created = 0)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC, created);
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

namespace {

// Writes straight to a descriptor, with nothing kept in a buffer: every
// write either reaches the file whole or fails, and the first failure is
// kept so that the writer's commit can refuse to finish the file.
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~DescriptorWriter() override { CloseDescriptor(); }

    int Descriptor() const { return m_fd; }
    qint64 Written() const { return m_written; }
    int Failure() const { return m_failure; }  // an errno value; 0 when none
    // Closes the descriptor; false when closing reported a lost write.
    bool CloseDescriptor()
    {
        if (m_fd < 0) return true;
        const int result = ::close(m_fd);
        m_fd = -1;
        if (result != 0 && errno != EINTR && m_failure == 0) m_failure = errno;
        return result == 0 || errno == EINTR;
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_failure != 0 || m_fd < 0) return -1;
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::write(m_fd, data + done, std::size_t(length - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                m_failure = n < 0 ? errno : EIO;
                setErrorString(QString::fromLocal8Bit(std::strerror(m_failure)));
                return -1;
            }
            done += n;
            m_written += n;  // what reached the file, even of a write cut short
        }
        return done;
    }

private:
    int m_fd;
    qint64 m_written = 0;
    int m_failure = 0;
};

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A name for the temporary beside the file: hidden, and short enough for
// any folder that holds the file's own name.
QString temporaryName(const QString& target)
{
    const QFileInfo info(target);
    QString name = info.fileName();
    if (QFile::encodeName(name).size() > 200) name = name.left(40);
    const QString tag = QString::number(QRandomGenerator::global()->generate() & 0xffffff, 36);
    return info.path() + QStringLiteral("/.") + name + QLatin1Char('.') + tag + QStringLiteral(".tmp");
}

// Creates a new temporary beside target with the mode a new file gets
// (0666 less the umask), or the mode and owner of the file it replaces.
// -1 on failure (errno set).
int createTemporary(const QString& target, QString& temp)
{
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temporaryName(target);
        const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (replacing) {
            // Another owner's file stays theirs where that is allowed (root).
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
                if (::fchown(fd, old.st_uid, old.st_gid) != 0) {}
            ::fchmod(fd, old.st_mode & 0777);
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// Asks the folder to keep the rename across a power cut; no harm when it cannot.
void syncFolder(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SafeWriter::SafeWriter(const QString& path) : m_path(path) {}

SafeWriter::~SafeWriter() { discard(); }

void SafeWriter::discard()
{
    m_device.reset();  // closes the descriptor
    if (!m_temp.isEmpty()) ::unlink(QFile::encodeName(m_temp).constData());
    m_temp.clear();
}

bool SafeWriter::Open()
{
    discard();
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
        m_device = std::make_unique<DescriptorWriter>(fd);
        return true;
    }
    // A link is followed, so that the file it names is replaced and the
    // link itself stays.
    m_target = m_path;
    const QFileInfo file(m_path);
    if (file.isSymLink()) {
        const QString canonical = file.canonicalFilePath();
        m_target = canonical.isEmpty() ? file.symLinkTarget() : canonical;
    }
    const int fd = createTemporary(m_target, m_temp);
    if (fd < 0) {
        m_error = QStringLiteral("The file %1 cannot be written: %2.").arg(quoted(m_path), reason(errno));
        m_temp.clear();
        return false;
    }
    m_device = std::make_unique<DescriptorWriter>(fd);
    return true;
}

QIODevice& SafeWriter::Device() { return *m_device; }

bool SafeWriter::Commit()
{
    auto* writer = static_cast<DescriptorWriter*>(m_device.get());
    if (!writer) {
        if (m_error.isEmpty()) m_error = QStringLiteral("%1 was not opened.").arg(quoted(m_path));
        return false;
    }
    auto fail = [this](int error) {
        m_error = QStringLiteral("The file %1 could not be written completely: %2.").arg(quoted(m_path), reason(error));
        discard();
        return false;
    };
    if (m_temp.isEmpty()) {
        // A stream: everything went out at each write; closing tells the rest.
        const bool closed = writer->CloseDescriptor();
        const int failure = writer->Failure();
        if (failure != 0 || !closed) return fail(failure != 0 ? failure : EIO);
        m_device.reset();
        return true;
    }
    if (writer->Failure() != 0) return fail(writer->Failure());
    // The data must be on the disk before the name points at it, and all of
    // it: a file system may report a lost write only here.
    if (::fdatasync(writer->Descriptor()) != 0) return fail(errno);
    struct stat info {};
    if (::fstat(writer->Descriptor(), &info) != 0) return fail(errno);
    if (info.st_size != writer->Written()) return fail(EIO);
    if (!writer->CloseDescriptor()) return fail(writer->Failure() != 0 ? writer->Failure() : EIO);
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(errno);
    m_temp.clear();
    m_device.reset();
    syncFolder(m_target);
    return true;
}

bool AppendToFile(const QString& path, const QByteArray& bytes, bool separateLines, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (path.isEmpty()) return fail(QStringLiteral("No file name was given."));
    const int fd = openNow(path, O_RDWR | O_APPEND | O_CREAT, 0666);
    if (fd < 0) return fail(QStringLiteral("The file %1 cannot be written: %2.").arg(quoted(path), reason(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("%1 is not a regular file.").arg(quoted(path)));
    }
    QByteArray out = bytes;
    char last = '\n';
    if (separateLines && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        out.prepend("\r\n");
    DescriptorWriter writer(fd);
    int failure = 0;
    if (writer.write(out) != out.size())
        failure = writer.Failure() != 0 ? writer.Failure() : EIO;
    else if (::fdatasync(fd) != 0)
        failure = errno;
    if (failure != 0) {
        // Take back a piece of a line, unless someone else has appended since.
        struct stat now {};
        if (::fstat(fd, &now) == 0 && now.st_size == info.st_size + writer.Written()) {
            if (::ftruncate(fd, info.st_size) != 0) {}
        }
    }
    if (!writer.CloseDescriptor() && failure == 0) failure = writer.Failure() != 0 ? writer.Failure() : EIO;
    if (failure != 0)
        return fail(QStringLiteral("The file %1 could not be written completely: %2.").arg(quoted(path), reason(failure)));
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
