/*
 * Keeps one shown-or-hidden flag per toolbar button in the settings. GetButton reads a flag and
 * hands over ButtonDefault as the fallback, which in turn depends on the list of buttons shown by
 * default. SaveButton writes the flag under the same section and key, so the two must keep using
 * the same pair.
 */
#include "mainwindow/mToolbar.h"

#include "settings/mRegistry.h"

namespace mToolbar {

QStringList ButtonsShownByDefault()
{
    return {QStringLiteral("New"),     QStringLiteral("Select"),   QStringLiteral("Restart"),
            QStringLiteral("Open"),    QStringLiteral("Save"),     QStringLiteral("Undo"),
            QStringLiteral("Redo"),    QStringLiteral("AutoPlay"), QStringLiteral("Pause"),
            QStringLiteral("Back"),    QStringLiteral("Stop"),     QStringLiteral("Forward"),
            QStringLiteral("MovesMan"), QStringLiteral("AddFav"),  QStringLiteral("AddPend"),
            QStringLiteral("GameStat"), QStringLiteral("Background"), QStringLiteral("Options"),
            QStringLiteral("Rules")};
}

// Lookups do not read this list: ButtonDefault tests the shown list alone, so a button moved
// between the two must be changed in both.
QStringList ButtonsHiddenByDefault()
{
    return {QStringLiteral("UndoAll"),   QStringLiteral("RedoAll"),  QStringLiteral("OrgFav"),
            QStringLiteral("OrgPend"),   QStringLiteral("HighScore"), QStringLiteral("Sounds"),
            QStringLiteral("Players"),   QStringLiteral("AutoSave"), QStringLiteral("Hot"),
            QStringLiteral("History"),   QStringLiteral("Contents")};
}

// "Undo" gives 1 and "UndoAll" gives 0. The match is exact and case-sensitive, and a key in
// neither list also gives 0.
qint16 ButtonDefault(const QString& commandKey)
{
    return ButtonsShownByDefault().contains(commandKey) ? 1 : 0;
}

qint16 GetButton(const QString& commandKey)
{
    return mRegistry::GetInteger(QLatin1String(Section), commandKey, ButtonDefault(commandKey));
}

void SaveButton(const QString& commandKey, qint16 shown)
{
    mRegistry::SaveInteger(QLatin1String(Section), commandKey, shown);
}

// The toolbar comes with the main window's commands.
void ApplyToolbar() {}

}  // namespace mToolbar
