/*
 * Stores the last chosen entry of each category in one settings section, with the category key
 * itself as the setting's name, so changing a key loses its stored entry.
 */
#include "library/SelectSettings.h"

#include "settings/Settings.h"

namespace SelectSettings {

QStringList CategoryKeys()
{
    // The order differs from SelectCatalog::Categories, so positions are not interchangeable.
    return {QStringLiteral("Std"), QStringLiteral("All"), QStringLiteral("Org"),
            QStringLiteral("Hot"), QStringLiteral("Pend"), QStringLiteral("Fav"),
            QStringLiteral("Inc"), QStringLiteral("Fin"), QStringLiteral("Save"),
            QStringLiteral("rSave"), QStringLiteral("rOpen"), QStringLiteral("rPlay")};
}

QString GetCategoryEntry(const QString& category)
{
    return Settings::GetString(QLatin1String(Section), category, QString());
}

void SaveCategoryEntry(const QString& category, const QString& entryKey)
{
    Settings::SaveString(QLatin1String(Section), category, entryKey);
}

}  // namespace SelectSettings
