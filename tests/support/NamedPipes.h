#pragma once
// Things at a path that are not regular files, for tests that put one where
// the program expects a file: a named pipe and its reading end.
#include <QByteArray>
#include <QString>

// Makes a named pipe; false when it cannot be made.
bool MakeFifo(const QString& path);
// Opens the pipe's reading end without waiting for a writer; -1 on failure.
int OpenFifoReader(const QString& path);
// Reads what is waiting in the pipe without blocking, then closes the end.
QByteArray DrainFifo(int fd);
// Whether the path is a named pipe (links not followed).
bool IsFifo(const QString& path);
