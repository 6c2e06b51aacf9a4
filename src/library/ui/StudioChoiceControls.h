#pragma once
// The nine rule controls the edit dialog and the wizard share: created
// under their control names, filled from the current definition by one
// routine given the form, and storing every choice in the definition.
#include "library/StudioChoices.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QWidget;

// A list for the choice, named as the control ("imcGBase", ...), with its
// small pictures where the list shows them.
QComboBox* NewStudioChoiceList(QWidget* parent, StudioChoices::List list);
// A check box with its caption, named "chkMulti" or "chkHAK".
QCheckBox* NewStudioChoiceCheck(QWidget* parent, StudioChoices::Flag flag);

// Fills the form's nine controls (found by their names) from the current
// definition: each item carries its code, the item of the definition's
// value is selected, the check boxes show HMulti and HAK.
void FillStudioChoices(QWidget* form);

// From now on a choice in the form stores its code in the current
// definition, then calls chosen with the list (or nothing for a check box)
// that changed.
void ConnectStudioChoices(QWidget* form, std::function<void(std::optional<StudioChoices::List>)> chosen);
