#pragma once
// quorrel-cli report [-o FILE]
// Writes the statistics report of every player's score file to standard
// output, or to FILE. Returns the exit status: 0 done, 2 for a usage error
// or a file that cannot be written (with a message on standard error).
#include <QStringList>

int RunReportVerb(const QStringList& args);
