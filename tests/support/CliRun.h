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

CliRun RunCli(const QStringList& args);
