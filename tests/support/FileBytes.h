#pragma once
// Whole files as bytes, for tests that write a file to read or spoil one.
#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Writes the bytes over the file; false when it cannot be written.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
