#pragma once
// The verbs of quorrel-cli. Each takes the arguments after its name and
// returns its exit status. A status means the same for every verb that can
// give it, and one thing only (see StatusLines).
#include <QStringList>

namespace cli {

constexpr int kDone = 0;          // done; solve: the deal is winnable
constexpr int kNotWinnable = 1;   // solve: every reachable position was searched
constexpr int kBadInput = 2;      // wrong arguments, an unknown game or a refused file
constexpr int kUnknown = 3;       // solve: the search ran out of time or room
constexpr int kNotWritten = 4;    // the output could not be written (standard output, -o, --save)
constexpr int kIncomplete = 5;    // written, but an input it draws on could not be read or
                                  // damaged lines were left out (each said on standard error)

struct Verb {
    const char* name;
    const char* arguments;  // for the usage text
    const char* summary;
    int (*run)(const QStringList& args);
};

// Every verb, in the order the usage text lists them.
const QList<Verb>& Verbs();

// The exit statuses as the usage text lists them.
QStringList StatusLines();

// Prints the usage text: to standard output when asked for (exit 0, or
// kNotWritten), else to standard error (exit kBadInput).
int Usage(bool asked);

// Creates the long-lived objects with headless services and fills the
// catalogue as the program's start-up does.
void StartHeadless();

// Says on standard error when the settings file could not be read (it was
// not a settings file and was kept aside, or it could not be opened), so
// that the run went on with the default settings. True when that happened.
bool TellSettingsSetAside();

// Prints lines to standard output. False (with a message on standard
// error) when they could not all be written, e.g. to a full disk.
bool PrintLines(const QStringList& lines);

// The verbs.
int Deal(const QStringList& args);
int Replay(const QStringList& args);

}  // namespace cli
