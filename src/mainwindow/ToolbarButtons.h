#pragma once
// The main window's toolbar: its buttons in order, the catalogue of the
// buttons the player may show or hide, and section "Toolbar" with one flag
// per catalogue button, keyed by the button's command key (1 shown, 0
// hidden). The window builds the toolbar from Buttons() and installs the
// handler that shows and hides its buttons.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace ToolbarButtons {

inline constexpr const char* Section = "Toolbar";

// One toolbar button, or a separator ("Sep1" to "Sep12", empty tooltip).
struct Button {
    QString key;
    QString tooltip;
    bool checkButton = false;  // stays pressed (AutoPlay, Pause)
    bool isSeparator() const { return tooltip.isEmpty(); }
};

// Every button of the toolbar, separators included, left to right.
const QList<Button>& Buttons();

// One customisable button: its key, the text the customisation list shows
// and whether a first run shows it.
struct CatalogueEntry {
    QString key;
    QString text;
    qint16 defaultShown;
};

// The 31 customisable buttons in the customisation list's order.
const QList<CatalogueEntry>& Catalogue();
// Position 1..31 of a key in the catalogue, 0 when it is not there.
int CatalogueIndex(const QString& commandKey);

// The customisable buttons shown, and hidden, on a first run.
QStringList ButtonsShownByDefault();
QStringList ButtonsHiddenByDefault();
// 1 for a button shown by default, else 0.
qint16 ButtonDefault(const QString& commandKey);

qint16 GetButton(const QString& commandKey);
void SaveButton(const QString& commandKey, qint16 shown);
// By catalogue position 1..31.
qint16 GetButton(int catalogueIndex);
void SaveButton(int catalogueIndex, qint16 shown);

// Which buttons and separators show, by key, from the settings: a
// catalogue button when its setting is not 0, a separator when any button
// of its group shows. "Editor" and "Wizard" are not listed: they keep the
// visibility they have.
QHash<QString, bool> Visibility();

// Shows or hides each customisable button from its setting, then the
// separators: asks the window (WindowRequests::ToolbarVisibilityWanted).
void ApplyToolbar();

// The customisation dialog's actions; each writes at once and applies.
void SetShown(const QString& commandKey, bool shown);
void LoadDefaults();
void SelectAll();

}  // namespace ToolbarButtons
