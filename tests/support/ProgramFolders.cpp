#include "support/ProgramFolders.h"

#include "core/App.h"
#include "core/cData.h"
#include "engine/cCustom.h"

#include <QDir>
#include <QStandardPaths>

void WipeProgramFolders()
{
    const QString maker = QStringLiteral("/Varlen Technologies");
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + maker).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + maker).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/My Games"))
        .removeRecursively();
}

void SetupCatalogue()
{
    cData& data = app::Data();
    data.InitCD(QStringLiteral("Quorrel"), QStringLiteral("6.0"), 5, QStringLiteral("quorrel.chm"),
                QStringLiteral("qv"));
    const QStringList names = cCustom::StandardGameNames();
    for (int i = 0; i < names.size(); ++i) data.SetGame(qint16(i + 1), names.at(i), false, 1);
    data.Refresh_NewGames();
}
