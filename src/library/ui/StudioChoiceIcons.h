#pragma once
// The small pictures before the items of the studio's order, base-card and
// space lists, and before the created games in the game editor.
#include "library/StudioChoices.h"

#include <QIcon>

// The picture of one item of a list; a null icon for lists without them.
QIcon StudioChoiceIcon(StudioChoices::List list, int code);
// A created game in the editor's list; a damaged one is marked.
QIcon CreatedGameIcon(bool readable);
