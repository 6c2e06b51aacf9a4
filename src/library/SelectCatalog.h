#pragma once
// What the select dialog shows and starts: its twelve categories, the
// entries of each (catalogue games, game files, favourites, recent deals),
// the particulars of an entry, the rules summary of the current
// definition, and how "Play" starts an entry of each category.
#include <QList>
#include <QString>
#include <QStringList>

namespace SelectCatalog {

struct Category {
    QString key;      // "Org", "Std", ... also the key of its icon
    QString caption;  // "Created Games", ...
};
// The twelve categories in the order the dialog lists them.
const QList<Category>& Categories();
// The caption of a category key; empty for an unknown key.
QString CategoryCaption(const QString& key);

// The key of the category node every category's tree starts with ("Fav"
// uses the favourites folder's path).
inline constexpr const char* CategoryNodeKey = "m";

// One node of a category's tree.
struct Node {
    QString key;     // game name, file or folder path, or "Name - Number"
    QString text;
    QString tag;     // the game it stands for; empty for the category node and folders
    QString parent;  // key of the node it hangs under
    bool folder = false;
};
// The tree of a category: the category node first, then its entries in the
// order their source gives them. Files that vanished or whose header or
// line does not read are left out.
QList<Node> Entries(const QString& category);

// The particulars of an entry ("Game Name :Klondike", ...), one row each.
// Loads the entry's definition into the shared definition on the way: the
// one stored in a game file, else the definition of the named game.
QStringList Details(const QString& category, const QString& entryKey, const QString& gameName);
// The rules summary of the shared definition, one row each.
QStringList RulesSummary();

// Whether a category's entries are game files.
bool IsFileCategory(const QString& category);

// Starts an entry the way its category does: game files are opened,
// pending games taken from the list, favourites and recent deals dealt,
// catalogue games dealt with a fresh random number. True when a game
// started.
bool Play(const QString& category, const QString& entryKey, const QString& gameName);

}  // namespace SelectCatalog
