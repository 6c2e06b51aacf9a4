#pragma once
// Runs the built quorrel-cli (beside the test program) and collects what it
// printed.
#include <QString>
#include <QStringList>

struct CliRun {
    int status = -1;  // exit status; -1 when it crashed or did not finish
    QStringList out;  // standard output, one entry per non-empty line
    QString err;
};

// stdoutFile, when given, takes the standard output instead (out stays empty).
CliRun RunCli(const QStringList& args, const QString& stdoutFile = QString());

// Checks a refused call: status 2, nothing on standard output, and the
// message on standard error. A failed check fails the running test.
void CheckRefused(const QStringList& args, const QString& message);
