#include "cli/CliVerbs.h"

#include "core/App.h"
#include "core/Lifecycle.h"
#include "cli/ReportVerb.h"
#include "cli/SolveVerb.h"

#include <cstdio>

namespace cli {

const QList<Verb>& Verbs()
{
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

void StartHeadless()
{
    app::Create(Services{});
    Lifecycle::SetupProduct();
}

bool PrintLines(const QStringList& lines)
{
    bool written = true;
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()))
            written = false;
    }
    written = std::fflush(stdout) == 0 && !std::ferror(stdout) && written;
    if (!written) std::fputs("quorrel-cli: standard output could not be written\n", stderr);
    return written;
}

}  // namespace cli
