// quorrel-cli VERB ARGUMENTS: the game's rules without a window.
#include "cli/CliVerbs.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The first argument is the program itself; what remains starts with the verb.
    QStringList args = application.arguments().mid(1);
    if (args.isEmpty()) return cli::Usage(false);
    const QString verbName = args.takeFirst();
    if (verbName == QLatin1String("--help") || verbName == QLatin1String("-h") || verbName == QLatin1String("help"))
        return cli::Usage(true);
    // Names are compared exactly, letter case included. The verb gets just the arguments after its
    // name, and its result becomes the exit code.
    for (const cli::Verb& verb : cli::Verbs())
        if (verbName == QLatin1String(verb.name)) return verb.run(args);
    std::fprintf(stderr, "unknown verb: %s\n", qPrintable(verbName));
    return cli::Usage(false);
}
