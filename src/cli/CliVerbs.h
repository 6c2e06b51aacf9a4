#pragma once
// The verbs of quorrel-cli. Each takes the arguments after its name and
// returns the exit status: 0 done; 1 done, but the output is incomplete
// (a damaged or unreadable input was skipped, said on standard error);
// 2 bad arguments, unknown game, a file refused, or output that could not
// be written.
#include <QStringList>

namespace cli {

constexpr int kDone = 0;
constexpr int kIncomplete = 1;
constexpr int kBadArguments = 2;
constexpr int kNotWritten = 2;

struct Verb {
    const char* name;
    const char* arguments;  // for the usage text
    const char* summary;
    int (*run)(const QStringList& args);
};

// Every verb, in the order the usage text lists them.
const QList<Verb>& Verbs();

// Creates the long-lived objects with headless services and fills the
// catalogue as the program's start-up does.
void StartHeadless();

// Prints lines to standard output. False (with a message on standard
// error) when they could not all be written, e.g. to a full disk.
bool PrintLines(const QStringList& lines);

// The verbs.
int Deal(const QStringList& args);
int Replay(const QStringList& args);

}  // namespace cli
