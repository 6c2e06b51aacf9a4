/*
 * Turns a category key into a tree of nodes, and a chosen node into detail rows or a started game.
 * Entries asks the source behind the category and lists parents before their children; a node's
 * key and tag are what Details and Play take as entryKey and gameName. Details also loads the
 * entry's rules into the shared definition, which RulesSummary then reads, so the summary matches
 * an entry only after Details has succeeded for it.
 */
#include "library/SelectCatalog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "text/TimeText.h"
#include "core/Definitions.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "storage/GameFileHeader.h"
#include "game/SavedGameFiles.h"
#include "storage/FavoriteFile.h"
#include "library/Favorites.h"
#include "library/HotGames.h"
#include "library/RecentSlots.h"
#include "library/AutoSaves.h"
#include "library/PendingList.h"
#include "platform/IFileSystem.h"

#include <QFileInfo>

namespace SelectCatalog {

namespace {

// Characters that bareName cuts off a file name: the dot and a three-letter extension.
constexpr int kExtLength = 4;
const QString kRoot = QString::fromLatin1(CategoryNodeKey);

bool is(const QString& category, const char* key) { return category == QLatin1String(key); }

// The categories whose entries are plain game names, with no file and no deal number behind them.
bool isCatalogueCategory(const QString& c)
{
    return is(c, "Org") || is(c, "Std") || is(c, "All") || is(c, "Hot");
}

// Cuts by length without looking at the extension: "Deal.abc" has 8 characters, loses 4 and leaves
// "Deal".
QString bareName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // chopped() must not be asked for more than the string holds, so a shorter name becomes empty
    // text.
    return name.chopped(qMin<qsizetype>(kExtLength, name.size()));
}

QString percentText(const GameFileHeader& h)
{
    return QStringLiteral(" (") + QString::number(h.Percentage) + QStringLiteral("%)");
}

QString dealText(const GameFileHeader& h) { return h.GameName + QStringLiteral(" - ") + h.GameNo.toString(); }

// The text a game file's entry shows in a category.
QString fileText(const QString& category, const QString& path, const GameFileHeader& h)
{
    // At 40 percent a pending file "Deal.abc" shows as "Deal (40%)". A finished one shows as
    // "Deal", without the percentage that Details leaves out for it too.
    if (is(category, "Pend") || is(category, "Inc")) return bareName(path) + percentText(h);
    if (is(category, "Fin")) return bareName(path);
    return dealText(h) + percentText(h);
}

// Adds one node per readable game file, in the order of the paths. The tag comes from the header
// and not from the file name, so a renamed file still stands for its own game.
void addFiles(QList<Node>& nodes, const QString& category, const QStringList& paths, bool checkExists)
{
    const IFileSystem& files = app::fileSystem();
    for (const QString& path : paths) {
        // With checkExists a vanished file is dropped before its header is read; an empty path is
        // dropped either way.
        if (path.isEmpty() || (checkExists && !files.FileExists(path))) continue;
        GameFileHeader header;
        if (ReadGameFileHeader(path, header) != HeaderProblem::None) continue;
        nodes.append({path, fileText(category, path, header), header.GameName, kRoot, false});
    }
}

// The list must not be empty, because first() needs an item to read.
QStringList recentEntries(int type)
{
    const QStringList list = RecentSlots::GetRecent(type);
    // Item 0 is the count and the entries follow it: "2", "a", "b", "" gives "a" and "b". A count
    // that is no number reads as 0 and gives no entries.
    return list.mid(1, list.first().toInt());
}

void addCatalogueGames(QList<Node>& nodes, const QString& category)
{
    const GameCatalogue& catalogue = app::catalogue();
    // Catalogue ids run from 1 up to and including the total.
    for (qint16 id = 1; id <= catalogue.TotalGames(); ++id) {
        const QString name = catalogue.GetGName(id);
        const bool created = catalogue.IsOriginal(name);
        // IsOriginal divides the games between "Org" and "Std", so a game is in exactly one of
        // them, while "All" takes both kinds. Hot flags are looked up only for "Hot".
        const bool admitted = is(category, "All") || (is(category, "Org") && created)
                              || (is(category, "Std") && !created)
                              || (is(category, "Hot") && HotGames::IsHotGame(name));
        if (admitted) nodes.append({name, name, name, kRoot, false});
    }
}

// Builds two levels: each subfolder with its files, then the files lying directly in the root
// folder.
void addFavorites(QList<Node>& nodes, const QString& root)
{
    // Hides the outer addFiles within this function, since favourites are read as favourite
    // records and not through a game file header. Those that do not read are skipped.
    const auto addFiles = [&nodes](const QString& folder, const QString& parent) {
        for (const QString& path : Favorites::FavoriteFiles(folder)) {
            FavoriteRecord record;
            if (ReadFavoriteFile(path, record))
                nodes.append({path, QFileInfo(path).fileName(), record.gameName, parent, false});
        }
    };
    for (const QString& folder : Favorites::SubFolders()) {
        // The folder's path is its key, and its files name that path as parent, so this node has
        // to come before them.
        nodes.append({folder, QFileInfo(folder).fileName(), QString(), root, true});
        addFiles(folder, folder);
    }
    addFiles(root, root);
}

QString row(const char* label, const QString& value) { return QString::fromLatin1(label) + value; }

}  // namespace

// The list is built on the first call and shared by later ones, so references to it and its items
// stay valid while the program runs.
const QList<Category>& Categories()
{
    static const QList<Category> categories = {
        {"Org", "Created Games"},        {"Std", "Standard Games"},    {"All", "All Games"},
        {"Pend", "Pending List"},        {"Fav", "Favorites"},         {"Hot", "Hot Games"},
        {"Inc", "Incomplete AutoSave"},  {"Fin", "Finished AutoSave"}, {"Save", "Saved Games"},
        {"rSave", "Recently Saved"},     {"rOpen", "Recently Opened"}, {"rPlay", "Recently Played"},
    };
    return categories;
}

QString CategoryCaption(const QString& key)
{
    for (const Category& c : Categories())
        if (c.key == key) return c.caption;
    return QString();
}

bool IsFileCategory(const QString& c)
{
    // "Fav" and "rPlay" stay out: the first holds favourite records and the second deal texts,
    // neither of which has a game file header.
    return is(c, "Pend") || is(c, "Inc") || is(c, "Fin") || is(c, "Save") || is(c, "rSave") || is(c, "rOpen");
}

QList<Node> Entries(const QString& category)
{
    QList<Node> nodes;
    if (is(category, "Fav")) {
        // The folder path serves as the top node's key here in place of kRoot, because
        // addFavorites hangs subfolders and loose files under that path.
        const QString root = app::catalogue().FavFolder();
        nodes.append({root, QStringLiteral("Favorites"), QString(), QString(), true});
        addFavorites(nodes, root);
        return nodes;
    }
    // An unknown category ends up with just this node, its caption empty.
    nodes.append({kRoot, CategoryCaption(category), QString(), QString(), true});
    if (isCatalogueCategory(category)) addCatalogueGames(nodes, category);
    else if (is(category, "Pend")) addFiles(nodes, category, PendingList::ListPendingFiles(), false);
    else if (is(category, "Inc")) addFiles(nodes, category, AutoSaves::ListSaves(AutoSaves::Kind::Incomplete), false);
    else if (is(category, "Fin")) addFiles(nodes, category, AutoSaves::ListSaves(AutoSaves::Kind::Finished), false);
    else if (is(category, "Save")) addFiles(nodes, category, SavedGameFiles::SavedGames(), true);
    else if (is(category, "rSave")) addFiles(nodes, category, recentEntries(RecentSlots::RecentSaved), true);
    else if (is(category, "rOpen")) addFiles(nodes, category, recentEntries(RecentSlots::RecentOpened), true);
    else if (is(category, "rPlay")) {
        // A recent deal is text such as "Klondike - 123" and is its own key; only the tag needs
        // the game's name taken out of it.
        for (const QString& deal : recentEntries(RecentSlots::RecentPlayed))
            if (!deal.isEmpty()) nodes.append({deal, deal, RecentSlots::DealGameName(deal), kRoot, false});
    }
    return nodes;
}

QStringList Details(const QString& category, const QString& entryKey, const QString& gameName)
{
    Definitions& definition = app::definitions();
    if (IsFileCategory(category)) {
        GameFileHeader h;
        // An unreadable file gives no rows and leaves the shared definition as it was, so a
        // summary taken now still describes the earlier entry.
        if (ReadGameFileHeader(entryKey, h) != HeaderProblem::None) return {};
        QStringList rows = {row("Game Name :", h.GameName),        row("Game Number :", h.GameNo.toString()),
                            row("Date Played :", h.CreationDate),  row("Total Moves :", QString::number(h.Moves)),
                            row("Score Achieved :", QString::number(h.Score)),
                            row("Time Taken : ", TimeText(h.Time))};
        if (!is(category, "Fin")) rows.append(row("Percentage Completed :", QString::number(h.Percentage) + "%"));
        // Loads from the header rather than by game name, so the summary shows the rules the file
        // carries.
        definition.LoadGameHeader(h);
        return rows;
    }
    if (is(category, "Fav")) {
        FavoriteRecord f;
        if (!ReadFavoriteFile(entryKey, f)) return {};
        definition.Init(f.gameName);
        return {row("Game Name :", f.gameName), row("Game Number :", f.gameNo), row("Date Added :", f.added),
                row("Added By :", f.player)};
    }
    const GameCatalogue& catalogue = app::catalogue();
    // Catalogue games have no number yet; Play draws one when the game starts.
    QString number = QStringLiteral("Random");
    // In "Klondike - 123" the last separator is at index 8, so the number is taken from index 11.
    // Searching from the end allows a game name that contains " - " itself.
    if (is(category, "rPlay")) number = entryKey.mid(entryKey.lastIndexOf(QStringLiteral(" - ")) + 3);
    definition.Init(gameName);
    return {row("Game Name : ", gameName), row("Game Number : ", number),
            row("Game Type :", catalogue.IsOriginal(gameName) ? QStringLiteral("Created") : QStringLiteral("Standard")),
            row("No of Decks :", catalogue.GetDeck(gameName)),
            row("Hot Game :", HotGames::IsHotGame(gameName) ? QStringLiteral("Yes") : QStringLiteral("No"))};
}

QStringList RulesSummary()
{
    const Definitions& d = app::definitions();
    const auto number = [](qint16 v) { return QString::number(v); };
    return {row("Foundation Card Order : ", Definitions::OrderName(d.GOrder())),
            row("Foundation Base Card : ", Definitions::BaseName(d.GBase())),
            row("Cards in Foundation : ", number(d.GCards())),
            row("Tableau Card Order : ", Definitions::OrderName(d.HOrder())),
            row("Space Filling Card : ", Definitions::SpaceName(d.HSpace())),
            row("No of Tableau Piles : ", number(d.HPiles())),
            row("Ace-King Wrapping  : ", Definitions::FlagName(d.HAK())),
            row("No of Suits : ", Definitions::SuitsName(d.Suits())),
            row("Multi Move in Tableau : ", Definitions::FlagName(d.HMulti()))};
}

bool Play(const QString& category, const QString& entryKey, const QString& gameName)
{
    Game& session = app::game();
    // Must come before the file test, because IsFileCategory is also true for "Pend" and would
    // send the entry to PlayFile.
    if (is(category, "Pend")) return session.PlayPendFile(entryKey);
    if (IsFileCategory(category)) return session.PlayFile(entryKey, true);
    if (is(category, "Fav")) return session.PlayFavFile(entryKey);
    if (is(category, "rPlay")) return session.PlayString(entryKey);
    // The category node has an empty tag, so choosing it starts nothing.
    if (gameName.isEmpty()) return false;
    return session.StartGame(gameName, RandomGameNumber(), Game::NewGame, 0, 0, 0);
}

}  // namespace SelectCatalog
