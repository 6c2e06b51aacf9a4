/*
 * Builds the studio's combo boxes and check boxes, loads them from the current definition and
 * writes the user's choices back to it. Object names tie the steps together: the two New functions
 * set them, and filling and connecting look the controls up by them, skipping those a form does
 * not have. Filling keeps the controls silent, so it can be repeated on a connected form without
 * counting as a choice.
 */
#include "library/ui/StudioChoiceControls.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "library/ui/StudioChoiceIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

using StudioChoices::Flag;
using StudioChoices::List;

QComboBox* NewStudioChoiceList(QWidget* parent, List list)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(StudioChoices::ControlName(list));
    combo->setIconSize(QSize(16, 16));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QCheckBox* NewStudioChoiceCheck(QWidget* parent, Flag flag)
{
    auto* check = new QCheckBox(StudioChoices::Caption(flag), parent);
    check->setObjectName(StudioChoices::ControlName(flag));
    return check;
}

void FillStudioChoices(QWidget* form)
{
    const Definitions& def = app::definitions();
    for (const List list : StudioChoices::AllLists) {
        auto* combo = form->findChild<QComboBox*>(StudioChoices::ControlName(list));
        if (!combo) continue;
        // On a connected form the first addItem into the emptied list would make row 0 current and
        // store its code, overwriting the definition's value before CurrentRow reads it below.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const StudioChoices::Item& item : StudioChoices::Items(list)) {
            if (StudioChoices::HasIcons(list))
                combo->addItem(StudioChoiceIcon(list, item.code), item.text, int(item.code));
            else
                combo->addItem(item.text, int(item.code));
        }
        combo->setCurrentIndex(StudioChoices::CurrentRow(def, list));
    }
    for (const Flag flag : StudioChoices::AllFlags) {
        auto* check = form->findChild<QCheckBox*>(StudioChoices::ControlName(flag));
        if (!check) continue;
        const QSignalBlocker quiet(check);
        check->setChecked(StudioChoices::IsOn(def, flag));
    }
}

void ConnectStudioChoices(QWidget* form, std::function<void(std::optional<List>)> chosen)
{
    for (const List list : StudioChoices::AllLists) {
        auto* combo = form->findChild<QComboBox*>(StudioChoices::ControlName(list));
        if (!combo) continue;
        // With the form as context the connection ends when the form is destroyed. Connecting the
        // same form twice would store and report each choice twice.
        QObject::connect(combo, &QComboBox::currentIndexChanged, form, [combo, list, chosen](int row) {
            // An emptied list reports row -1, which has no code to store.
            if (row < 0) return;
            StudioChoices::Store(app::definitions(), list, qint16(combo->itemData(row).toInt()));
            if (chosen) chosen(list);
        });
    }
    for (const Flag flag : StudioChoices::AllFlags) {
        auto* check = form->findChild<QCheckBox*>(StudioChoices::ControlName(flag));
        if (!check) continue;
        QObject::connect(check, &QCheckBox::toggled, form, [flag, chosen](bool on) {
            StudioChoices::Store(app::definitions(), flag, on);
            if (chosen) chosen(std::nullopt);
        });
    }
}
