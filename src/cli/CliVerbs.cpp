#include "cli/CliVerbs.h"

#include "core/App.h"
#include "core/cData.h"

namespace cli {

const QList<Verb>& Verbs()
{
    static const QList<Verb> verbs = {
        {"deal", "NAME NUMBER", "print the table of a deal as it stands after the deal", &Deal},
        {"replay", "FILE",
         "print a game file's header and the table after all its moves are redone", &Replay},
    };
    return verbs;
}

void StartHeadless()
{
    app::Create(Services{});
    cData& data = app::Data();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    const char* standard[] = {"Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"};
    for (qint16 id = 1; id <= 5; ++id) data.SetGame(id, QLatin1String(standard[id - 1]), false, 1);
    data.Refresh_NewGames();
}

}  // namespace cli
