#include "cli/ReportVerb.h"

#include "cli/CliVerbs.h"
#include "app/Lifecycle.h"
#include "core/App.h"
#include "stats/ScoreStore.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr const char* Usage = "usage: quorrel-cli report [-o FILE]\n";

// Creates the long-lived objects with headless services for the run of
// the verb, unless the caller has made them already.
class ProgramObjects {
public:
    ProgramObjects() : m_own(!app::IsCreated())
    {
        if (m_own) app::Create(Services{});
        Lifecycle::SetupProduct();
    }
    ~ProgramObjects()
    {
        if (m_own) app::Release();
    }
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

private:
    bool m_own;
};

}  // namespace

int RunReportVerb(const QStringList& args)
{
    QString outFile;
    if (args.size() == 2 && args.at(0) == QLatin1String("-o") && !args.at(1).isEmpty()) {
        outFile = args.at(1);
    } else if (!args.isEmpty()) {
        std::fputs(Usage, stderr);
        return cli::kBadInput;
    }

    ProgramObjects objects;
    ScoreStore& score = app::scores();
    // Files that cannot be read and skipped lines are told on standard error.
    score.OpenAllScore();
    // The players are named in the settings: without them the report is
    // as incomplete as without a score file.
    const bool settingsLost = cli::TellSettingsSetAside();
    int status = score.ReadComplete() && !settingsLost ? cli::kDone : cli::kIncomplete;
    QString why;
    if (outFile.isEmpty()) {
        std::fflush(stdout);
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || !score.WriteReportTo(out) || !out.flush()) {
            std::fputs("quorrel-cli report: the report could not be written\n", stderr);
            status = cli::kNotWritten;
        }
    } else if (!score.WriteReport(outFile, &why)) {
        std::fprintf(stderr, "quorrel-cli report: %s\n", qPrintable(why));
        status = cli::kNotWritten;
    }
    score.CloseScore();
    return status;
}
