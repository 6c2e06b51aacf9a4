/*
 * Converts between the 18 header lines of a game file and a GameFileHeader. Reading takes the
 * lines in order, checks them and fills a copy, so a bad line leaves the caller's header as it
 * was; ReadGameFileHeader then adds the file's creation date. Writing puts the same fields out in
 * the same order, and the two lists of fields have to stay in step.
 */
#include "storage/GameFileHeader.h"

#include "text/Names.h"
#include "text/TextForms.h"
#include "platform/FileSystem.h"
#include "platform/SafeFile.h"
#include "engine/GameNumber.h"

#include <QLocale>

#include <cmath>

namespace {

// The header is a few hundred bytes; this bounds what is read of a file
// that is not a game file at all.
constexpr qint64 kHeaderReadLimit = 64 * 1024;

bool oneItem(const QString& line, QString& item)
{
    const QStringList items = SplitItems(line);
    if (items.size() != 1 || items.first().isEmpty()) return false;
    item = items.first();
    return true;
}

// The rules a header and a game definition share, field by field.
template <class From, class To>
void copyRules(const From& f, To& t)
{
    // The name is not copied, which lets Definition set it and SetDefinition leave the header's
    // own in place.
    t.GOrder = f.GOrder;
    t.GBase = f.GBase;
    t.GCards = f.GCards;
    t.HOrder = f.HOrder;
    t.HSpace = f.HSpace;
    t.HPiles = f.HPiles;
    t.HAK = f.HAK;
    t.HMulti = f.HMulti;
    t.RPiles = f.RPiles;
    t.RCards = f.RCards;
    t.MOrder = f.MOrder;
    t.Suits = f.Suits;
}

// A number in the print form, whole or not (the digits of a text that
// reads as a whole number too); any other text as it is.
QString gameNumberLine(const QVariant& gameNo)
{
    const QVariant number =
        gameNo.typeId() == QMetaType::QString ? GameNumberFromItem(gameNo.toString()) : gameNo;
    if (number.typeId() == QMetaType::LongLong) return PrintNumber(number.toLongLong());
    if (number.typeId() == QMetaType::QString) return number.toString();
    const std::optional<double> value = GameNumberValue(number);
    if (!value) return gameNo.toString();
    // A double holding a whole number, such as 12345.0, is written like the integer 12345; the
    // bound keeps the cast to qint64 within range.
    if (*value == std::floor(*value) && std::abs(*value) < 1e15) return PrintNumber(static_cast<qint64>(*value));
    const QString digits = QLocale::c().toString(*value, 'g', QLocale::FloatingPointShortest);
    // The print form has a blank where a minus would stand and another at the end: 12.5 gives "
    // 12.5 " and -12.5 gives "-12.5 ".
    return (*value < 0 ? QString() : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

bool int16Line(const QString& line, qint16& value)
{
    QString item;
    return oneItem(line, item) && ParseInt16(item, value);
}

}  // namespace

GameDefinition GameFileHeader::Definition() const
{
    GameDefinition d;
    d.GameName = GameName;
    copyRules(*this, d);
    return d;
}

void GameFileHeader::SetDefinition(const GameDefinition& d) { copyRules(d, *this); }

HeaderProblem ParseGameFileHeader(const QStringList& lines, GameFileHeader& header)
{
    if (lines.size() < GameFileHeaderLines) return HeaderProblem::Truncated;
    // Copying the header first keeps Created and CreationDate, which the lines do not hold.
    GameFileHeader h = header;
    h.GameName = lines.at(0);
    // The name names files (automatic saves, pending games): never a path.
    if (!IsPlainName(h.GameName)) return HeaderProblem::BadValue;
    QString numberItem;
    QString timeItem;
    if (!oneItem(lines.at(1), numberItem)) return HeaderProblem::BadValue;
    h.GameNo = GameNumberFromItem(numberItem);
    if (!oneItem(lines.at(2), timeItem) || !ParseInt32(timeItem, h.Time)) return HeaderProblem::BadValue;
    qint16* const fields[] = {&h.Moves, &h.Score, &h.Percentage, &h.GOrder, &h.GBase,
                              &h.GCards, &h.HOrder, &h.HSpace, &h.HPiles, &h.HAK,
                              &h.HMulti, &h.RPiles, &h.RCards, &h.MOrder, &h.Suits};
    for (int i = 0; i < 15; ++i)
        if (!int16Line(lines.at(3 + i), *fields[i])) return HeaderProblem::BadValue;
    header = h;
    return HeaderProblem::None;
}

HeaderProblem ReadGameFileHeader(const QString& path, GameFileHeader& header)
{
    SafeReader reader;
    // The limit refuses an oversized file, yet only the first 64 KB are read. That may cut a move
    // line in two, which does no harm because lines after the 18th are ignored. Every failure to
    // open counts as Unreadable here.
    if (reader.Open(path, GameFileMaxBytes) != ReadProblem::None) return HeaderProblem::Unreadable;
    const QStringList lines = SplitLines(DecodeFileText(reader.File().read(kHeaderReadLimit)));
    reader.File().close();
    GameFileHeader h = header;
    const HeaderProblem problem = ParseGameFileHeader(lines, h);
    if (problem != HeaderProblem::None) return problem;
    h.Created = FileSystem().CreationDate(path);
    h.CreationDate = GeneralDateText(h.Created);
    header = h;
    return HeaderProblem::None;
}

QString FormatGameFileHeader(const GameFileHeader& h)
{
    const QString crlf = QLatin1String(CrLf);
    QString text = h.GameName + crlf;
    text += gameNumberLine(h.GameNo) + crlf;
    // Time is followed by the 15 fields of ParseGameFileHeader in its order; with the name and the
    // game number that makes 18 lines.
    const qint64 values[] = {h.Time, h.Moves, h.Score, h.Percentage, h.GOrder, h.GBase,
                             h.GCards, h.HOrder, h.HSpace, h.HPiles, h.HAK, h.HMulti,
                             h.RPiles, h.RCards, h.MOrder, h.Suits};
    for (qint64 v : values) text += PrintNumber(v) + crlf;
    return text;
}

QString HeaderProblemText(HeaderProblem problem)
{
    switch (problem) {
    case HeaderProblem::None: return QString();
    case HeaderProblem::Unreadable: return QStringLiteral("The file cannot be opened.");
    case HeaderProblem::Truncated: return QStringLiteral("The file is not a complete game file.");
    case HeaderProblem::BadValue: return QStringLiteral("The file is damaged: its header holds an invalid value.");
    }
    return QString();
}
