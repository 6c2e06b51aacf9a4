/*
 * Holds the table of verbs and what the verbs share: start-up, the usage text and checked output.
 * Usage() builds its text from Verbs() and StatusLines(), so a new row in the table appears there
 * by itself. TellSettingsSetAside() reads the settings store, so it must run while the long-lived
 * objects exist, before app::Release(). Problems go to standard error, which keeps them out of
 * results sent to a file or pipe.
 */
#include "cli/CliVerbs.h"

#include "core/App.h"
#include "app/Lifecycle.h"
#include "cli/ReportVerb.h"
#include "cli/SolveVerb.h"
#include "platform/ISettingsBackend.h"
#include "settings/Settings.h"
#include "storage/SettingsStore.h"

#include <cstdio>

namespace cli {

const QList<Verb>& Verbs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Verb> verbs = {
        {"deal", "NAME NUMBER", "print the table of a deal as it stands after the deal", &Deal},
        {"replay", "FILE",
         "print a game file's header and the table after all its moves are redone", &Replay},
        {"report", "[-o FILE]", "write the statistics report of every player", &RunReportVerb},
        {"solve", "NAME NUMBER [--limit SECONDS] [--save FILE] | NAME --sample COUNT [--from NUMBER] [--jobs N]",
         "can the deal be won (exit 0 winnable, 1 not winnable, 3 unknown)", &RunSolveVerb},
    };
    return verbs;
}

// The digits are plain text, not taken from the constants kDone to kIncomplete, so a changed or
// added status must be entered in both places.
QStringList StatusLines()
{
    return {
        QStringLiteral("  0  done (solve: the deal is winnable)"),
        QStringLiteral("  1  solve: not winnable"),
        QStringLiteral("  2  wrong arguments, an unknown game or a refused file; nothing written"),
        QStringLiteral("  3  solve: unknown (the time limit or the table of positions ran out)"),
        QStringLiteral("  4  the output could not be written (standard output, -o FILE, --save FILE)"),
        QStringLiteral("  5  report: written but incomplete: a score file or the settings file naming"),
        QStringLiteral("     the players could not be read, or damaged lines were left out"),
        QStringLiteral("A problem with an input or the output is said on standard error."),
    };
}

int Usage(bool asked)
{
    QStringList lines{QStringLiteral("usage: quorrel-cli VERB ..."), QStringLiteral("verbs:")};
    for (const Verb& verb : Verbs())
        lines << QStringLiteral("  %1 %2").arg(QLatin1String(verb.name), QLatin1String(verb.arguments))
              << QStringLiteral("      ") + QLatin1String(verb.summary);
    lines << QStringLiteral("exit status:") << StatusLines();
    if (asked) return PrintLines(lines) ? kDone : kNotWritten;
    std::fputs(qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), stderr);
    return kBadInput;
}

void StartHeadless()
{
    app::Create(Services{});
    Lifecycle::SetupProduct();
}

bool TellSettingsSetAside()
{
    ISettingsBackend& settings = app::settingsStore().Backend();
    const QString keptAs = settings.TakeSetAsideNotice();
    if (!keptAs.isEmpty())
        std::fprintf(stderr, "quorrel-cli: %s\n", qPrintable(Settings::SetAsideMessage(keptAs)));
    // Tested apart from the notice above rather than as its alternative: both messages can be
    // printed in one run, and either makes the result true.
    const QString problem = settings.ReadFailure();
    if (!problem.isEmpty())
        std::fprintf(stderr, "quorrel-cli: the settings could not be read, so the default settings are used: %s\n",
                     qPrintable(problem));
    return !keptAs.isEmpty() || !problem.isEmpty();
}

bool PrintLines(const QStringList& lines)
{
    bool written = true;
    for (const QString& line : lines) {
        // The text goes out as UTF-8 whatever the locale, and the check counts bytes, not
        // characters: a line holding just "é" must write 3, two for the letter and one for the
        // newline.
        const QByteArray bytes = line.toUtf8() + '\n';
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()))
            written = false;
    }
    // Output is buffered, so a full disk may show only at the flush. The flush stands first in the
    // condition so that it runs even when a line has already failed; that earlier failure still
    // makes the result false.
    written = std::fflush(stdout) == 0 && !std::ferror(stdout) && written;
    if (!written) std::fputs("quorrel-cli: standard output could not be written\n", stderr);
    return written;
}

}  // namespace cli
