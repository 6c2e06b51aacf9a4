#pragma once
// quorrel-cli report [-o FILE]
// Writes the statistics report of every player's score file to standard
// output, or to FILE (a pipe or device is written through). Returns the
// exit status (cli/CliVerbs.h): done; incomplete when a score file or the
// settings file naming the players could not be read or damaged lines were
// left out; bad input for wrong arguments; not written when the report
// could not be written (each but the first with a message on standard error).
#include <QStringList>

int RunReportVerb(const QStringList& args);
