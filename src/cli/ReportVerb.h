#pragma once
// quorrel-cli report [-o FILE]
// Writes the statistics report of every player's score file to standard
// output, or to FILE (a pipe or device is written through). Returns the
// exit status: 0 done, 1 written but a score file could not be read or
// damaged lines were skipped, 2 for a usage error or output that cannot be
// written (each with a message on standard error).
#include <QStringList>

int RunReportVerb(const QStringList& args);
