/*
 * Fills the shared cData in order: the product profile, then the standard games numbered from 1 as
 * listed, then a refresh of the new games.
 */
#include "cli/CliSetup.h"

#include "core/App.h"
#include "core/cData.h"
#include "engine/cCustom.h"

void SetUpCatalogue()
{
    cData& data = app::Data();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    const QStringList names = cCustom::StandardGameNames();
    for (qsizetype i = 0; i < names.size(); ++i) data.SetGame(qint16(i + 1), names.at(i), false, 1);
    data.Refresh_NewGames();
}
