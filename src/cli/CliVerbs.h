#pragma once
// The verbs of quorrel-cli. Each takes the arguments after its name and
// returns the exit status: 0 done, 2 bad arguments or unknown game.
#include <QStringList>

namespace cli {

constexpr int kDone = 0;
constexpr int kBadArguments = 2;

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

// The verbs.
int Deal(const QStringList& args);
int Replay(const QStringList& args);

}  // namespace cli
