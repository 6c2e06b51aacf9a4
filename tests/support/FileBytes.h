#pragma once
// Whole files as bytes, for tests that write a file to read or spoil one.
#include <QByteArray>
#include <QList>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Writes the bytes over the file, making its folder first when missing;
// false when it cannot be written.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// A file's lines without their line ends ("\r" stays); no empty last line.
QList<QByteArray> FileLines(const QByteArray& bytes);
// The lines joined again, each ended by "\n".
QByteArray JoinedLines(const QList<QByteArray>& lines);
