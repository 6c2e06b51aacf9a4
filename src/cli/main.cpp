// quorrel-cli VERB ARGUMENTS: the game's rules without a window.
#include "cli/CliVerbs.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void printUsage()
{
    std::fprintf(stderr, "usage: quorrel-cli VERB ...\nverbs:\n");
    for (const cli::Verb& verb : cli::Verbs())
        std::fprintf(stderr, "  %s %s\n      %s\n", verb.name, verb.arguments, verb.summary);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    if (args.isEmpty()) {
        printUsage();
        return cli::kBadArguments;
    }
    const QString verbName = args.takeFirst();
    for (const cli::Verb& verb : cli::Verbs())
        if (verbName == QLatin1String(verb.name)) return verb.run(args);
    std::fprintf(stderr, "unknown verb: %s\n", qPrintable(verbName));
    printUsage();
    return cli::kBadArguments;
}
