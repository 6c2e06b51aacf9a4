/*
 * Deletes whole folders at the places QStandardPaths names at that moment, so those must already
 * point into the test's own home. Filling the catalogue is left to Lifecycle.
 */
#include "support/ProgramFolders.h"

#include "core/App.h"
#include "app/Lifecycle.h"
#include "core/Definitions.h"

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
    Lifecycle::SetupProduct();
}
