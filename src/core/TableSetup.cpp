#include "core/TableSetup.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "platform/IScreen.h"

void BuildTableLayout()
{
    app::layout().BuildLayout(app::definitions().Definition(), app::screen().WidthTwips());
}
