#pragma once
// Section "Select": the select dialog's last category ("MainKey") and, per
// category, the key of the entry last chosen in it.
#include "settings/Setting.h"

#include <QString>
#include <QStringList>

namespace SelectSettings {

inline constexpr const char* Section = "Select";

inline constexpr TextSetting MainKey{Section, "MainKey", "All"};

// "Std", "All", "Org", "Hot", "Pend", "Fav", "Inc", "Fin", "Save", "rSave",
// "rOpen", "rPlay".
QStringList CategoryKeys();

// The entry last chosen in a category; empty when none.
QString GetCategoryEntry(const QString& category);
void SaveCategoryEntry(const QString& category, const QString& entryKey);

}  // namespace SelectSettings
