/*
 * Keeps the rules of one game in m_def and fills them from the table of standard games, a ".gam"
 * file or a saved game's header. Init picks between the first two by asking the catalogue, which
 * in turn learns the created games from GetStudioGames. Reading and saving find a created game's
 * file through StudioFilePath, and StudioFileText and ParseStudioFile are the two halves of its
 * format. A parse works on a copy, so a bad file leaves the caller's definition as it was.
 */
#include "core/Definitions.h"

#include "core/App.h"
#include "text/TextForms.h"
#include "core/GameCatalogue.h"
#include "storage/GameFileHeader.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "text/Names.h"
#include "platform/Pictures.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <array>

namespace {

// The numbers stand in the order of the arguments of Home and then Goal. Klondike's HOrder 6 reads
// "Down Alternate Color" in OrderName, and its HSpace 12 reads "King" in SpaceName.
struct StandardRow {
    const char* name;
    qint16 HPiles, HOrder, HSpace, HAK, HMulti, Suits, MOrder, GOrder, GBase, GCards;
};

constexpr std::array<StandardRow, 5> kStandardGames{{
    {"Klondike", 7, 6, 12, 0, 1, 2, 0, 0, 0, 0},
    {"Klondike Reversed", 7, 1, 0, 0, 1, 2, 0, 5, 12, 4},
    {"Lawn", 7, 5, 13, 0, 1, 2, 0, 0, 0, 0},
    {"Excel", 7, 7, 12, 0, 1, 2, 0, 0, 0, 0},
    {"Impact", 7, 8, 12, 0, 1, 2, 0, 0, 0, 0},
}};

// The position is the code, so a new order belongs at the end, with the bounds in OrderName and
// offeredByStudio raised to match; anywhere else it would rename the codes in existing files.
const char* const kOrderNames[] = {
    "Up Same Suit", "Up Alternate Color", "Up Same Color", "Up Other Suits", "Up Any Suit",
    "Down Same Suit", "Down Alternate Color", "Down Same Color", "Down Other Suits",
    "Down Any Suit", "Any Card", "Up/Down Same Suit", "Up/Down Alternate Color",
    "Up/Down Same Color", "Up/Down Other Suits", "Up/Down Any Suit"};

const char* const kRankNames[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                  "Eight", "Nine", "Ten", "Jack", "Queen", "King"};

// Ranges the studio offers for each parameter a ".gam" file sets.
bool inRange(qint16 v, int lo, int hi) { return v >= lo && v <= hi; }

bool offeredByStudio(const GameDefinition& d)
{
    return inRange(d.HPiles, 4, 9) && inRange(d.HOrder, 0, 15) && inRange(d.HSpace, 0, 13)
        && inRange(d.HAK, 0, 1) && inRange(d.HMulti, 0, 1) && inRange(d.GOrder, 0, 8)
        && inRange(d.GBase, 0, 13) && inRange(d.GCards, 0, 4);
}

// The count must match exactly, which lets ParseStudioFile index the list without further checks.
// After a failure out may hold the numbers read so far.
bool parseNumbers(const QString& line, int count, QList<qint16>& out)
{
    const QStringList items = SplitItems(line);
    if (items.size() != count) return false;
    for (const QString& item : items) {
        qint16 v = 0;
        if (!ParseInt16(item, v)) return false;
        out.append(v);
    }
    return true;
}

}  // namespace

// ---- Standard games ----

QStringList Definitions::StandardGameNames()
{
    QStringList names;
    for (const StandardRow& row : kStandardGames) names << QString::fromLatin1(row.name);
    return names;
}

bool Definitions::IsStandardGame(const QString& GameName)
{
    return StandardGameNames().contains(GameName, Qt::CaseSensitive);
}

bool Definitions::StandardGame(const QString& GameName)
{
    for (const StandardRow& row : kStandardGames) {
        if (GameName != QLatin1String(row.name)) continue;
        m_def.GameName = GameName;
        Home(row.HPiles, row.HOrder, row.HSpace, row.HAK, row.HMulti, row.Suits, row.MOrder);
        Goal(row.GOrder, row.GBase, row.GCards);
        return true;
    }
    return false;
}

bool Definitions::Init(const QString& GameName)
{
    // A created game whose file does not load is not looked up among the standard games.
    if (app::catalogue().IsOriginal(GameName)) return LoadStudioFile(GameName);
    return StandardGame(GameName);
}

bool Definitions::RulesOf(const QString& GameName, GameDefinition* def)
{
    // Init works on m_def, so the current definition is put aside and restored. After false, def
    // holds the current rules, not those of the named game. RPiles and RCards in def come from the
    // current definition in either case, as neither source sets them.
    const GameDefinition current = m_def;
    const bool known = Init(GameName);
    if (def) *def = m_def;
    m_def = current;
    return known;
}

void Definitions::Home(qint16 cHPiles, qint16 cHOrder, qint16 cHSpace, qint16 cHAK, qint16 cHMulti,
                   qint16 cSuits, qint16 cMOrder)
{
    m_def.HPiles = cHPiles;
    m_def.HOrder = cHOrder;
    m_def.HSpace = cHSpace;
    m_def.HAK = cHAK;
    m_def.HMulti = cHMulti;
    m_def.Suits = cSuits;
    m_def.MOrder = cMOrder;
}

void Definitions::Goal(qint16 cGOrder, qint16 cGBase, qint16 cGCards)
{
    m_def.GOrder = cGOrder;
    m_def.GBase = cGBase;
    m_def.GCards = cGCards;
}

void Definitions::Res(qint16 cRPiles, qint16 cRCards)
{
    m_def.RPiles = cRPiles;
    m_def.RCards = cRCards;
}

// ---- Game-definition files ----

QString Definitions::StudioGameOfFile(const QString& fileName)
{
    // At least one character must stand before the four that are cut: "a.gam" gives "a", while
    // ".gam" has four characters and gives nothing.
    if (fileName.size() < 5 || fileName.right(3).compare(QLatin1String("gam"), Qt::CaseInsensitive) != 0)
        return QString();
    return fileName.left(fileName.size() - 4);
}

QStringList Definitions::StudioFiles(const QString& GameName)
{
    const QString folder = app::catalogue().GamesFolder();
    const QString own = GameName + QStringLiteral(".gam");
    QStringList files;
    for (const QString& file : app::fileSystem().ListFiles(folder)) {
        if (StudioGameOfFile(file) != GameName) continue;
        const QString path = JoinPath(folder, file);
        // A listing of "Zeta.GAM", "Zeta.gam" comes out as "Zeta.gam", "Zeta.GAM", so
        // StudioFilePath picks the exact name.
        if (file == own) files.prepend(path);
        else files.append(path);
    }
    return files;
}

QString Definitions::StudioFilePath(const QString& GameName)
{
    // SaveStudioGame writes here too: when just "Zeta.GAM" exists, that file is overwritten and no
    // second file for Zeta appears beside it.
    const QStringList files = StudioFiles(GameName);
    if (!files.isEmpty()) return files.first();
    const QString fileName = FileNameOf(GameName + QStringLiteral(".gam"));
    return fileName.isEmpty() ? QString() : JoinPath(app::catalogue().GamesFolder(), fileName);
}

bool Definitions::IsValidGameName(const QString& GameName)
{
    // The empty test has to come first, because front() and back() need at least one character.
    if (GameName.isEmpty() || !IsValidName(GameName)) return false;
    if (GameName == QLatin1String(".") || GameName == QLatin1String("..")) return false;
    if (GameName.front().isSpace() || GameName.back().isSpace()) return false;
    for (const QChar c : GameName)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

// The name, then seven numbers, then three, in the order ParseStudioFile reads them; change both
// together. RPiles and RCards are not saved.
QByteArray Definitions::StudioFileText(const GameDefinition& d)
{
    QString text = WriteLine({WriteText(d.GameName)});
    text += WriteLine({WriteNumber(d.HPiles), WriteNumber(d.HOrder), WriteNumber(d.HSpace),
                       WriteNumber(d.HAK), WriteNumber(d.HMulti), WriteNumber(d.Suits),
                       WriteNumber(d.MOrder)});
    text += WriteLine({WriteNumber(d.GOrder), WriteNumber(d.GBase), WriteNumber(d.GCards)});
    return text.toUtf8();
}

bool Definitions::ParseStudioFile(const QByteArray& bytes, GameDefinition& def)
{
    const QStringList lines = SplitLines(DecodeFileText(bytes));
    if (lines.size() < 3) return false;
    const QString name = FirstTextItem(lines.at(0));
    if (!IsPlainName(name)) return false;
    QList<qint16> home, goal;
    if (!parseNumbers(lines.at(1), 7, home) || !parseNumbers(lines.at(2), 3, goal)) return false;
    // Starting from def keeps its RPiles and RCards, which the file does not hold. Lines after the
    // third are ignored.
    GameDefinition d = def;
    d.GameName = name;
    d.HPiles = home[0];
    d.HOrder = home[1];
    d.HSpace = home[2];
    d.HAK = home[3];
    d.HMulti = home[4];
    d.Suits = home[5];
    d.MOrder = home[6];
    d.GOrder = goal[0];
    d.GBase = goal[1];
    d.GCards = goal[2];
    if (!offeredByStudio(d)) return false;
    def = d;
    return true;
}

namespace {

bool readStudioFile(const QString& path, GameDefinition& def)
{
    // A definition file is a few dozen bytes; anything huge is not one.
    QByteArray bytes;
    if (ReadWholeFile(path, 64 * 1024, bytes) != ReadProblem::None) return false;
    return Definitions::ParseStudioFile(bytes, def);
}

}  // namespace

bool Definitions::LoadStudioFile(const QString& GameName)
{
    return readStudioFile(StudioFilePath(GameName), m_def);
}

QString Definitions::StudioFileProblem(const QString& GameName)
{
    const QString path = StudioFilePath(GameName);
    GameDefinition scratch;
    if (readStudioFile(path, scratch)) return QString();
    // Both values go into one arg call, so a "%2" within the game's name is not taken for the
    // second place.
    return QStringLiteral("The game \"%1\" cannot be used: its file \"%2\" is missing or cannot be read.")
        .arg(GameName, QDir::toNativeSeparators(path));
}

bool Definitions::SaveStudioGame(const QString& GameName, bool mAdd, bool mGameEdit)
{
    IPrompts& prompts = app::prompts();
    // StudioFileText takes the name from m_def, so it is set before writing; it stays set when the
    // save is refused or fails.
    m_def.GameName = GameName;
    if (!IsValidGameName(GameName)) {
        prompts.Message(QStringLiteral("Please Enter a valid Game Name"), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    const QString path = StudioFilePath(GameName);
    // The question comes up just for an added game that is not an edit; any answer but Yes leaves
    // the file alone.
    if (mAdd && app::fileSystem().FileExists(path) && !mGameEdit) {
        const MsgAnswer answer = prompts.Message(
            QStringLiteral("Another Game exists with the same name. Do you want to overwrite ?"),
            MsgIcon::Error, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes) return false;
    }
    QString why;
    if (!WriteWholeFile(path, StudioFileText(m_def), &why)) {
        prompts.Message(QStringLiteral("Could not save Game : ") + GameName + QLatin1Char('\n') + why,
                        MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    prompts.Message(QStringLiteral("Successfully Saved Game : ") + GameName, MsgIcon::Information,
                    MsgButtons::Ok);
    // Rereads the folder so the catalogue lists the game; until then IsOriginal is false for a new
    // name and Init would not read its file.
    app::catalogue().Refresh_NewGames();
    return true;
}

QStringList Definitions::GetStudioGames() const
{
    QStringList names;
    QSet<QString> seen;
    const QString folder = app::catalogue().GamesFolder();
    for (const QString& file : app::fileSystem().ListFiles(folder)) {
        const QString name = StudioGameOfFile(file);
        if (!IsPlainName(name) || seen.contains(name)) continue;
        seen.insert(name);
        names << name;
    }
    // The count is taken before it goes in front: "Zeta.gam", "Zeta.GAM" and "Moon.gam" give "2",
    // "Zeta", "Moon".
    names.prepend(QString::number(names.size()));
    return names;
}

bool Definitions::LoadGameFile(const QString& path)
{
    GameFileHeader header;
    if (ReadGameFileHeader(path, header) != HeaderProblem::None) return false;
    LoadGameHeader(header);
    return true;
}

// Replaces the whole definition, RPiles and RCards included, without the range test a ".gam" file
// has to pass.
void Definitions::LoadGameHeader(const GameFileHeader& header)
{
    m_def = header.Definition();
}

bool Definitions::IsOfferedByStudio(const GameDefinition& def)
{
    return offeredByStudio(def);
}

// ---- Preview ----

void Definitions::Update_Pic(QImage& target) const
{
    if (target.isNull()) return;
    Pictures& pictures = app::pictures();
    QPainter painter(&target);
    painter.drawImage(0, 0, pictures.ReservePreview(m_def.RPiles, m_def.RCards));
    painter.drawImage(125, 0, pictures.FoundationPreview(m_def.GBase, m_def.GCards));
    painter.drawImage(0, 36, pictures.TableauPreview(m_def.HPiles, m_def.Suits));
}

// ---- Display names ----

QString Definitions::OrderName(int code)
{
    if (code < 0 || code > 15) return QString();
    return QString::fromLatin1(kOrderNames[code]);
}

QString Definitions::BaseName(int code)
{
    // Tested before the bounds, as 13 lies past the end of kRankNames.
    if (code == 13) return QStringLiteral("Random");
    if (code < 0 || code > 12) return QString();
    return QString::fromLatin1(kRankNames[code]);
}

QString Definitions::SpaceName(int code)
{
    // Code 13 is caught here because BaseName would call it "Random".
    if (code == 13) return QStringLiteral("Any Card");
    return BaseName(code);
}

QString Definitions::FlagName(int code)
{
    if (code == 1) return QStringLiteral("True");
    if (code == 0) return QStringLiteral("False");
    return QString();
}

QString Definitions::SuitsName(int code)
{
    // The number of suits is two to the power of the code: code 2 gives 4.
    switch (code) {
    case 0: return QStringLiteral("One");
    case 1: return QStringLiteral("Two");
    case 2: return QStringLiteral("Four");
    default: return QString();
    }
}
