/*
 * Prepares a deal in a fixed order: definition, number check, layout, table. The first step that
 * fails sets the error and ends the work.
 */
#include "core/TableSetup.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "core/GameCatalogue.h"
#include "engine/GameNumber.h"
#include "engine/TableModel.h"
#include "engine/TableLayout.h"
#include "platform/IScreen.h"

void BuildTableLayout()
{
    app::layout().BuildLayout(app::definitions().Definition(), app::screen().WidthTwips());
}

bool DealByName(const QString& name, const QVariant& number, QString& error)
{
    // The catalogue is asked first, so Init runs only for a name it lists.
    if (!app::catalogue().GameExists(name) || !app::definitions().Init(name)) {
        error = QStringLiteral("Unknown game: %1").arg(name);
        return false;
    }
    // Checked before the layout is rebuilt, so a bad number leaves the existing layout in place.
    if (!GameNumberValue(number).has_value()) {
        error = QStringLiteral("Not a game number: %1").arg(number.toString());
        return false;
    }
    BuildTableLayout();
    if (!app::table().Init(number)) {
        error = QStringLiteral("Not a game number: %1").arg(number.toString());
        return false;
    }
    return true;
}
