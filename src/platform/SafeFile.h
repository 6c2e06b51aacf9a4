#pragma once
// Reading and writing the program's files without ever waiting on, reading
// without bound from, or replacing, something that is not a plain file.
//
// Readers open only regular files (symbolic links are followed) and check
// the size first: a named pipe, a device, a socket or a folder at the path
// is refused at once, and so is a file beyond the caller's limit.
//
// Writers replace a regular file (or create a missing one) atomically:
// a temporary file beside it is written with every write checked, synced,
// its size compared with the bytes written, and only then renamed over
// the file, so the old contents stay whole when anything fails (a full
// disk included). A new file gets the usual mode (0666 less the umask), a
// replaced one keeps its mode. A symbolic link is followed and stays a
// link. A named pipe with a reader or a character device (/dev/stdout,
// /dev/null) is written straight through; anything else at the path is
// refused.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

enum class ReadProblem {
    None,
    Missing,     // nothing at the path (or an empty path)
    NotAFile,    // a folder, pipe, device or socket
    TooLarge,    // beyond the caller's limit
    Unreadable   // exists, but cannot be opened or read
};

// A short sentence naming the file, e.g.
// "The file "/x/a.qv0" is not a regular file." Empty for None.
QString ReadProblemText(ReadProblem problem, const QString& path);

class SafeReader {
public:
    // Opens the file for reading; never blocks.
    ReadProblem Open(const QString& path, qint64 maxBytes);
    QFile& File() { return m_file; }
    // The size the file had when it was opened.
    qint64 Size() const { return m_size; }

private:
    QFile m_file;
    qint64 m_size = 0;
};

// Reads a whole regular file of at most maxBytes.
ReadProblem ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

class SafeWriter {
public:
    explicit SafeWriter(const QString& path);
    ~SafeWriter();
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    // False, with Error() set, when the path cannot be written.
    bool Open();
    // Valid after a successful Open(). Every write goes straight to the
    // file; a failed or short one makes write() return -1 and Commit() fail.
    QIODevice& Device();
    // Finishes the file: the temporary takes the file's place, or the
    // stream is closed. False, with Error() set, when anything failed; a
    // regular file then keeps its old contents and no temporary is left.
    bool Commit();
    QString Error() const { return m_error; }

private:
    void discard();

    QString m_path;     // as given, for messages
    QString m_target;   // the file replaced (a link's target)
    QString m_temp;     // the temporary beside it; empty for a stream
    QString m_error;
    std::unique_ptr<QIODevice> m_device;
};

// Appends bytes to a regular file (created when missing, with the usual
// mode) in one write; anything else at the path is refused. A write cut
// short (a full disk) fails, and what it added is taken back. When the file does not end with a
// line feed (a write cut short), one goes first when separateLines is set,
// so that the new bytes start a line of their own.
bool AppendToFile(const QString& path, const QByteArray& bytes, bool separateLines, QString* error = nullptr);

// Writes bytes to path as SafeWriter does. On failure, error (when given)
// receives a sentence naming the file.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
