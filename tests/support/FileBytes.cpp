/*
 * Reads, writes, splits and rejoins whole files as raw bytes, so that line ends and encodings stay
 * as they are.
 */
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QList<QByteArray> FileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // Drops one empty entry only: "a\n\n" gives "a" and "", and empty input gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray JoinedLines(const QList<QByteArray>& lines) { return lines.join('\n') + '\n'; }
