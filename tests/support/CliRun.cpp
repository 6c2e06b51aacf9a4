/*
 * Starts the command line program from the test program's own folder, waits up to 30 seconds and
 * turns the outcome into a CliRun, which CheckRefused then examines.
 */
#include "support/CliRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

CliRun RunCli(const QStringList& args, const QString& stdoutFile)
{
    QProcess process;
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorrel-cli"), args);
    CliRun run;
    // After a timeout the untouched defaults go back: status -1 and no output.
    if (!process.waitForFinished(30000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void CheckRefused(const QStringList& args, const QString& message)
{
    const CliRun run = RunCli(args);
    // A failed check returns from this function only; the calling test runs on.
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}
